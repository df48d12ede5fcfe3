#pragma once

#include "data/history/price_history_types.h"

#include <QObject>
#include <QtQmlIntegration>

#include <optional>

// The ranges a chart can show: the service's last 25 hourly candles, or the local price history
// over 7 days (hourly), 30 days or a year (daily).
namespace ChartRanges {
Q_NAMESPACE
QML_NAMED_ELEMENT(ChartRange)

enum class ChartRange { hours25, days7, days30, year1 };
Q_ENUM_NS(ChartRange)

// The history's range for a range read from the history; none for the service's 25 hours.
[[nodiscard]] std::optional<HistoryRange> historyRange(ChartRange range);

} // namespace ChartRanges

using ChartRanges::ChartRange;
