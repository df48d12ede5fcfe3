#pragma once

#include "data/model/time_series.h"

#include <QString>
#include <QStringList>

class AppLocalizations;

// The text of a candle's tooltip on the chart: its hour, then its open, high, low and close, one
// per line ("High: 65,033.0000"). Each number is set apart from the words around it by a
// left-to-right isolate, so that in a right-to-left line it stays whole and its digits, signs
// and separators keep their order.
namespace CandleTooltip {

// Left-to-right isolate and its closing mark.
inline constexpr QChar leftToRightIsolate = QChar(0x2066);
inline constexpr QChar popDirectionalIsolate = QChar(0x2069);

// The text between a left-to-right isolate and its closing mark.
[[nodiscard]] QString isolated(const QString& text);

// The lines for this candle in the language of `texts`, numbers in the default formatting
// locale: the hour as the chart's bottom labels read it (HH:mm of the time as written), and the
// prices through formatPrice(value, false), so that a tiny price keeps three significant digits.
// With `dated`, the first line is the date and time (yyyy-MM-dd HH:mm, UTC), for candles that
// span days.
[[nodiscard]] QStringList lines(const TimeSeriesValues& candle, const AppLocalizations& texts,
                                bool dated = false);

} // namespace CandleTooltip
