#include "data/history/price_history_types.h"

using namespace Qt::StringLiterals;

namespace {

// A rial is a tenth of a Toman.
constexpr double rialsPerToman = 10;

} // namespace

DisplayRates DisplayRates::fromRateGroups(const RateGroups& rateGroups) {
    DisplayRates rates;
    for (const CurrencyConvertorType type : CurrencyConvertorTypes::allCurrencyConvertorTypes()) {
        const QList<CurrencyModel>* group = rateGroups.find(CurrencyConvertorTypes::symbol(type));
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
        const double tomans = rate.value_or(1.0);
        return symbol == u"IRR"_s ? rialsPerToman * tomans : tomans;
    }
    if (!tomanPrice || !rate)
        return tomanPrice;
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
