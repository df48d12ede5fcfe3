/*
 * Converts amounts between symbols by way of the Toman: the constructor fills one table of board
 * rows and one of display-currency rates, and the queries look in the rows first. The tables are
 * copies made at construction, so new quotes or rates need a new object.
 */
#include "data/money/conversion.h"

using namespace Qt::StringLiterals;

ConversionPrices::ConversionPrices(const QList<HistoryQuote>& quotes, const DisplayRates& rates) {
    // If two quotes share a symbol apart from letter case, the later one replaces the earlier.
    for (const HistoryQuote& quote : quotes)
        m_rows.insert(quote.symbol.toUpper(), quote);
    for (const CurrencyConvertorType type : CurrencyConvertorTypes::allCurrencyConvertorTypes()) {
        // The Toman is the base and counts as 1 without asking the rates. A currency without a
        // rate is left out and so stays unknown.
        if (type == CurrencyConvertorType::toman)
            m_displayCurrencies.insert(CurrencyConvertorTypes::symbol(type), 1.0);
        else if (const std::optional<double> rate = rates.rate(type))
            m_displayCurrencies.insert(CurrencyConvertorTypes::symbol(type), *rate);
    }
}

std::optional<double> ConversionPrices::tomanPrice(const QString& symbol, PriceField which) const {
    const QString key = symbol.toUpper();
    // A found row settles the answer: if it lacks the buy or sell price, the display currencies
    // are not tried.
    if (const auto row = m_rows.constFind(key); row != m_rows.constEnd()) {
        switch (which) {
        case PriceField::price:
            return row->price;
        case PriceField::buy:
            return row->buy;
        case PriceField::sell:
            return row->sell;
        }
    }
    if (const auto rate = m_displayCurrencies.constFind(key);
        rate != m_displayCurrencies.constEnd())
        return *rate;
    return std::nullopt;
}

bool ConversionPrices::knows(const QString& symbol) const {
    const QString key = symbol.toUpper();
    return m_rows.contains(key) || m_displayCurrencies.contains(key);
}

std::optional<double> ConversionPrices::convert(double amount, const QString& from,
                                                const QString& to, PriceField fromPrice,
                                                PriceField toPrice) const {
    const std::optional<double> tomanFrom = tomanPrice(from, fromPrice);
    const std::optional<double> tomanTo = tomanPrice(to, toPrice);
    // 3 units at 200 Toman into a symbol at 50 Toman give 3 * 200 / 50 = 12. A zero target price
    // would divide by zero.
    if (!tomanFrom || !tomanTo || *tomanTo == 0)
        return std::nullopt;
    return amount * *tomanFrom / *tomanTo;
}
