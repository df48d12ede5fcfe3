#include "data/alerts/alert_texts.h"

#include "l10n/app_localizations.h"
#include "utils/formatters.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace AlertTexts {

namespace {

// A percentage a person typed keeps the digits they gave it (2, 2.5), up to four.
QString typedPercent(double percent) {
    int decimals = 0;
    while (decimals < 4) {
        const double scaled = percent * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, std::abs(scaled)))
            break;
        ++decimals;
    }
    return formatNumber(percent, decimals);
}

QString windowName(AlertWindow window, const AppLocalizations& l10n) {
    return window == AlertWindow::oneHour ? l10n.alertWindowHour() : l10n.alertWindowDay();
}

} // namespace

QString amount(double value, CurrencyConvertorType unit, const AppLocalizations& l10n) {
    return formatPrice(value, unit == CurrencyConvertorType::toman) + u' ' +
           CurrencyConvertorTypes::localizedName(unit, l10n);
}

QString watched(const AlertRule& rule, const QString& rowTitle, const AppLocalizations& l10n) {
    QString name = rowTitle.isEmpty() ? rule.symbol : rowTitle;
    // Rows are named as the service sends them, often in Latin letters: isolated, a name that
    // opens a right-to-left sentence does not turn the whole sentence left to right.
    if (QLocale(l10n.languageCode()).textDirection() == Qt::RightToLeft)
        name = QChar(0x2068) + name + QChar(0x2069);
    switch (rule.field) {
    case PriceField::buy:
        return l10n.alertPriceBuy().arg(name);
    case PriceField::sell:
        return l10n.alertPriceSell().arg(name);
    case PriceField::price:
        break;
    }
    return name;
}

QString rule(const AlertRule& rule, const QString& rowTitle, const AppLocalizations& l10n) {
    const QString name = watched(rule, rowTitle, l10n);
    switch (rule.kind) {
    case AlertKind::above:
        return l10n.alertAbove().arg(name, amount(rule.line, rule.unit, l10n));
    case AlertKind::below:
        return l10n.alertBelow().arg(name, amount(rule.line, rule.unit, l10n));
    case AlertKind::move:
        break;
    }
    const QString form = rule.direction == AlertDirection::up     ? l10n.alertRuleMoveUp()
                         : rule.direction == AlertDirection::down ? l10n.alertRuleMoveDown()
                                                                  : l10n.alertRuleMoveEither();
    return form.arg(name, typedPercent(rule.percent), windowName(rule.window, l10n));
}

QString status(const AlertRule& rule, const AppLocalizations& l10n) {
    const AlertStatus where = statusOf(rule);
    switch (where) {
    case AlertStatus::paused:
        return l10n.alertStatusPaused();
    case AlertStatus::rowMissing:
        return l10n.alertStatusRowMissing();
    case AlertStatus::waitingForPrice:
        return l10n.alertStatusWaitingForPrice();
    case AlertStatus::armed:
    case AlertStatus::waitingForReturn:
        break;
    }
    const QString ready =
        where == AlertStatus::armed ? l10n.alertStatusArmed() : l10n.alertStatusWaitingForReturn();
    // A line rule that fired and has come back is simply armed again; one that waits for the
    // price to come back, or a move rule, says when it last fired.
    const bool saysFiring = !rule.isLineRule() || where == AlertStatus::waitingForReturn;
    if (!saysFiring || !rule.state.firedAt || !rule.state.firedValue)
        return ready;
    // A line rule that fired waits for the price to come back: the firing says as much.
    return l10n.alertStatusFired().arg(
        formatMoment(*rule.state.firedAt, QDateTime::currentDateTimeUtc()),
        amount(*rule.state.firedValue, rule.unit, l10n));
}

Message firing(const AlertRule& rule, const AlertFiring& firing, const QString& rowTitle,
               const AppLocalizations& l10n) {
    Message message;
    if (rule.isLineRule() || !firing.changePercent) {
        message.summary = AlertTexts::rule(rule, rowTitle, l10n);
    } else {
        const double change = *firing.changePercent;
        const QString form = change >= 0 ? l10n.alertFiredUp() : l10n.alertFiredDown();
        message.summary = form.arg(watched(rule, rowTitle, l10n), formatNumber(std::abs(change), 2),
                                   windowName(rule.window, l10n));
    }
    message.body = l10n.alertNow().arg(amount(firing.value, rule.unit, l10n), clockTime(firing.at));
    return message;
}

QString clockTime(const QDateTime& at) {
    return Formatters::instance().formatDateTime(at.toLocalTime(), u"HH:mm"_s);
}

} // namespace AlertTexts
