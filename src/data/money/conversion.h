#pragma once

#include "data/history/price_history_types.h"
#include "data/money/holding.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The Toman prices an amount is converted through: every board row by its symbol (its price, or
// on registered rows its buy or sell price), and the five display currencies by their rate-group
// symbols (TMN, EUR_IST, AED, USDT, USD_IST). A symbol that is both a row and a display currency
// is the row.
class ConversionPrices {
public:
    ConversionPrices(const QList<HistoryQuote>& quotes, const DisplayRates& rates);

    // Toman per unit of the symbol (letter case aside), or nothing for a symbol it does not know
    // or a price the row does not have.
    [[nodiscard]] std::optional<double> tomanPrice(const QString& symbol,
                                                   PriceField which = PriceField::price) const;
    [[nodiscard]] bool knows(const QString& symbol) const;

    // amount of `from` in units of `to`; nothing when either price is unknown or `to` costs 0.
    [[nodiscard]] std::optional<double> convert(double amount, const QString& from,
                                                const QString& to,
                                                PriceField fromPrice = PriceField::price,
                                                PriceField toPrice = PriceField::price) const;

private:
    QHash<QString, HistoryQuote> m_rows;        // by upper-case symbol
    QHash<QString, double> m_displayCurrencies; // by rate-group symbol
};
