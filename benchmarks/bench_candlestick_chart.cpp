// Paint time of the candle chart item for a day of hourly candles (25) and for 1 000, painted
// into an image with QPainter as the scene graph's image target would.

#include "presentation/controllers/currency_board_chart_page_controller.h"
#include "presentation/widgets/chart/candlestick_chart.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A random-looking but fixed walk around 1.08, an hour apart.
QList<TimeSeriesValues> candles(int n) {
    QList<TimeSeriesValues> values;
    double close = 1.08;
    const QDateTime start(QDate(2025, 7, 1), QTime(0, 0), Qt::UTC);
    for (int i = 0; i < n; ++i) {
        const double open = close;
        close = open + 0.002 * std::sin(i * 1.7) * std::cos(i * 0.3);
        const double high = std::max(open, close) + 0.0007 * (1 + std::sin(i * 2.3));
        const double low = std::min(open, close) - 0.0007 * (1 + std::cos(i * 1.1));
        values.append(TimeSeriesValues({.datetime = PreciseDateTime(start.addSecs(3600LL * i)),
                                        .open = open,
                                        .high = high,
                                        .low = low,
                                        .close = close}));
    }
    return values;
}

} // namespace

class BenchCandlestickChart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paint_data() {
        QTest::addColumn<int>("count");
        QTest::addRow("25 candles") << 25;
        QTest::addRow("1000 candles") << 1000;
    }
    void paint() {
        QFETCH(int, count);
        const auto values = candles(count);
        double highest = values.first().high();
        double lowest = values.first().low();
        for (const auto& candle : values) {
            highest = std::max(highest, candle.high());
            lowest = std::min(lowest, candle.low());
        }
        // The chart card of a 1024-pixel window: about 960 wide, chartHeight (252) high.
        CandlestickChart chart;
        chart.setSize(QSizeF(960, 252 - 2 * 14));
        QFont font = chart.font();
        font.setPixelSize(14);
        chart.setFont(font);
        chart.setChartData(
            CurrencyBoardChartPageController::chartDataFor(values, highest, lowest, 2, 14));
        // With the tooltip of one bar showing.
        chart.highlightAt(chart.xForGroup(count / 2), 100);
        QVERIFY(chart.highlightedGroup() >= 0);

        QImage image(chart.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        QBENCHMARK {
            image.fill(Qt::transparent);
            QPainter painter(&image);
            chart.paint(&painter);
        }
    }
};

QTEST_MAIN(BenchCandlestickChart)

#include "bench_candlestick_chart.moc"
