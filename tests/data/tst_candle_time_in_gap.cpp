// Candle times without a zone are local times, and a local time in a spring-forward gap does not
// exist: in Berlin, 2025-03-30 02:00 became 03:00. Such a time is read as the moment the clocks
// show after the change; the chart still labels it with the hour written; the series never fails
// for it. Runs in Europe/Berlin, set before Qt first reads the local zone.

#include "data/model/precise_date_time.h"
#include "data/model/time_series.h"
#include "presentation/widgets/chart/chart_axis.h"
#include "utils/json/json_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>

using namespace Qt::StringLiterals;

class TestCandleTimeInGap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QCOMPARE(QTimeZone::systemTimeZoneId(), QByteArray("Europe/Berlin"));
        // Qt 6.4 has no valid local time in the gap: the case this mends.
        QVERIFY(!QDateTime(QDate(2025, 3, 30), QTime(2, 30), Qt::LocalTime).isValid());
    }

    void readAsTheMomentAfterTheChange_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("utc");
        QTest::addColumn<QString>("localTime");
        QTest::addColumn<QString>("writtenTime");

        QTest::addRow("in the gap")
            << u"2025-03-30T02:30:00"_s << QDateTime(QDate(2025, 3, 30), QTime(1, 30), Qt::UTC)
            << u"03:30"_s << u"02:30"_s;
        QTest::addRow("the gap's first minute")
            << u"2025-03-30 02:00"_s << QDateTime(QDate(2025, 3, 30), QTime(1, 0), Qt::UTC)
            << u"03:00"_s << u"02:00"_s;
        QTest::addRow("just before the gap")
            << u"2025-03-30T01:59:59"_s << QDateTime(QDate(2025, 3, 30), QTime(0, 59, 59), Qt::UTC)
            << u"01:59"_s << u"01:59"_s;
        QTest::addRow("just after the gap")
            << u"2025-03-30T03:00:00"_s << QDateTime(QDate(2025, 3, 30), QTime(1, 0), Qt::UTC)
            << u"03:00"_s << u"03:00"_s;
        QTest::addRow("a summer time")
            << u"2025-07-01T14:00:00"_s << QDateTime(QDate(2025, 7, 1), QTime(12, 0), Qt::UTC)
            << u"14:00"_s << u"14:00"_s;
    }

    void readAsTheMomentAfterTheChange() {
        QFETCH(QString, text);
        QFETCH(QDateTime, utc);
        QFETCH(QString, localTime);
        QFETCH(QString, writtenTime);

        const PreciseDateTime parsed = PreciseDateTime::parse(text);
        QVERIFY(parsed.dateTime().isValid());
        QCOMPARE(parsed.dateTime().timeSpec(), Qt::LocalTime);
        QCOMPARE(parsed.dateTime().toUTC(), utc);
        QCOMPARE(parsed.dateTime().time().toString(u"HH:mm"_s), localTime);
        QCOMPARE(parsed.writtenTime().toString(u"HH:mm"_s), writtenTime);
        // Written back as given, it reads back to the same moment.
        const PreciseDateTime again = PreciseDateTime::parse(parsed.toIsoString());
        QCOMPARE(again.dateTime().toUTC(), utc);
        QCOMPARE(again.writtenTime(), parsed.writtenTime());
    }

    void aSeriesAcrossTheChangeLoadsAndKeepsItsHours() {
        // Hourly candles through the night of the change, newest first as they arrive.
        QJsonArray values;
        for (int hour = 4; hour >= 0; --hour) {
            values.append(QJsonObject{{u"datetime"_s, u"2025-03-30 0%1:00:00"_s.arg(hour)},
                                      {u"open"_s, u"1.08"_s},
                                      {u"high"_s, u"1.09"_s},
                                      {u"low"_s, u"1.07"_s},
                                      {u"close"_s, u"1.085"_s}});
        }
        const QJsonObject answer{
            {u"meta"_s, QJsonObject{{u"symbol"_s, u"EUR/USD"_s}, {u"interval"_s, u"1h"_s}}},
            {u"values"_s, values},
            {u"status"_s, u"ok"_s}};
        const QByteArray json = QJsonDocument(answer).toJson();
        const TimeSeriesResponse series =
            TimeSeriesResponse::fromJson(JsonReader::parse(json).toObject());
        QVERIFY(series.values());
        const QList<TimeSeriesValues>& candles = *series.values();
        QCOMPARE(candles.size(), 5);

        QStringList labels;
        const QList<TimeSeriesValues> oldestFirst(candles.rbegin(), candles.rend());
        for (int i = 0; i < oldestFirst.size(); ++i) {
            QVERIFY(oldestFirst[i].datetime().isValid());
            labels << ChartAxis::bottomLabel(i, oldestFirst);
        }
        QCOMPARE(labels, (QStringList{u"00"_s, u"01"_s, u"02"_s, u"03"_s, u"04"_s}));
        // 02:00 in the gap and 03:00 after it are the same moment.
        QCOMPARE(oldestFirst[2].datetime().toUTC(), oldestFirst[3].datetime().toUTC());
    }
};

int main(int argc, char* argv[]) {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    QCoreApplication app(argc, argv);
    TestCandleTimeInGap test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_candle_time_in_gap.moc"
