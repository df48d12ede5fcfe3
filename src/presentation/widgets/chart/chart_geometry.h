#pragma once

#include "data/model/time_series.h"
#include "presentation/widgets/chart/chart_bar_group.h"

#include <QColor>
#include <QList>

// How candles become what the chart item draws: bars per candle and the step of the value axis.
namespace ChartGeometry {

// The step between labelled values of a value axis from min to max: 1, 2 or 5 times a power of
// ten, for about five intervals. Finite arguments only.
[[nodiscard]] double niceInterval(double min, double max);

// Per candle a wick (low to high, wickWidth wide) and over it a body (open to close, bodyWidth
// wide), in the rise colour when open <= close, else in the fall colour.
[[nodiscard]] QList<ChartBarGroup> buildGroups(const QList<TimeSeriesValues>& candles,
                                               double wickWidth, double bodyWidth, QColor riseColor,
                                               QColor fallColor);

// The summary of candles (oldest first) that the chart's header shows: the newest close, the
// highest high and the lowest low, each 0 when not finite (a NaN among the candles, or none).
struct Summary {
    double lastClose = 0;
    double highestHigh = 0;
    double lowestLow = 0;
};
[[nodiscard]] Summary summarize(const QList<TimeSeriesValues>& candles);

} // namespace ChartGeometry
