/*
 * Filters an alert list down to the unpaused line rules of one row and unit and turns each into a
 * labelled chart line, coloured by the theme current at the call.
 */
#include "presentation/controllers/alert_chart_lines.h"

#include "presentation/theme/app_theme.h"
#include "utils/formatters.h"

namespace AlertChartLines {

QList<ChartLine> of(const QList<AlertRule>& rules, const QString& symbol,
                    CurrencyConvertorType unit) {
    QList<ChartLine> lines;
    // Stops an empty symbol from matching rules whose symbol is empty too.
    if (symbol.isEmpty())
        return lines;
    for (const AlertRule& rule : rules) {
        if (!rule.isLineRule() || rule.paused || rule.unit != unit || rule.symbol != symbol)
            continue;
        lines.append({.value = rule.line,
                      .label = formatPrice(rule.line, unit == CurrencyConvertorType::toman),
                      .color = AppThemes::instance().alertLineColor()});
    }
    return lines;
}

} // namespace AlertChartLines
