/*
 * Turns a received board into the Toman records the history keeps, and turns kept prices into a
 * display currency. HistoryAnswer::fromBoard() stores the prices unconverted with one DisplayRates
 * snapshot beside them, and DisplayRates::convert() applies such a snapshot later, so that an old
 * price can be converted with the rates of its own time. Quotes and points share one lookup for
 * their price, buy and sell values.
 */
#include "data/history/price_history_types.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// A rial is a tenth of a Toman.
constexpr double rialsPerToman = 10;

std::optional<double> priceOf(PriceField field, double price, std::optional<double> buy,
                              std::optional<double> sell) {
    switch (field) {
    case PriceField::price:
        return price;
    case PriceField::buy:
        return buy;
    case PriceField::sell:
        return sell;
    }
    return std::nullopt;
}

// The entries must stand in the order of the enum, because priceFieldName() uses the enum's value
// as the index: sell is 2, so it has to be third.
constexpr std::array<std::pair<PriceField, QLatin1StringView>, 3> priceFieldNames{{
    {PriceField::price, "price"_L1},
    {PriceField::buy, "buy"_L1},
    {PriceField::sell, "sell"_L1},
}};

} // namespace

QString priceFieldName(PriceField field) {
    return priceFieldNames[std::size_t(field)].second;
}

// The comparison is case-sensitive: "Buy" finds no field.
std::optional<PriceField> priceFieldFromName(const QString& name) {
    for (const auto& [field, text] : priceFieldNames) {
        if (text == name)
            return field;
    }
    return std::nullopt;
}

std::optional<double> HistoryQuote::of(PriceField field) const {
    return priceOf(field, price, buy, sell);
}

std::optional<double> HistoryPoint::of(PriceField field) const {
    return priceOf(field, price, buy, sell);
}

DisplayRates DisplayRates::fromRateGroups(const RateGroups& rateGroups) {
    DisplayRates rates;
    for (const CurrencyConvertorType type : CurrencyConvertorTypes::allCurrencyConvertorTypes()) {
        const QList<CurrencyModel>* group = rateGroups.find(CurrencyConvertorTypes::symbol(type));
        // A currency skipped here keeps its empty slot, which rate() then reports as no rate.
        if (!group || group->isEmpty())
            continue;
        const CurrencyModel& model = group->first();
        // The board counts a group led by the Toman itself as no conversion at all.
        rates.setRate(type, model.symbol() == u"TMN"_s ? 1.0 : model.price().toDouble());
    }
    return rates;
}

std::optional<double> DisplayRates::convert(const QString& symbol, std::optional<double> tomanPrice,
                                            CurrencyConvertorType type) const {
    const std::optional<double> rate = this->rate(type);
    if (symbol == u"TMN"_s || symbol == u"IRR"_s) {
        // The row's own price plays no part here. At a rate of 60000 the TMN row gives 60000 and
        // the IRR row 600000; without a rate they give 1 and 10.
        const double tomans = rate.value_or(1.0);
        return symbol == u"IRR"_s ? rialsPerToman * tomans : tomans;
    }
    if (!tomanPrice || !rate)
        return tomanPrice;
    // setRate() keeps only rates above 0, so the divisor is never zero: 120000 Toman at a rate of
    // 60000 gives 2.
    return *tomanPrice / *rate;
}

HistoryAnswer HistoryAnswer::fromBoard(const QDateTime& receivedAt,
                                       const QList<CurrenciesBoardResponse>& rows,
                                       const RateGroups& rateGroups) {
    HistoryAnswer answer{.receivedAt = receivedAt.toUTC(),
                         .quotes = {},
                         .rates = DisplayRates::fromRateGroups(rateGroups)};
    answer.quotes.reserve(rows.size());
    for (const CurrenciesBoardResponse& row : rows) {
        // Only a missing price drops the row; a price of 0 is recorded.
        if (!row.symbol() || row.symbol()->isEmpty() || !row.price())
            continue;
        answer.quotes.append({.symbol = *row.symbol(),
                              .title = row.title().value_or(QString()),
                              .price = *row.price(),
                              .buy = row.buyPrice(),
                              .sell = row.sellPrice()});
    }
    return answer;
}
