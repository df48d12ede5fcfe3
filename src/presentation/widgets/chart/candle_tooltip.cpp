/*
 * Builds the text lines of a candle's tooltip: the time, then open, high, low and close. Times and
 * prices are wrapped in direction marks, while the translated labels stay outside them.
 */
#include "presentation/widgets/chart/candle_tooltip.h"

#include "l10n/app_localizations.h"
#include "utils/formatters.h"

using namespace Qt::StringLiterals;

namespace CandleTooltip {

// Keeps the digits and signs of a value in order inside right-to-left text.
QString isolated(const QString& text) {
    return leftToRightIsolate + text + popDirectionalIsolate;
}

QStringList lines(const TimeSeriesValues& candle, const AppLocalizations& texts, bool dated) {
    const PreciseDateTime& time = candle.preciseDatetime();
    // The wall-clock time as received, in UTC, which has no daylight-saving gaps to move it.
    const QDateTime written(time.dateTime().date(), time.writtenTime(), Qt::UTC);
    // The date is added only when dated is set; otherwise hours and minutes stand alone.
    const QString hour =
        Formatters::instance().formatDateTime(written, dated ? u"yyyy-MM-dd HH:mm"_s : u"HH:mm"_s);
    auto line = [](const QString& label, double value) {
        return label + u": "_s + isolated(formatPrice(value, false));
    };
    return {isolated(hour), line(texts.candleOpen(), candle.open()),
            line(texts.high(), candle.high()), line(texts.low(), candle.low()),
            line(texts.candleClose(), candle.close())};
}

} // namespace CandleTooltip
