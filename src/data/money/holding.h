#pragma once

#include "core/enum/currency_convertor_type.h"
#include "data/history/price_history_types.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// An amount of one board row that the person holds, in the row's own unit ("500 US dollar",
// "0.05 Bitcoin").
struct Holding {
    QString id;
    QString symbol;
    double amount = 0;
    PriceField price = PriceField::price; // on registered rows, buy or sell may value it

    friend bool operator==(const Holding&, const Holding&) = default;
};

// What the holdings are worth on one board.
struct HoldingsValue {
    struct Line {
        // In `unit`; 0 for a row that is not on the board (rowMissing).
        double value = 0;
        bool rowMissing = false;
        // The row has no such price (a buy price on a row that is not registered): not valued.
        bool priceMissing = false;
        // Of the total, 0 to 1; none while the total is 0.
        std::optional<double> share;
        // Over 24 hours, in percent; none without a recorded price a day before.
        std::optional<double> changePercent;
    };
    QList<Line> lines;
    double total = 0;
    // Known only when every valued line's is.
    std::optional<double> totalChangePercent;
    // The display currency the values are in; the Toman when the board has no rate for it
    // (the board then stays in Toman too).
    CurrencyConvertorType unit = CurrencyConvertorType::toman;
};

// Values each holding at its amount × the row's received Toman price ÷ the display currency's
// rate: never at the row's shown figure, since the Toman and rial rows show how much of them one
// display unit costs. dayAgo: per symbol the recorded price nearest to a day before, for the
// change.
[[nodiscard]] HoldingsValue valueHoldings(const QList<Holding>& holdings,
                                          const QList<HistoryQuote>& quotes,
                                          const DisplayRates& rates, CurrencyConvertorType display,
                                          const QHash<QString, HistoryPoint>& dayAgo = {});
