#pragma once

#include "data/model/time_series.h"

#include <QList>
#include <QString>

// The value range and the axis labels of the candle chart, as plain functions.
namespace ChartAxis {

struct ValueRange {
    double minY = 0;
    double maxY = 1;
    double step = 0.2;
};

// The range from the lowest low to the highest high, padded by 2 % of its height on both
// sides (0 and 1 where that is not finite), and the step of its labelled values.
[[nodiscard]] ValueRange valueRange(double highestHigh, double lowestLow);
// The same, from the lowest to the highest of the candles and these values (the lines of price
// alerts), so that each line lies inside the range however far it is from the candles.
[[nodiscard]] ValueRange valueRange(double highestHigh, double lowestLow,
                                    const QList<double>& within);

// A value-axis label on an axis of this step. For a step of 1 or more: from 1000 up, thousands
// with one fraction digit and "k" (58.5k); below, the value rounded half away from zero (743,
// -1500). For a smaller step, whole numbers would label every line alike: the value with as many
// fraction digits as the step needs (0.0026 on a step of 0.0001). Empty for a value that is not
// finite.
[[nodiscard]] QString leftLabel(double value, double step);

// The label under the group at x among these candles: the two-digit hour of candle
// round(x), on every floor(n / 10)-th candle (at least every one), else empty.
[[nodiscard]] QString bottomLabel(double x, const QList<TimeSeriesValues>& candles);

// The same for candles of days and weeks: the date (month and day, "12-05") of candle round(x),
// in the digits of the formatting locale, under the same candles as bottomLabel; a date is
// written once, under the first of those candles that falls on it.
[[nodiscard]] QString bottomDateLabel(double x, const QList<TimeSeriesValues>& candles);

} // namespace ChartAxis
