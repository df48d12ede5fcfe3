/*
 * Translates the chart's ranges into those of the price history, case by case.
 */
#include "presentation/controllers/chart_range.h"

namespace ChartRanges {

std::optional<HistoryRange> historyRange(ChartRange range) {
    switch (range) {
    case ChartRange::hours25:
        return std::nullopt;
    case ChartRange::days7:
        return HistoryRange::sevenDays;
    case ChartRange::days30:
        return HistoryRange::thirtyDays;
    case ChartRange::year1:
        return HistoryRange::oneYear;
    }
    // Reached only when the value is none of the enumerators, as an unchecked cast can give.
    return std::nullopt;
}

} // namespace ChartRanges
