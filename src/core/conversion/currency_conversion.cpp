#include "core/conversion/currency_conversion.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

bool isTomanRow(const CurrenciesBoardResponse& row) {
    return row.symbol() == u"TMN"_s || row.symbol() == u"IRR"_s;
}

// A rial is a tenth of a Toman: the IRR row counts rials where the TMN row counts Toman.
constexpr double rialsPerToman = 10;

CurrenciesBoardResponse withAllPrices(const CurrenciesBoardResponse& row, double value) {
    return row.copyWith({.price = value, .buyPrice = value, .sellPrice = value});
}

// A missing price stays missing; no rounding.
std::optional<double> divided(std::optional<double> price, double rate) {
    return price ? std::optional(*price / rate) : std::nullopt;
}

template <typename Quote>
QList<Quote> convertQuotes(const QList<Quote>& quotes, double rate) {
    QList<Quote> converted;
    converted.reserve(quotes.size());
    for (const Quote& quote : quotes)
        converted.append(quote.copyWith({.price = divided(quote.price(), rate),
                                         .buyPrice = divided(quote.buyPrice(), rate),
                                         .sellPrice = divided(quote.sellPrice(), rate)}));
    return converted;
}

} // namespace

CurrenciesBoardResponse convertCurrencyTo(const CurrenciesBoardResponse& row,
                                          const QString& targetSymbol,
                                          const RateGroups& rateGroups) {
    // An empty group has no first model and counts as a missing one.
    const QList<CurrencyModel>* group = rateGroups.find(targetSymbol);
    const CurrencyModel* model = group && !group->isEmpty() ? &group->first() : nullptr;

    if (isTomanRow(row) && model) {
        const double tomans = model->symbol() == u"TMN" ? 1.0 : model->price().toDouble();
        return withAllPrices(row, row.symbol() == u"IRR"_s ? rialsPerToman * tomans : tomans);
    }
    // Without a usable rate the prices stay in Toman and the TMN row keeps the 1 it arrives
    // with; the rial row reads ten times that, rials per Toman.
    if (row.symbol() == u"IRR"_s)
        return withAllPrices(row, rialsPerToman);
    if (!model || model->symbol() == u"TMN")
        return row;
    const double rate = model->price().toDouble();
    if (rate == 0)
        return row;

    CurrenciesBoardResponse::Changes changes{
        .price = divided(row.price(), rate),
        .buyPrice = divided(row.buyPrice(), rate),
        .sellPrice = divided(row.sellPrice(), rate),
    };
    // A missing list stays missing: no replacement keeps the row's own.
    if (row.cashs())
        changes.cashs = convertQuotes(*row.cashs(), rate);
    if (row.remittances())
        changes.remittances = convertQuotes(*row.remittances(), rate);
    return row.copyWith(changes);
}
