/*
 * Holds the rule list in memory and ties together the file, the price history and the judge. Each
 * edit follows one path: change m_rules, signal rulesChanged, then save the whole list. judge()
 * remembers the answer in m_latest, fetches the reference prices its move rules need, lets
 * AlertJudge update the rules in place, and saves before it signals the firings. The same m_latest
 * arms rules that are added or resumed between answers.
 */
#include "data/alerts/alert_book.h"

#include "data/history/price_history_store.h"

#include <QPointer>
#include <QStringList>

AlertBook::AlertBook(std::unique_ptr<AlertRuleStore> store,
                     std::shared_ptr<PriceHistoryStore> history, QObject* parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_history(std::move(history)) {}

AlertBook::~AlertBook() = default;

// The list is replaced and signalled even when a problem is returned. Rules are not armed anew
// here: a saved armed state stands, so a line crossed while the program was closed can fire on the
// first answer.
AlertRuleStore::Problem AlertBook::load(const QDateTime& now) {
    AlertRuleStore::Loaded loaded = m_store->load(now);
    m_rules = std::move(loaded.value);
    Q_EMIT rulesChanged();
    return loaded.problem;
}

// The pointer goes into m_rules, so it must not be kept across a change to the list.
const AlertRule* AlertBook::find(const QString& id) const {
    for (const AlertRule& rule : m_rules) {
        if (rule.id == id)
            return &rule;
    }
    return nullptr;
}

QCoro::Task<bool> AlertBook::put(AlertRule rule) {
    // Before the first live answer there is no side to arm by; the state stays unknown, and the
    // first price judged sets it without firing.
    if (m_latest)
        AlertJudge::arm(rule, *m_latest);
    else
        rule.state.armed.reset();
    const auto same = std::find_if(m_rules.begin(), m_rules.end(),
                                   [&rule](const AlertRule& each) { return each.id == rule.id; });
    if (same != m_rules.end())
        *same = std::move(rule);
    else
        m_rules.append(std::move(rule));
    Q_EMIT rulesChanged();
    return save();
}

QCoro::Task<bool> AlertBook::remove(QString id) {
    m_rules.removeIf([&id](const AlertRule& rule) { return rule.id == id; });
    Q_EMIT rulesChanged();
    return save();
}

QCoro::Task<bool> AlertBook::setPaused(QString id, bool paused) {
    for (AlertRule& rule : m_rules) {
        // A rule already in the wanted state is left alone, because arming it again would skip the
        // return margin: a fired "above 200" rule at 199.5 would be armed at once instead of
        // waiting for 199.
        if (rule.id != id || rule.paused == paused)
            continue;
        rule.paused = paused;
        if (!paused) {
            if (m_latest)
                AlertJudge::arm(rule, *m_latest);
            else
                rule.state.armed.reset();
        }
    }
    Q_EMIT rulesChanged();
    return save();
}

QCoro::Task<bool> AlertBook::setAllPaused(bool paused) {
    if (m_allPaused == paused)
        co_return true;
    m_allPaused = paused;
    Q_EMIT allPausedChanged(paused);
    // The flag is not part of any rule, so pausing leaves nothing to save; resuming does, as it
    // changes the armed states.
    if (paused)
        co_return true;
    for (AlertRule& rule : m_rules) {
        if (rule.paused)
            continue;
        if (m_latest)
            AlertJudge::arm(rule, *m_latest);
        else
            rule.state.armed.reset();
    }
    Q_EMIT rulesChanged();
    co_return co_await save();
}

QCoro::Task<QList<AlertFiring>> AlertBook::judge(AlertAnswer answer) {
    if (!answer.live || answer.pricesOld)
        co_return QList<AlertFiring>();
    m_latest = answer;
    // Kept all the same, so that resuming arms the rules by the latest price.
    if (m_allPaused)
        co_return QList<AlertFiring>();

    // The recorded prices the move rules measure against, read only when a move rule needs them.
    AlertReferences references;
    QStringList hourSymbols;
    QStringList daySymbols;
    for (const AlertRule& rule : std::as_const(m_rules)) {
        if (rule.paused || rule.isLineRule())
            continue;
        (rule.window == AlertWindow::oneHour ? hourSymbols : daySymbols).append(rule.symbol);
    }
    if (m_history && m_history->isAvailable()) {
        const std::shared_ptr<PriceHistoryStore> history = m_history;
        // The book may be destroyed while a read is awaited. The local shared pointer keeps the
        // history alive, the reads use only locals and the answer, and no member is touched until
        // self has been tested.
        QPointer<AlertBook> self(this);
        if (!hourSymbols.isEmpty()) {
            references.hourAgo = co_await history->nearest(
                hourSymbols, answer.receivedAt.addSecs(-3600), hourReferenceTolerance);
        }
        if (!daySymbols.isEmpty()) {
            references.dayAgo = co_await history->nearest(daySymbols, answer.receivedAt.addDays(-1),
                                                          dayReferenceTolerance);
        }
        if (!self)
            co_return QList<AlertFiring>();
    }

    // Compared with the copy because a rule can change without firing, for example when it arms
    // again or its row goes missing, and that must be saved too.
    const QList<AlertRule> before = m_rules;
    const QList<AlertFiring> fired = m_judge.judge(m_rules, answer, references);
    if (m_rules != before) {
        Q_EMIT rulesChanged();
        co_await save();
    }
    for (const AlertFiring& firing : fired)
        Q_EMIT this->fired(firing);
    co_return fired;
}

QCoro::Task<bool> AlertBook::save() {
    return m_store->save(m_rules);
}
