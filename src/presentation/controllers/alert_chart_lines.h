#pragma once

#include "core/enum/currency_convertor_type.h"
#include "data/alerts/alert_rule.h"
#include "presentation/widgets/chart/chart_line.h"

#include <QList>
#include <QString>

// The price alerts a chart of one row draws as lines.
namespace AlertChartLines {

// The row's rules above or below a line made in the chart's unit (a rule in another unit would
// stand at a meaningless height), whatever price they watch, labelled with the line as the board
// writes amounts of that unit. Paused rules are left out: they cannot fire, and making room for
// them would only squeeze the candles.
[[nodiscard]] QList<ChartLine> of(const QList<AlertRule>& rules, const QString& symbol,
                                  CurrencyConvertorType unit);

} // namespace AlertChartLines
