#include "finance_fixture.h"

#include "data/model/time_series.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "l10n/l10n.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_chart_page_controller.h"
#include "support/age_line_text.h"
#include "support/candles.h"
#include "utils/formatters.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto seriesPath = "/FinanceApi/time-series";
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double plusInfinity = std::numeric_limits<double>::infinity();

// Three hours, delivered newest first.
constexpr auto series = R"({
  "meta":{"symbol":"EUR/USD","interval":"1h"},
  "values":[
    {"datetime":"2025-07-03 12:00:00","open":"1.0840","high":"1.0861","low":"1.0830","close":"1.0850"},
    {"datetime":"2025-07-03 10:00:00","open":"1.0800","high":"1.0815","low":"1.0790","close":"1.0810"},
    {"datetime":"2025-07-03 11:00:00","open":"1.0810","high":"1.0844","low":"1.0805","close":"1.0840"}
  ],
  "status":"ok"})";

// A number as the chart's tooltip isolates it.
QString isolated(const QString& number) {
    return QChar(0x2066) + number + QChar(0x2069);
}

QList<double> closesOf(const QList<TimeSeriesValues>& candles) {
    QList<double> closes;
    for (const auto& c : candles)
        closes.append(c.close());
    return closes;
}

} // namespace

class TestCurrencyBoardChartPageController : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FinanceFixture> m_finance;
    std::unique_ptr<ControllerRegistry> m_controllers;
    std::unique_ptr<Navigator> m_navigator;
    QDateTime m_now;

    [[nodiscard]] std::unique_ptr<CurrencyBoardChartPageController>
    makeController(std::chrono::milliseconds period = 60s) {
        return std::make_unique<CurrencyBoardChartPageController>(
            CurrencyBoardChartPageController::Dependencies{
                .fetchTimeSeriesUseCase = m_finance->registry.get<FetchTimeSeriesUseCase>(),
                .navigator = m_navigator.get(),
                .refreshPeriod = period,
                .clock = [this] { return m_now; },
            });
    }

    // A controller on the chart route of a row "EUR", ready and fetching.
    [[nodiscard]] std::unique_ptr<CurrencyBoardChartPageController>
    opened(std::chrono::milliseconds period = 60s) {
        const CurrenciesBoardResponse row({.title = u"Euro"_s, .symbol = u"EUR"_s});
        const TimeSeriesRequest request(
            {.symbol = u"EUR/USD"_s, .interval = u"1h"_s, .range = u"25"_s});
        m_navigator->toNamed(u"/currency_board_chart_page"_s,
                             {{u"currency_board_data"_s, QVariant::fromValue(row)},
                              {u"time_series_request"_s, QVariant::fromValue(request)}});
        auto controller = makeController(period);
        controller->onReady();
        return controller;
    }

    static TimeSeriesResponse responseOf(std::optional<QList<TimeSeriesValues>> values) {
        return TimeSeriesResponse({.meta = std::nullopt, .values = values, .status = u"ok"_s});
    }

private Q_SLOTS:
    void init() {
        L10n::instance().setLanguage(u"en"_s);
        setDefaultFormattingLocale(u"en"_s);
        m_now = QDateTime(QDate(2026, 12, 16), QTime(14, 36, 5));
        m_finance = std::make_unique<FinanceFixture>();
        m_finance->answer(seriesPath, 200, series);
        m_controllers = std::make_unique<ControllerRegistry>();
        m_navigator = std::make_unique<Navigator>(*m_controllers);
        const QUrl page(u"qrc:/test/Page.qml"_s);
        m_navigator->setRoutes(
            {{u"/currency_board_page"_s, page, {}}, {u"/currency_board_chart_page"_s, page, {}}});
        m_navigator->toNamed(u"/currency_board_page"_s);
    }

    void niceInterval_data() {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        // The worked values.
        QTest::addRow("0..5") << 0.0 << 5.0 << 1.0;
        QTest::addRow("0..7") << 0.0 << 7.0 << 1.0;
        QTest::addRow("0..35") << 0.0 << 35.0 << 10.0;
        QTest::addRow("58000..61000") << 58000.0 << 61000.0 << 500.0;
        QTest::addRow("0.98..1.02") << 0.98 << 1.02 << 0.01;
        QTest::addRow("100..100") << 100.0 << 100.0 << 20.0;
        QTest::addRow("0..0") << 0.0 << 0.0 << 0.2;
        // Each bound belongs to the next bucket: residual 1.5 gives 2, 3 gives 5, 7 gives 10.
        QTest::addRow("residual 1.5") << 0.0 << 7.5 << 2.0;
        QTest::addRow("residual 3") << 0.0 << 15.0 << 5.0;
        QTest::addRow("residual just under 3") << 0.0 << 14.5 << 2.0;
        // Order and sign do not matter; a flat negative range uses |max|.
        QTest::addRow("reversed") << 35.0 << 0.0 << 10.0;
        QTest::addRow("-100..-100") << -100.0 << -100.0 << 20.0;
        QTest::addRow("small range") << 1.0848 << 1.0852 << 0.0001;
    }
    void niceInterval() {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, step);
        QCOMPARE(CurrencyBoardChartPageController::niceInterval(min, max), step);
    }

    void applyResponse_data() {
        QTest::addColumn<std::optional<QList<TimeSeriesValues>>>("values");
        QTest::addColumn<QList<double>>("closes");
        QTest::addColumn<double>("lastClose");
        QTest::addColumn<double>("highestHigh");
        QTest::addColumn<double>("lowestLow");

        const auto at = [](int hour) {
            return u"2025-07-03T%1:00:00"_s.arg(hour, 2, 10, QChar(u'0'));
        };
        QTest::addRow("absent values")
            << std::optional<QList<TimeSeriesValues>>() << QList<double>{} << 0.0 << 0.0 << 0.0;
        QTest::addRow("no values")
            << std::optional(QList<TimeSeriesValues>{}) << QList<double>{} << 0.0 << 0.0 << 0.0;
        QTest::addRow("one candle") << std::optional(QList{candle(at(9), 2, 5, 1, 3)})
                                    << QList<double>{3} << 3.0 << 5.0 << 1.0;
        QTest::addRow("newest first")
            << std::optional(QList{candle(at(12), 3, 9, 2, 8), candle(at(10), 1, 4, 0.5, 2),
                                   candle(at(11), 2, 6, 1, 3)})
            << QList<double>{2, 3, 8} << 8.0 << 9.0 << 0.5;
        // Microseconds beyond the millisecond still order the candles.
        QTest::addRow("microseconds")
            << std::optional(QList{candle(u"2025-07-03T10:00:00.000002"_s, 1, 1, 1, 2),
                                   candle(u"2025-07-03T10:00:00.000001"_s, 1, 1, 1, 1)})
            << QList<double>{1, 2} << 2.0 << 1.0 << 1.0;
        // A NaN high poisons the running maximum from then on, whatever follows.
        QTest::addRow("NaN high") << std::optional(QList{candle(at(1), 1, notANumber, 0.5, 1),
                                                         candle(at(2), 1, 7, 0.5, 1)})
                                  << QList<double>{1, 1} << 1.0 << 0.0 << 0.5;
        QTest::addRow("NaN low") << std::optional(QList{candle(at(1), 1, 2, 0.5, 1),
                                                        candle(at(2), 1, 3, notANumber, 4)})
                                 << QList<double>{1, 4} << 4.0 << 3.0 << 0.0;
        QTest::addRow("infinite high")
            << std::optional(QList{candle(at(1), 1, plusInfinity, 0.5, 1)}) << QList<double>{1}
            << 1.0 << 0.0 << 0.5;
    }
    void applyResponse() {
        QFETCH(std::optional<QList<TimeSeriesValues>>, values);
        QFETCH(QList<double>, closes);
        QFETCH(double, lastClose);
        QFETCH(double, highestHigh);
        QFETCH(double, lowestLow);

        auto controller = makeController();
        controller->_applyResponse(responseOf(QList{candle(u"2025-01-01T00:00:00"_s, 9, 9, 9, 9)}));
        // A response replaces what was there.
        QCOMPARE(controller->candleCount(), 1);
        controller->_applyResponse(responseOf(values));
        QCOMPARE(closesOf(controller->candles()), closes);
        QCOMPARE(controller->lastClose(), lastClose);
        QCOMPARE(controller->highestHigh(), highestHigh);
        QCOMPARE(controller->lowestLow(), lowestLow);
    }

    void buildGroupsMakesWickThenBody() {
        const QList candles{candle(u"2025-07-03T10:00:00"_s, 1.0, 1.5, 0.5, 1.2),         // rise
                            candle(u"2025-07-03T11:00:00"_s, 1.2, 1.3, 0.9, 1.0),         // fall
                            candle(u"2025-07-03T12:00:00"_s, 1.0, 1.1, 0.9, 1.0),         // flat
                            candle(u"2025-07-03T13:00:00"_s, notANumber, 1.1, 0.9, 1.0)}; // unknown
        const auto groups = CurrencyBoardChartPageController::buildGroups(candles, 2, 14);
        QCOMPARE(groups.size(), 4);
        const QColor rise = QColor::fromRgba(0xFF29AA5F);
        const QColor fall = QColor::fromRgba(0xFFCE453E);

        QCOMPARE(groups[0].x, 0.0);
        QCOMPARE(groups[0].bars,
                 (QList<ChartBar>{{.fromY = 0.5, .toY = 1.5, .color = rise, .width = 2},
                                  {.fromY = 1.0, .toY = 1.2, .color = rise, .width = 14}}));
        QCOMPARE(groups[1].x, 1.0);
        QCOMPARE(groups[1].bars,
                 (QList<ChartBar>{{.fromY = 0.9, .toY = 1.3, .color = fall, .width = 2},
                                  {.fromY = 1.0, .toY = 1.2, .color = fall, .width = 14}}));
        // open == close rises, with a body of no height.
        QCOMPARE(groups[2].bars[1],
                 (ChartBar{.fromY = 1.0, .toY = 1.0, .color = rise, .width = 14}));
        QCOMPARE(groups[3].x, 3.0);
        QCOMPARE(groups[3].bars[0].color, fall);
    }

    void chartDataCarriesRangeAndLabels() {
        QList<TimeSeriesValues> candles;
        for (int hour = 0; hour < 25; ++hour) {
            candles.append(candle(u"2025-07-03T%1:00:00"_s.arg(hour % 24, 2, 10, QChar(u'0')), 100,
                                  110, 90, 105));
        }
        const BarChartData data =
            CurrencyBoardChartPageController::chartDataFor(candles, 110, 90, 2, 14);
        QCOMPARE(data.groupCount(), 25);
        QCOMPARE(data.minY, 89.6);
        QCOMPARE(data.maxY, 110.4);
        QCOMPARE(data.step, 5.0);
        QCOMPARE(data.bottomLabels.size(), 25);
        QCOMPARE(data.bottomLabels.at(0), u"00"_s);
        QCOMPARE(data.bottomLabels.at(1), QString());
        QCOMPARE(data.bottomLabels.at(24), u"00"_s);
    }

    void successShowsSortedCandlesAndStartsTheTimer() {
        auto controller = makeController();
        QVERIFY(controller->isLoading()); // from construction
        QCOMPARE(controller->errorText(), QString());
        controller.reset();

        controller = opened();
        QCOMPARE(controller->currencyBoardData().title(), std::optional<QString>(u"Euro"_s));
        QVERIFY(controller->isLoading());
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(closesOf(controller->candles()), (QList<double>{1.081, 1.084, 1.085}));
        QCOMPARE(controller->lastClose(), 1.085);
        QCOMPARE(controller->highestHigh(), 1.0861);
        QCOMPARE(controller->lowestLow(), 1.079);
        QCOMPARE(controller->errorText(), QString());
        QVERIFY(controller->autoRefreshActive());

        const auto& request = m_finance->server.requests().constLast();
        QCOMPARE(request.path, QByteArray(seriesPath));
        QCOMPARE(request.query, QByteArray("symbol=EUR%2FUSD&interval=1h&range=25"));
    }

    // The tooltip of every fetched candle, in the language shown; a change of language or of the
    // formatting locale hands the chart new ones.
    void chartDataCarriesTheTooltipsInTheCurrentLanguage() {
        auto controller = opened();
        QTRY_VERIFY(!controller->isLoading());
        BarChartData data = controller->chartData();
        QCOMPARE(data.textDirection, Qt::LeftToRight);
        QCOMPARE(data.tooltips.size(), 3);
        QCOMPARE(
            data.tooltips.at(0),
            (QStringList{isolated(u"10:00"_s), u"Open: "_s + isolated(u"1.0800"_s),
                         u"High: "_s + isolated(u"1.0815"_s), u"Low: "_s + isolated(u"1.0790"_s),
                         u"Close: "_s + isolated(u"1.0810"_s)}));

        QSignalSpy changed(controller.get(), &CurrencyBoardChartPageController::chartDataChanged);
        L10n::instance().setLanguage(u"fa"_s);
        QVERIFY(!changed.isEmpty());
        const qsizetype afterLanguage = changed.size();
        setDefaultFormattingLocale(u"fa"_s);
        QVERIFY(changed.size() > afterLanguage);
        data = controller->chartData();
        QCOMPARE(data.textDirection, Qt::RightToLeft);
        QCOMPARE(data.tooltips.at(2).at(0), isolated(u"۱۲:۰۰"_s));
        QCOMPARE(data.tooltips.at(2).at(2), u"سقف: "_s + isolated(u"۱٫۰۸۶۱"_s));
    }

    void aSeriesWithoutValuesIsEmptyButStartsTheTimer() {
        m_finance->answer(seriesPath, 200, R"({"status":"ok"})");
        auto controller = opened();
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(controller->candleCount(), 0);
        QCOMPARE(controller->errorText(), QString());
        QCOMPARE(controller->lastClose(), 0.0);
        QVERIFY(controller->autoRefreshActive());
    }

    void failuresShowNoDataInTheCurrentLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::addRow("error status")
            << u"en"_s << 500 << QByteArray(R"({"error":{"message":"down"}})") << u"No Data"_s;
        QTest::addRow("Persian") << u"fa"_s << 503 << QByteArray("{}") << u"بدون اطلاعات"_s;
        // A candle that cannot be read ends like any failure, spinner stopped.
        QTest::addRow("unreadable candle")
            << u"de"_s << 200 << QByteArray(R"({"values":[{"datetime":"yesterday"}]})")
            << u"Keine Daten"_s;
    }
    void failuresShowNoDataInTheCurrentLanguage() {
        QFETCH(QString, language);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        L10n::instance().setLanguage(language);
        m_finance->answer(seriesPath, status, body);

        auto controller = opened();
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(controller->errorText(), text);
        QCOMPARE(controller->candleCount(), 0);
        QCOMPARE(controller->highestHigh(), 0.0);
        // A failure of the very first fetch leaves no timer: only a tap fetches again.
        QVERIFY(!controller->autoRefreshActive());
    }

    void aLaterFailureClearsTheChartAndKeepsTheTimer() {
        auto controller = opened(150ms);
        QTRY_COMPARE(controller->candleCount(), 3);
        const int before = m_finance->hits.value(seriesPath);

        m_finance->answer(seriesPath, 500, R"({"error":{"message":"down"}})");
        QTRY_COMPARE(controller->errorText(), u"No Data"_s);
        QCOMPARE(controller->candleCount(), 0);
        QCOMPARE(controller->lastClose(), 0.0);
        QCOMPARE(controller->lowestLow(), 0.0);
        QVERIFY(controller->autoRefreshActive());

        // The timer still ticks; the next success clears the error and refills the chart.
        m_finance->answer(seriesPath, 200, series);
        QTRY_COMPARE(controller->candleCount(), 3);
        QCOMPARE(controller->errorText(), QString());
        QVERIFY(m_finance->hits.value(seriesPath) >= before + 2);
    }

    // While "No Data" stands after a failed refresh, the age line says that the last try failed
    // and when, not the time of the candles that are gone; the next answer brings it back.
    void theAgeLineSaysWhenARefreshFailed_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("updated");
        QTest::addColumn<QString>("failed");
        QTest::addColumn<QString>("updatedAgain");

        QTest::addRow("English") << u"en"_s << u"Updated 14:36"_s << u"Last try failed at 14:38"_s
                                 << u"Updated 14:39"_s;
        QTest::addRow("Persian") << u"fa"_s << u"آخرین به‌روزرسانی ۱۴:۳۶"_s
                                 << u"تلاش آخر در ۱۴:۳۸ ناموفق بود"_s
                                 << u"آخرین به‌روزرسانی ۱۴:۳۹"_s;
        QTest::addRow("German") << u"de"_s << u"Stand: 14:36"_s
                                << u"Letzter Versuch um 14:38 fehlgeschlagen"_s
                                << u"Stand: 14:39"_s;
    }

    void theAgeLineSaysWhenARefreshFailed() {
        QFETCH(QString, language);
        QFETCH(QString, updated);
        QFETCH(QString, failed);
        QFETCH(QString, updatedAgain);
        L10n::instance().setLanguage(language);
        setDefaultFormattingLocale(language);
        auto controller = opened();
        const PriceAge* age = controller->priceAge();
        QTRY_COMPARE(controller->candleCount(), 3);
        QCOMPARE(plainAgeText(age->text()), updated);

        m_finance->answer(seriesPath, 500, R"({"error":{"message":"down"}})");
        m_now = m_now.addSecs(120);
        QCoro::waitFor(controller->fetchCandles());
        QCOMPARE(controller->errorText(), L10n::instance().noData());
        QCOMPARE(plainAgeText(age->text()), failed);
        QVERIFY(age->isOld());

        m_finance->answer(seriesPath, 200, series);
        m_now = m_now.addSecs(60);
        QCoro::waitFor(controller->fetchCandles());
        QCOMPARE(controller->candleCount(), 3);
        QCOMPARE(plainAgeText(age->text()), updatedAgain);
        QVERIFY(!age->isOld());
        L10n::instance().setLanguage(u"en"_s);
        setDefaultFormattingLocale(u"en"_s);
    }

    void everyFetchShowsTheSpinnerAndKeepsTheOldCandles() {
        auto controller = opened();
        QTRY_COMPARE(controller->candleCount(), 3);
        auto slow = LoopbackServer::json(200, R"({"values":[]})");
        slow.delay = 200ms;
        m_finance->answers.insert(seriesPath, slow);

        QSignalSpy loading(controller.get(), &CurrencyBoardChartPageController::isLoadingChanged);
        controller->refetch();
        QVERIFY(controller->isLoading());
        QCOMPARE(controller->candleCount(), 3); // still on show while the fetch runs
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(loading.size(), 2);
        QCOMPARE(controller->candleCount(), 0);
    }

    void aResultAfterCloseIsDiscarded() {
        auto slow = LoopbackServer::json(200, series);
        slow.delay = 300ms;
        m_finance->answers.insert(seriesPath, slow);
        auto controller = opened(100ms);
        QSignalSpy candles(controller.get(), &CurrencyBoardChartPageController::candlesChanged);
        controller->onClose();
        QTRY_COMPARE(m_finance->hits.value(seriesPath), 1);
        QTest::qWait(500); // the answer has come and gone
        QCOMPARE(candles.size(), 0);
        QVERIFY(!controller->autoRefreshActive());
        QCOMPARE(m_finance->hits.value(seriesPath), 1);
    }

    void aControllerGoneBeforeItsResultIsSafe() {
        auto slow = LoopbackServer::json(200, series);
        slow.delay = 200ms;
        m_finance->answers.insert(seriesPath, slow);
        auto controller = opened();
        controller.reset();
        QTest::qWait(400); // under ASan, a touch of the freed controller would fail here
        QCOMPARE(m_finance->hits.value(seriesPath), 1);
    }

    void missingOrWrongArgumentsFailTheHook() {
        auto controller = makeController();
        m_navigator->toNamed(
            u"/currency_board_chart_page"_s,
            {{u"currency_board_data"_s, QVariant::fromValue(CurrenciesBoardResponse())},
             {u"time_series_request"_s, u"EUR/USD"_s}});
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, controller->onReady());
        QCOMPARE(m_finance->hits.value(seriesPath), 0);
    }
};

QTEST_GUILESS_MAIN(TestCurrencyBoardChartPageController)

#include "tst_currency_board_chart_page_controller.moc"
