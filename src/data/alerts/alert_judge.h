#pragma once

#include "data/alerts/alert_rule.h"
#include "data/history/price_history_types.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// One board answer as the rules see it.
struct AlertAnswer {
    QDateTime receivedAt; // UTC, this computer's clock
    // A live answer; the last known board is never judged.
    bool live = true;
    // The age line says the prices are old: nothing is judged on them.
    bool pricesOld = false;
    QList<HistoryQuote> quotes; // in Toman, as received
    DisplayRates rates;
};

// The recorded prices move rules measure against: per symbol, the one nearest to an hour and to
// a day before the answer. A symbol without one is not judged by move rules of that window.
struct AlertReferences {
    QHash<QString, HistoryPoint> hourAgo;
    QHash<QString, HistoryPoint> dayAgo;
};

// A rule that fired on an answer.
struct AlertFiring {
    QString ruleId;
    QDateTime at;
    double value = 0; // the price then, in the rule's unit
    // Move rules: the price measured against and the move in percent.
    std::optional<double> reference;
    std::optional<double> changePercent;

    friend bool operator==(const AlertFiring&, const AlertFiring&) = default;
};

// Judges the rules on board answers. A line rule fires when it is armed and an answer finds the
// price past its line (a price exactly on the line is not past it); it arms again once the price
// is back by a margin of the line, so that a price hovering at the line does not fire at every
// refresh. A move rule fires when the price moved by its percentage against the recorded price an
// hour or a day before, once per window.
class AlertJudge {
public:
    // Of the line: how far the price must come back before the rule fires again.
    static constexpr double rearmMargin = 0.005;

    // Judges every rule on the answer, updating their states, and gives what fired. Nothing is
    // judged on the last known board, on old prices or twice on one answer; a rule is not
    // judged when its row, its price field or the rate of its unit is missing from the answer.
    QList<AlertFiring> judge(QList<AlertRule>& rules, const AlertAnswer& answer,
                             const AlertReferences& references = {});

    // A new or resumed rule: armed while the answer's price is on the near side of its line.
    static void arm(AlertRule& rule, const AlertAnswer& answer);

    // The rule's price in its unit on the answer, or nothing when it cannot be told.
    [[nodiscard]] static std::optional<double> valueOf(const AlertRule& rule,
                                                       const AlertAnswer& answer);

private:
    std::optional<QDateTime> m_lastJudged;
};
