#include "presentation/widgets/chart/chart_axis.h"

#include "presentation/widgets/chart/chart_geometry.h"
#include "utils/formatters.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace ChartAxis {

ValueRange valueRange(double highestHigh, double lowestLow) {
    const double pad = std::abs(highestHigh - lowestLow) * 0.02;
    ValueRange range;
    range.minY = lowestLow - pad;
    if (!std::isfinite(range.minY))
        range.minY = 0;
    range.maxY = highestHigh + pad;
    if (!std::isfinite(range.maxY))
        range.maxY = 1;
    range.step = ChartGeometry::niceInterval(range.minY, range.maxY);
    return range;
}

ValueRange valueRange(double highestHigh, double lowestLow, const QList<double>& within) {
    for (const double value : within) {
        if (!std::isfinite(value))
            continue;
        highestHigh = std::max(highestHigh, value);
        lowestLow = std::min(lowestLow, value);
    }
    return valueRange(highestHigh, lowestLow);
}

QString leftLabel(double value, double step) {
    if (!std::isfinite(value))
        return {};
    if (step > 0 && step < 1) {
        // 0.2 needs one digit, 0.05 two; the margin keeps 0.0001 at four despite rounding.
        const int digits = std::clamp(int(std::ceil(-std::log10(step) - 1e-9)), 1, 15);
        QString text = QString::number(value, 'f', digits);
        // "-0.000" never shows.
        if (text.startsWith(u'-') && text.mid(1) == QString::number(0.0, 'f', digits))
            text.remove(0, 1);
        return text;
    }
    // The test is on the value before rounding: 999.6 stays below the thousands. One fraction
    // digit of the thousands, or as many more as the step needs for neighbouring lines to differ
    // (2.35k and 2.40k on a step of 50, not 2.4k twice).
    if (value >= 1000) {
        const int digits =
            step > 0 ? std::clamp(int(std::ceil(-std::log10(step / 1000) - 1e-9)), 1, 3) : 1;
        return QString::number(value / 1000, 'f', digits) + u'k';
    }
    // std::round goes half away from zero; "-0" never shows.
    const double rounded = std::round(value);
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 0);
}

namespace {

// The candle under the group at x when it carries a label: every floor(n / 10)-th one.
std::optional<qsizetype> labelledCandle(double x, qsizetype n) {
    if (n == 0 || !std::isfinite(x))
        return std::nullopt;
    const double i = std::round(x);
    if (i < 0 || i >= double(n))
        return std::nullopt;
    const auto index = qsizetype(i);
    const qsizetype every = std::clamp<qsizetype>(n / 10, 1, n);
    if (index % every != 0)
        return std::nullopt;
    return index;
}

} // namespace

QString bottomLabel(double x, const QList<TimeSeriesValues>& candles) {
    const std::optional<qsizetype> index = labelledCandle(x, candles.size());
    if (!index)
        return {};
    // A time stamp without a zone keeps the hour written in it, also one that fell in a
    // daylight-saving gap; one with a zone is in UTC.
    const int hour = candles.at(*index).preciseDatetime().writtenTime().hour();
    return u"%1"_s.arg(hour, 2, 10, QChar(u'0'));
}

QString bottomDateLabel(double x, const QList<TimeSeriesValues>& candles) {
    const std::optional<qsizetype> index = labelledCandle(x, candles.size());
    if (!index)
        return {};
    const QDate date = candles.at(*index).datetime().toUTC().date();
    // Hourly candles share a date: it is written under the first of them that gets a label.
    const qsizetype every = std::clamp<qsizetype>(candles.size() / 10, 1, candles.size());
    if (*index >= every && candles.at(*index - every).datetime().toUTC().date() == date)
        return {};
    return Formatters::instance().formatDateTime(QDateTime(date, QTime(0, 0), Qt::UTC), u"MM-dd"_s);
}

} // namespace ChartAxis
