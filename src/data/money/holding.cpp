/*
 * Values holdings in one display unit and compares them with their value a day ago. A first pass
 * values each line and sums the totals of now and then; a second pass works out the shares, which
 * need the finished total. Holdings that cannot be valued still get a line, so lines match the
 * holdings by index.
 */
#include "data/money/holding.h"

namespace {

// Toman per display unit; the Toman itself is 1 whatever the rate groups say.
double rateOf(const DisplayRates& rates, CurrencyConvertorType unit) {
    return unit == CurrencyConvertorType::toman ? 1.0 : rates.rate(unit).value_or(1.0);
}

} // namespace

HoldingsValue valueHoldings(const QList<Holding>& holdings, const QList<HistoryQuote>& quotes,
                            const DisplayRates& rates, CurrencyConvertorType display,
                            const QHash<QString, HistoryPoint>& dayAgo) {
    HoldingsValue result;
    // The unit is settled once, before the loop, so that all lines and the total share it.
    result.unit = rates.rate(display) ? display : CurrencyConvertorType::toman;
    const double rate = rateOf(rates, result.unit);

    double then = 0;
    bool everyChangeKnown = true;
    bool anyValued = false;
    for (const Holding& holding : holdings) {
        HoldingsValue::Line line;
        // Symbols are compared exactly here, letter case included.
        const auto quote = std::find_if(quotes.cbegin(), quotes.cend(), [&](const auto& each) {
            return each.symbol == holding.symbol;
        });
        if (quote == quotes.cend()) {
            line.rowMissing = true;
            result.lines.append(line);
            continue;
        }
        const std::optional<double> toman = quote->of(holding.price);
        if (!toman) {
            line.priceMissing = true;
            result.lines.append(line);
            continue;
        }
        anyValued = true;
        line.value = holding.amount * *toman / rate;
        result.total += line.value;

        const auto point = dayAgo.constFind(holding.symbol);
        const std::optional<double> tomanThen =
            point == dayAgo.constEnd() ? std::nullopt : point->of(holding.price);
        // The value then, in the same unit with the rates of then.
        if (tomanThen &&
            (result.unit == CurrencyConvertorType::toman || point->rates.rate(result.unit))) {
            // With amount 2, 90 Toman at rate 3 now and 80 Toman at rate 4 then, the values are 60
            // and 40, a change of 50 percent. Using today's rate for both would hide the movement
            // of the display currency.
            const double valueThen =
                holding.amount * *tomanThen / rateOf(point->rates, result.unit);
            if (valueThen != 0)
                line.changePercent = (line.value / valueThen - 1) * 100;
            then += valueThen;
        } else {
            // One valued holding without a past value leaves the total change unknown, since the
            // two sums would cover different holdings.
            everyChangeKnown = false;
        }
        result.lines.append(line);
    }
    // Lines that could not be valued get no share, which sets them apart from a share of 0.
    for (HoldingsValue::Line& line : result.lines) {
        if (result.total != 0 && !line.rowMissing && !line.priceMissing)
            line.share = line.value / result.total;
    }
    if (anyValued && everyChangeKnown && then != 0)
        result.totalChangePercent = (result.total / then - 1) * 100;
    return result;
}
