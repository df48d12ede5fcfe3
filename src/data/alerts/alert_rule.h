#pragma once

#include "core/enum/currency_convertor_type.h"
#include "data/history/price_history_types.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// What a rule watches on its row.
enum class AlertKind {
    // The price rises above the line.
    above,
    // The price falls below the line.
    below,
    // The price moves by at least a percentage within a window.
    move,
};

// The way a move rule looks.
enum class AlertDirection { up, down, either };

// The time a move rule measures over.
enum class AlertWindow { oneHour, oneDay };

[[nodiscard]] std::chrono::minutes windowLength(AlertWindow window);

// One price alert a person set, with where it stands; kept across starts. Values are in the
// rule's unit, the display currency it was made in, so that a later change of display currency
// does not change what the rule means.
struct AlertRule {
    QString id; // stable; names the rule's notification and its line on a chart
    QString symbol;
    AlertKind kind = AlertKind::above;
    PriceField field = PriceField::price; // on registered rows, buy or sell may be watched
    CurrencyConvertorType unit = CurrencyConvertorType::toman;
    double line = 0;    // above and below: the line, in `unit`
    double percent = 0; // move: the least move, in percent
    AlertDirection direction = AlertDirection::either;
    AlertWindow window = AlertWindow::oneDay;
    bool paused = false;
    QDateTime createdAt; // UTC

    struct State {
        // Line rules: whether the next crossing fires. Unknown until a price has been judged
        // (a rule made without one, or resumed after a pause).
        std::optional<bool> armed;
        // The last firing: when (UTC) and the price then, in `unit`.
        std::optional<QDateTime> firedAt;
        std::optional<double> firedValue;
        // The row was not on the last board judged: the rule does nothing until it is again.
        bool rowMissing = false;

        friend bool operator==(const State&, const State&) = default;
    } state{};

    [[nodiscard]] bool isLineRule() const { return kind != AlertKind::move; }

    friend bool operator==(const AlertRule&, const AlertRule&) = default;
};

// Where a rule stands, as the alerts page names it.
enum class AlertStatus {
    paused,
    rowMissing,
    // Line rules whose row has not had a price judged since the rule was made or resumed.
    waitingForPrice,
    armed,
    // Line rules that fired and wait for the price to come back past the line.
    waitingForReturn,
};

[[nodiscard]] AlertStatus statusOf(const AlertRule& rule);
