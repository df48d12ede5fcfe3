/*
 * Turns candles into the numbers and shapes a chart is drawn from. summarize() gives the newest
 * close and the extremes, niceInterval() picks the step of the value axis, and buildGroups() makes
 * one group of bars per candle. The functions share no state and keep nothing between calls, so
 * they can be called in any order.
 */
#include "presentation/widgets/chart/chart_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ChartGeometry {

namespace {

// max and min that keep a NaN once one has been seen.
double maxKeepingNaN(double running, double value) {
    // std::max and std::min compare with <, which is false for a NaN, so the result would depend
    // on the argument order and a bad candle could vanish from the summary.
    if (std::isnan(running) || std::isnan(value))
        return std::numeric_limits<double>::quiet_NaN();
    return std::max(running, value);
}
double minKeepingNaN(double running, double value) {
    if (std::isnan(running) || std::isnan(value))
        return std::numeric_limits<double>::quiet_NaN();
    return std::min(running, value);
}

double finiteOrZero(double value) {
    return std::isfinite(value) ? value : 0.0;
}

} // namespace

Summary summarize(const QList<TimeSeriesValues>& candles) {
    if (candles.isEmpty())
        return {};
    // Starting at the infinities lets the first candle replace both. Whatever is still infinite or
    // NaN at the end becomes 0.
    double highest = -std::numeric_limits<double>::infinity();
    double lowest = std::numeric_limits<double>::infinity();
    for (const auto& candle : candles) {
        highest = maxKeepingNaN(highest, candle.high());
        lowest = minKeepingNaN(lowest, candle.low());
    }
    return {.lastClose = candles.constLast().close(),
            .highestHigh = finiteOrZero(highest),
            .lowestLow = finiteOrZero(lowest)};
}

double niceInterval(double min, double max) {
    const double range = std::abs(max - min);
    // A flat range would send 0 into the logarithm below, so the step comes from the value itself:
    // 50 to 50 gives 10, and 0 to 0 gives 0.2.
    if (range == 0)
        return max == 0 ? 1.0 / 5 : std::abs(max) / 5;
    const double rough = range / 5;
    const int exponent = int(std::floor(std::log(rough) / 2.302585092994046));
    double magnitude = 1;
    if (exponent >= 0) {
        for (int i = 0; i < exponent; ++i)
            magnitude *= 10;
    } else {
        magnitude = std::pow(10.0, exponent);
    }
    // For 58000 to 59000, rough is 200, the magnitude 100 and the residual 2, so the step is 200.
    // For 0 to 400, rough is 80, the residual 8, and the step 100.
    const double residual = rough / magnitude;
    double nice = 10;
    if (residual < 1.5)
        nice = 1;
    else if (residual < 3)
        nice = 2;
    else if (residual < 7)
        nice = 5;
    return nice * magnitude;
}

QList<ChartBarGroup> buildGroups(const QList<TimeSeriesValues>& candles, double wickWidth,
                                 double bodyWidth, QColor riseColor, QColor fallColor) {
    QList<ChartBarGroup> groups;
    groups.reserve(candles.size());
    for (qsizetype i = 0; i < candles.size(); ++i) {
        const TimeSeriesValues& candle = candles.at(i);
        // A comparison with a NaN is false: such a candle falls.
        const QColor color = candle.open() <= candle.close() ? riseColor : fallColor;
        const ChartBar wick{
            .fromY = candle.low(), .toY = candle.high(), .color = color, .width = wickWidth};
        const ChartBar body{.fromY = std::min(candle.open(), candle.close()),
                            .toY = std::max(candle.open(), candle.close()),
                            .color = color,
                            .width = bodyWidth};
        // x is the candle's index, and the wick comes first so that the body is drawn over it.
        groups.append(ChartBarGroup{.x = double(i), .bars = {wick, body}});
    }
    return groups;
}

} // namespace ChartGeometry
