#pragma once

#include "data/model/time_series.h"

#include <QString>

// One hourly candle at a time stamp written as the service writes it.
inline TimeSeriesValues candle(const QString& time, double open, double high, double low,
                               double close) {
    return TimeSeriesValues({.datetime = PreciseDateTime::parse(time),
                             .open = open,
                             .high = high,
                             .low = low,
                             .close = close});
}
