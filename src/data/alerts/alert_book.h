#pragma once

#include "data/alerts/alert_judge.h"
#include "data/alerts/alert_rule_store.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

class PriceHistoryStore;

// The person's price alerts while the program runs: the rules read from alerts.json, judged on
// every board answer (move rules against the price history), kept in the file whenever a rule or
// where it stands changes. Each firing is signalled once; delivering it (a desktop notification,
// or a notice in the window) is the caller's.
class AlertBook : public QObject {
    Q_OBJECT

public:
    // How far from an hour ago a move rule's reference may be; a day ago takes an hour either way.
    static constexpr std::chrono::minutes hourReferenceTolerance{10};
    static constexpr std::chrono::minutes dayReferenceTolerance{60};

    AlertBook(std::unique_ptr<AlertRuleStore> store, std::shared_ptr<PriceHistoryStore> history,
              QObject* parent = nullptr);
    ~AlertBook() override;

    // Reads the rules; what the file's problem was (a damaged file is kept beside).
    AlertRuleStore::Problem load(const QDateTime& now);

    [[nodiscard]] const QList<AlertRule>& rules() const { return m_rules; }
    [[nodiscard]] const AlertRule* find(const QString& id) const;

    // A new rule, or a changed one under the same id: armed by the side the latest answer's price
    // is on. Each change is saved at once; the task tells whether it is in the file.
    QCoro::Task<bool> put(AlertRule rule);
    QCoro::Task<bool> remove(QString id);
    // A resumed rule is armed anew by the side the price is on: what happened while it was
    // paused never fires.
    QCoro::Task<bool> setPaused(QString id, bool paused);
    // Every rule at once, beside each rule's own pause (which it leaves as it is): nothing is
    // judged while all are paused, and on resuming each rule not paused on its own is armed anew
    // by the side the price is on, so that nothing that happened meanwhile fires.
    QCoro::Task<bool> setAllPaused(bool paused);
    [[nodiscard]] bool allPaused() const { return m_allPaused; }

    // Judges the rules on one board answer and saves what changed; the firings in order.
    QCoro::Task<QList<AlertFiring>> judge(AlertAnswer answer);

Q_SIGNALS:
    void rulesChanged();
    void allPausedChanged(bool paused);
    void fired(const AlertFiring& firing);

private:
    QCoro::Task<bool> save();

    std::unique_ptr<AlertRuleStore> m_store;
    std::shared_ptr<PriceHistoryStore> m_history;
    QList<AlertRule> m_rules;
    AlertJudge m_judge;
    std::optional<AlertAnswer> m_latest; // the last live answer, to arm new rules by
    bool m_allPaused = false;
};
