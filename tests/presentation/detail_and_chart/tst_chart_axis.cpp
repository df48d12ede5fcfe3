/*
 * Checks the texts and the value range that ChartAxis computes for a chart: left labels from a
 * value and the grid step, bottom labels as hours or dates from a position among the candles, and
 * the padded range with its step. Qt Test calls a slot ending in _data first and then runs the
 * test of the same name once for each row it added. The candles come from time strings through
 * candlesAt(), and hourly() builds a run of such strings. The formatting locale is shared by the
 * tests, so a test that changes it has to put it back.
 */
#include "presentation/widgets/chart/chart_axis.h"
#include "utils/formatters.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Keeps the order of the strings, so the index of a string is also the x at which its label is
// asked for. The prices are all 1 because the labels tested here are expected to follow from the
// times alone.
QList<TimeSeriesValues> candlesAt(const QStringList& times) {
    QList<TimeSeriesValues> candles;
    for (const auto& time : times) {
        candles.append(TimeSeriesValues({.datetime = PreciseDateTime::parse(time),
                                         .open = 1,
                                         .high = 1,
                                         .low = 1,
                                         .close = 1}));
    }
    return candles;
}

// n candles an hour apart from midnight.
QList<TimeSeriesValues> hourly(int n) {
    QStringList times;
    // i / 24 counts the days and i % 24 the hours, both padded to two digits: i = 27 gives
    // "2025-07-02T03:00:00". The month never advances, so n may be at most 744, the hours of July.
    for (int i = 0; i < n; ++i)
        times.append(u"2025-07-%1T%2:00:00"_s.arg(1 + i / 24, 2, 10, QChar(u'0'))
                         .arg(i % 24, 2, 10, QChar(u'0')));
    return candlesAt(times);
}

} // namespace

class TestChartAxis : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row is a value, the step between grid lines and the text expected for them.
    void leftLabel_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("label");
        // Steps of 1 and more: whole numbers, thousands with "k".
        QTest::addRow("58500") << 58500.0 << 5000.0 << u"58.5k"_s;
        QTest::addRow("1000") << 1000.0 << 200.0 << u"1.0k"_s;
        // 12345 is 12.345 thousands, and on a step this wide one digit after the point is enough:
        // 12.3k.
        QTest::addRow("12345") << 12345.0 << 1000.0 << u"12.3k"_s;
        // Steps under a tenth of a thousand: the digits the step needs.
        QTest::addRow("gold ounce, step 50") << 2350.0 << 50.0 << u"2.35k"_s;
        // A step of 20 is 0.02 thousands and needs two digits, so the trailing zero stays: with
        // one digit 2400 and 2420 would both read 2.4k.
        QTest::addRow("step 20") << 2400.0 << 20.0 << u"2.40k"_s;
        // A step of 5 is 0.005 thousands, which takes a third digit.
        QTest::addRow("step 5") << 2345.0 << 5.0 << u"2.345k"_s;
        QTest::addRow("step 2, three digits at most") << 2346.0 << 2.0 << u"2.346k"_s;
        // The test is on the value before rounding.
        QTest::addRow("999.6") << 999.6 << 100.0 << u"1000"_s;
        QTest::addRow("742.6") << 742.6 << 100.0 << u"743"_s;
        QTest::addRow("0.4 on a step of 1") << 0.4 << 1.0 << u"0"_s;
        QTest::addRow("half away from zero") << 2.5 << 1.0 << u"3"_s;
        QTest::addRow("negative half") << -2.5 << 1.0 << u"-3"_s;
        // Rounding -0.4 gives a negative zero, whose sign must not reach the label.
        QTest::addRow("-0.4 has no sign") << -0.4 << 1.0 << u"0"_s;
        // The "k" form depends on the signed value, not its magnitude, so -1500 is written whole.
        // The sign is the ASCII character, not the typographic minus.
        QTest::addRow("-1500 with a hyphen-minus") << -1500.0 << 500.0 << u"-1500"_s;
        QTest::addRow("not a number")
            << std::numeric_limits<double>::quiet_NaN() << 1.0 << QString();
        // Steps below 1: enough fraction digits to tell neighbouring lines apart, no "k".
        QTest::addRow("step 0.2") << 1.4 << 0.2 << u"1.4"_s;
        QTest::addRow("step 0.5") << 0.5 << 0.5 << u"0.5"_s;
        QTest::addRow("step 0.05") << 0.35 << 0.05 << u"0.35"_s;
        QTest::addRow("dram, step 0.0001") << 0.0026 << 0.0001 << u"0.0026"_s;
        // The step asks for four fraction digits, so the value is cut to that precision and reads
        // 0.0025 although it lies on no grid line.
        QTest::addRow("step 0.0002, an axis end between lines")
            << 0.002537 << 0.0002 << u"0.0025"_s;
        // A step below 1 rules out "k" even for a value over 1000.
        QTest::addRow("step 0.1, thousands stay whole") << 1234.5 << 0.1 << u"1234.5"_s;
        // At three fraction digits the value rounds to zero, and the sign goes with it.
        QTest::addRow("below 1, -0 has no sign") << -0.00001 << 0.001 << u"0.000"_s;
        QTest::addRow("below 1, negative") << -0.25 << 0.05 << u"-0.25"_s;
    }
    void leftLabel() {
        QFETCH(double, value);
        QFETCH(double, step);
        QFETCH(QString, label);
        QCOMPARE(ChartAxis::leftLabel(value, step), label);
    }

    // Neighbouring grid lines never share a label, below 1 as in the thousands.
    void neighbouringLinesDiffer_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addRow("Armenian dram") << 0.002541 << 0.002612;
        QTest::addRow("Georgian lari") << 0.3651 << 0.3722;
        QTest::addRow("below a thousand, whole steps") << 742.0 << 781.0;
        QTest::addRow("gold ounce in dollars") << 2246.1482 << 2413.6699;
        QTest::addRow("thousands on a step of 5") << 61480.0 << 61530.0;
    }
    void neighbouringLinesDiffer() {
        QFETCH(double, low);
        QFETCH(double, high);
        // valueRange() takes the highest value first, the reverse of the column order above.
        const ChartAxis::ValueRange range = ChartAxis::valueRange(high, low);
        QStringList labels;
        // Starts at the first multiple of the step at or above minY. Each line is k * step rather
        // than a running sum, so rounding errors don't pile up and shift a label.
        for (double k = std::ceil(range.minY / range.step); k * range.step <= range.maxY; ++k)
            labels << ChartAxis::leftLabel(k * range.step, range.step);
        // With fewer than two labels the loop below would compare nothing and the test would pass
        // without checking anything.
        QVERIFY2(labels.size() >= 2, qPrintable(labels.join(u' ')));
        for (qsizetype i = 1; i < labels.size(); ++i)
            QVERIFY2(labels[i] != labels[i - 1], qPrintable(labels.join(u' ')));
    }

    // x is a position counted in candles from 0. Since hourly() starts at midnight, the hour
    // expected at index i is i % 24.
    void bottomLabel_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("x");
        QTest::addColumn<QString>("label");
        QTest::addRow("no candles") << 0 << 0.0 << QString();
        // Up to 19 candles every one carries its hour.
        QTest::addRow("5 candles, first") << 5 << 0.0 << u"00"_s;
        QTest::addRow("10 candles, 9 o'clock") << 10 << 9.0 << u"09"_s;
        QTest::addRow("5 candles, last") << 5 << 4.0 << u"04"_s;
        QTest::addRow("19 candles, odd") << 19 << 13.0 << u"13"_s;
        // 20 to 29: every second; 30 to 39: every third.
        QTest::addRow("25 candles, even") << 25 << 24.0 << u"00"_s;
        QTest::addRow("25 candles, odd") << 25 << 23.0 << QString();
        // Index 27 is divisible by 3, so it is labelled, and 27 - 24 makes it 03 of the second
        // day. Index 28 leaves a remainder of 1 and stays blank.
        QTest::addRow("30 candles, third") << 30 << 27.0 << u"03"_s;
        QTest::addRow("30 candles, not third") << 30 << 28.0 << QString();
        // x is rounded to the nearest candle; outside the candles there is no label.
        QTest::addRow("x rounds down") << 5 << 1.4 << u"01"_s;
        QTest::addRow("x rounds up") << 5 << 1.5 << u"02"_s;
        // The last of five candles has index 4, so 5 is the first position past the end.
        QTest::addRow("x past the end") << 5 << 5.0 << QString();
        QTest::addRow("x before the start") << 5 << -1.0 << QString();
    }
    void bottomLabel() {
        QFETCH(int, n);
        QFETCH(double, x);
        QFETCH(QString, label);
        QCOMPARE(ChartAxis::bottomLabel(x, hourly(n)), label);
    }

    void bottomLabelReadsTheHourAsReceived() {
        // Without a zone the hour written; with a zone, the hour in UTC.
        const auto candles = candlesAt(
            {u"2025-07-03 21:30:00"_s, u"2025-07-03T21:30:00+03:30"_s, u"2025-07-03T07:00:00Z"_s});
        QCOMPARE(ChartAxis::bottomLabel(0, candles), u"21"_s);
        // 21:30 at an offset of +03:30 is 18:00 in UTC. The first candle has the same written time
        // but no zone, and keeps its 21.
        QCOMPARE(ChartAxis::bottomLabel(1, candles), u"18"_s);
        QCOMPARE(ChartAxis::bottomLabel(2, candles), u"07"_s);
    }

    // The longer ranges write dates (month and day, UTC) under the labelled candles, each date
    // once, in the digits of the formatting locale.
    void bottomDateLabel_data() {
        QTest::addColumn<QList<TimeSeriesValues>>("candles");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("labels");
        const auto days = candlesAt(
            {u"2026-12-14T00:00:00Z"_s, u"2026-12-15T00:00:00Z"_s, u"2026-12-17T00:00:00Z"_s});
        QTest::addRow("days, a gap kept")
            << days << u"en"_s << QStringList{u"12-14"_s, u"12-15"_s, u"12-17"_s};
        QTest::addRow("days in Persian digits")
            << days << u"fa"_s << QStringList{u"۱۲-۱۴"_s, u"۱۲-۱۵"_s, u"۱۲-۱۷"_s};
        // 48 hours from midnight: every fourth candle is labelled, and a date only once.
        QStringList labels(48);
        // Only the indexes 0 and 24 carry text, the first labelled candle of each day. The other
        // 46 entries stay empty, including labelled positions such as 4 and 28, whose date has
        // already been written.
        labels[0] = u"07-01"_s;
        labels[24] = u"07-02"_s;
        QStringList hours;
        // The same times as hourly() makes, but marked as UTC, so the expected dates are the ones
        // written here.
        for (int i = 0; i < 48; ++i)
            hours.append(u"2025-07-%1T%2:00:00Z"_s.arg(1 + i / 24, 2, 10, QChar(u'0'))
                             .arg(i % 24, 2, 10, QChar(u'0')));
        QTest::addRow("hours, a date once") << candlesAt(hours) << u"en"_s << labels;
        QTest::addRow("none") << QList<TimeSeriesValues>{} << u"en"_s << QStringList{};
    }
    void bottomDateLabel() {
        QFETCH(QList<TimeSeriesValues>, candles);
        QFETCH(QString, locale);
        QFETCH(QStringList, labels);
        // The locale has to be set before the labels are written, since it decides their digits.
        setDefaultFormattingLocale(locale);
        QStringList written;
        for (qsizetype i = 0; i < candles.size(); ++i)
            written.append(ChartAxis::bottomDateLabel(double(i), candles));
        // Put back before the comparison: a failing QCOMPARE returns from the function at once,
        // and the locale would otherwise leak into the tests that follow.
        setDefaultFormattingLocale(u"en"_s);
        QCOMPARE(written, labels);
        // One position past the last candle has no label. In the row without candles this asks for
        // x = 0 on an empty list.
        QCOMPARE(ChartAxis::bottomDateLabel(double(candles.size()), candles), QString());
    }

    // In the overflow row the highest minus the lowest value is already infinite in a double, so
    // no usable pad can come from it. The step of 0.2 is then a fifth of the fallback range from 0
    // to 1.
    void valueRange_data() {
        QTest::addColumn<double>("highestHigh");
        QTest::addColumn<double>("lowestLow");
        QTest::addColumn<double>("minY");
        QTest::addColumn<double>("maxY");
        QTest::addColumn<double>("step");
        // The span is 20 and 2 % of it is 0.4, which goes on both ends: 89.6 and 110.4. newRow()
        // takes the name literally, while addRow() would read the percent sign as a printf format.
        QTest::newRow("padded by 2 %") << 110.0 << 90.0 << 89.6 << 110.4 << 5.0;
        // Flat: no pad, and the step is |max| / 5 (0.2 when both are 0).
        QTest::addRow("flat") << 100.0 << 100.0 << 100.0 << 100.0 << 20.0;
        // A fifth of 0 would be a step of 0, with which grid lines could never advance.
        QTest::addRow("both zero") << 0.0 << 0.0 << 0.0 << 0.0 << 0.2;
        // A pad that overflows falls back to 0 and 1.
        QTest::addRow("overflow") << std::numeric_limits<double>::max()
                                  << -std::numeric_limits<double>::max() << 0.0 << 1.0 << 0.2;
    }
    void valueRange() {
        QFETCH(double, highestHigh);
        QFETCH(double, lowestLow);
        QFETCH(double, minY);
        QFETCH(double, maxY);
        QFETCH(double, step);
        const auto range = ChartAxis::valueRange(highestHigh, lowestLow);
        // QCOMPARE compares doubles with a small relative tolerance, so a sum such as 110 + 0.4
        // need not match to the last bit.
        QCOMPARE(range.minY, minY);
        QCOMPARE(range.maxY, maxY);
        QCOMPARE(range.step, step);
    }
};

// Runs with a QCoreApplication only, so tests added here can't use windows or fonts.
QTEST_GUILESS_MAIN(TestChartAxis)

#include "tst_chart_axis.moc"
