#include "presentation/controllers/price_age.h"

#include "l10n/l10n.h"
#include "utils/formatters.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// n written as the interface writes numbers, in the counted text's form for n.
QString counted(const QString& form, qint64 n) {
    QString text = form;
    return text.replace(u"%n"_s, Formatters::instance().formatNumber(n));
}

// "3 minutes ago", "2 hours ago", "4 days ago": whole units, rounded down, at least one minute.
QString howLongAgo(const AppLocalizations& texts, std::chrono::milliseconds age) {
    const auto minutes = std::max<qint64>(1, std::chrono::floor<std::chrono::minutes>(age).count());
    if (minutes < 60)
        return counted(texts.minutesAgo(int(minutes)), minutes);
    const qint64 hours = minutes / 60;
    if (hours < 24)
        return counted(texts.hoursAgo(int(hours)), hours);
    const qint64 days = hours / 24;
    return counted(texts.daysAgo(int(std::min<qint64>(days, 1'000'000))), days);
}

} // namespace

PriceAge::PriceAge(Clock clock, std::chrono::milliseconds oldAfter, QObject* parent)
    : QObject(parent)
    , m_clock(std::move(clock))
    , m_oldAfter(oldAfter) {
    m_nextChange.setSingleShot(true);
    connect(&m_nextChange, &QTimer::timeout, this, &PriceAge::update);
    connect(&L10n::instance(), &L10n::languageChanged, this, &PriceAge::update);
    connect(&Formatters::instance(), &Formatters::localeChanged, this, &PriceAge::update);
}

QString PriceAge::text() const {
    // Each part isolated: between a time and a count, the separator would otherwise join the
    // two numbers into one run that right-to-left text shows in the wrong order. The line then
    // starts with no letter of its own, so a mark gives it the language's direction.
    if (m_parts.isEmpty())
        return {};
    QStringList isolated;
    isolated.reserve(m_parts.size());
    for (const QString& part : m_parts)
        isolated.append(QChar(0x2068) + part + QChar(0x2069));
    const bool rightToLeft =
        QLocale(L10n::instance().languageCode()).textDirection() == Qt::RightToLeft;
    // A middle dot beside Persian or Arabic digits reads as their zero ("۱۴:۲۶ · ۲"): those
    // lines take the comma of their script.
    return rightToLeft ? QChar(0x200F) + isolated.join(u"\u060C "_s)
                       : QChar(0x200E) + isolated.join(u" · "_s);
}

void PriceAge::setAnsweredAt(const QDateTime& answeredAt, bool fromEarlierRun) {
    m_answeredAt = answeredAt;
    m_fromEarlierRun = fromEarlierRun;
    update();
}

void PriceAge::setFailedAt(const QDateTime& failedAt) {
    m_failedAt = failedAt;
    update();
}

void PriceAge::setUpdating(bool updating) {
    if (m_updating == updating)
        return;
    m_updating = updating;
    update();
}

void PriceAge::update() {
    const AppLocalizations& texts = *L10n::instance().localizations();
    QStringList parts;
    bool old = false;
    m_nextChange.stop();
    if (m_failedAt.isValid()) {
        // Nothing of the last answer is on the page any more: its time would only mislead.
        parts.append(texts.updateFailedAt().arg(formatMoment(m_failedAt, m_clock())));
        old = true;
    } else if (m_answeredAt.isValid()) {
        const QDateTime now = m_clock();
        const std::chrono::milliseconds age{std::max<qint64>(0, m_answeredAt.msecsTo(now))};
        parts.append(texts.updatedAt().arg(formatMoment(m_answeredAt, now)));

        old = m_fromEarlierRun || age > m_oldAfter;
        if (old)
            parts.append(howLongAgo(texts, age));
        // The next moment the line changes: when the answer turns old, then every minute.
        const auto untilNext = old ? 1min - age % 1min + 1ms : m_oldAfter - age + 1ms;
        m_nextChange.start(untilNext);
    }
    if (m_updating)
        parts.append(texts.updating());
    if (parts == m_parts && old == m_old)
        return;
    m_parts = std::move(parts);
    m_old = old;
    Q_EMIT changed();
}
