#include "finance_fixture.h"

#include "data/alerts/alert_book.h"
#include "data/alerts/alert_rule_store.h"
#include "data/history/price_history_database.h"
#include "data/history/price_history_store.h"
#include "data/model/time_series.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "l10n/l10n.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/alert_chart_lines.h"
#include "presentation/controllers/currency_board_chart_page_controller.h"
#include "support/age_line_text.h"
#include "support/candles.h"
#include "utils/formatters.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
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

// The rates of one recorded answer: a dollar at `dollar` Toman, a euro at 1.1 dollars; without
// the euro's rate when `withEuro` is false.
DisplayRates ratesAt(double dollar, bool withEuro = true) {
    DisplayRates rates;
    rates.setRate(CurrencyConvertorType::toman, 1);
    rates.setRate(CurrencyConvertorType::dollar, dollar);
    rates.setRate(CurrencyConvertorType::tether, dollar);
    rates.setRate(CurrencyConvertorType::aed, dollar / 3.67);
    if (withEuro)
        rates.setRate(CurrencyConvertorType::euro, dollar * 1.1);
    return rates;
}

// A recorded answer of the row EUR, priced in Toman.
HistoryAnswer euroAnswer(const QDateTime& at, double toman, const DisplayRates& rates) {
    return {.receivedAt = at.toUTC(),
            .quotes = {{.symbol = u"EUR"_s,
                        .title = u"Euro"_s,
                        .price = toman,
                        .buy = std::nullopt,
                        .sell = std::nullopt}},
            .rates = rates};
}

// A rule above or below a line, in a unit; not paused, made at noon.
AlertRule lineRule(const QString& id, const QString& symbol, AlertKind kind, double line,
                   CurrencyConvertorType unit, PriceField field = PriceField::price) {
    AlertRule rule;
    rule.id = id;
    rule.symbol = symbol;
    rule.kind = kind;
    rule.field = field;
    rule.unit = unit;
    rule.line = line;
    rule.createdAt = QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);
    return rule;
}

QList<double> lineValues(const BarChartData& data) {
    QList<double> values;
    for (const ChartLine& line : data.lines)
        values.append(line.value);
    return values;
}

QStringList lineLabels(const QList<ChartLine>& lines) {
    QStringList labels;
    for (const ChartLine& line : lines)
        labels.append(line.label);
    return labels;
}

} // namespace

class TestCurrencyBoardChartPageController : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FinanceFixture> m_finance;
    std::unique_ptr<ControllerRegistry> m_controllers;
    std::unique_ptr<Navigator> m_navigator;
    QDateTime m_now;
    // The price history of the test's own XDG_DATA_HOME, and the board's display currency.
    std::unique_ptr<QTemporaryDir> m_data;
    std::shared_ptr<PriceHistoryStore> m_history;
    CurrencyConvertorType m_currency = CurrencyConvertorType::euro;
    // The price alerts the controllers made here draw; none unless a case makes them.
    std::shared_ptr<AlertBook> m_alerts;

    // In the test's own folder: the fixture's test mode of QStandardPaths passes XDG_DATA_HOME by.
    [[nodiscard]] QString historyPath() const {
        return m_data->filePath(u"Zolvek/history.sqlite"_s);
    }

    // Writes these answers into the history file through the store's own code.
    void seed(const QList<HistoryAnswer>& answers) {
        PriceHistoryDatabase db({.path = historyPath()});
        QCOMPARE(db.open(m_now.toUTC()), HistoryProblem::none);
        for (const HistoryAnswer& answer : answers)
            QCOMPARE(db.record(answer), PriceHistoryDatabase::WriteResult::written);
    }

    // A controller on the chart route of "EUR" that reads the history, showing `range`.
    [[nodiscard]] std::unique_ptr<CurrencyBoardChartPageController>
    openedOnHistory(ChartRange range, std::chrono::milliseconds period = 60s) {
        m_history =
            std::make_shared<PriceHistoryStore>(PriceHistoryStore::Options{.path = historyPath()});
        const CurrenciesBoardResponse row({.title = u"Euro"_s, .symbol = u"EUR"_s});
        const TimeSeriesRequest request(
            {.symbol = u"EUR/USD"_s, .interval = u"1h"_s, .range = u"25"_s});
        m_navigator->toNamed(u"/currency_board_chart_page"_s,
                             {{u"currency_board_data"_s, QVariant::fromValue(row)},
                              {u"time_series_request"_s, QVariant::fromValue(request)}});
        auto controller = std::make_unique<CurrencyBoardChartPageController>(
            CurrencyBoardChartPageController::Dependencies{
                .fetchTimeSeriesUseCase = m_finance->registry.get<FetchTimeSeriesUseCase>(),
                .navigator = m_navigator.get(),
                .refreshPeriod = period,
                .clock = [this] { return m_now; },
                .priceHistory = m_history,
                .displayCurrency = [this] { return m_currency; },
                .alerts = m_alerts,
            });
        controller->onReady();
        controller->setRange(range);
        return controller;
    }

    [[nodiscard]] std::unique_ptr<CurrencyBoardChartPageController>
    makeController(std::chrono::milliseconds period = 60s) {
        return std::make_unique<CurrencyBoardChartPageController>(
            CurrencyBoardChartPageController::Dependencies{
                .fetchTimeSeriesUseCase = m_finance->registry.get<FetchTimeSeriesUseCase>(),
                .navigator = m_navigator.get(),
                .refreshPeriod = period,
                .clock = [this] { return m_now; },
                .alerts = m_alerts,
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
        m_data = std::make_unique<QTemporaryDir>();
        QVERIFY(m_data->isValid());
        // Never the user's data.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
        QVERIFY(QDir(m_data->path()).mkpath(u"Zolvek"_s));
        m_currency = CurrencyConvertorType::euro;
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

    void cleanup() {
        m_history.reset();
        m_alerts.reset();
    }

    // The line rules of the chart's row in the chart's unit are dashed lines, and the value range
    // takes each of them in beyond its own padding of the candles; rules in another unit, of
    // another row, paused, or measuring a move draw nothing. The candles span 90 to 110 on an
    // axis in dollars, as the service's 25 hours are.
    void alertLinesWidenTheRange_data() {
        QTest::addColumn<QList<AlertRule>>("rules");
        QTest::addColumn<double>("minY");
        QTest::addColumn<double>("maxY");
        QTest::addColumn<QStringList>("labels");

        const auto dollar = CurrencyConvertorType::dollar;
        const auto rule = [](AlertKind kind, double line, CurrencyConvertorType unit) {
            return lineRule(u"r"_s, u"EUR"_s, kind, line, unit);
        };
        // Padded by 2 % of the height: 89.6 to 110.4 without lines.
        QTest::addRow("no rules") << QList<AlertRule>{} << 89.6 << 110.4 << QStringList{};
        QTest::addRow("a line above the highs widens the top")
            << QList{rule(AlertKind::above, 130, dollar)} << 89.2 << 130.8
            << QStringList{u"130.0000"_s};
        QTest::addRow("one below the lows widens the bottom")
            << QList{rule(AlertKind::below, 50, dollar)} << 48.8 << 111.2
            << QStringList{u"50.0000"_s};
        QTest::addRow("one inside changes nothing") << QList{rule(AlertKind::above, 100.5, dollar)}
                                                    << 89.6 << 110.4 << QStringList{u"100.5000"_s};
        QTest::addRow("one each side")
            << QList{rule(AlertKind::above, 130, dollar), rule(AlertKind::below, 70, dollar)}
            << 68.8 << 131.2 << QStringList{u"130.0000"_s, u"70.0000"_s};
        QTest::addRow("a rule in another unit is not drawn")
            << QList{rule(AlertKind::above, 130, CurrencyConvertorType::toman),
                     rule(AlertKind::below, 50, CurrencyConvertorType::euro)}
            << 89.6 << 110.4 << QStringList{};
        AlertRule paused = rule(AlertKind::above, 130, dollar);
        paused.paused = true;
        QTest::addRow("a paused rule is not drawn")
            << QList{paused} << 89.6 << 110.4 << QStringList{};
        QTest::addRow("another row's rule is not drawn")
            << QList{lineRule(u"r"_s, u"GBP"_s, AlertKind::above, 130, dollar)} << 89.6 << 110.4
            << QStringList{};
        AlertRule move = rule(AlertKind::move, 0, dollar);
        move.percent = 2;
        QTest::addRow("a move rule has no line") << QList{move} << 89.6 << 110.4 << QStringList{};
        // The candles are of the price, but a line is a line.
        QTest::addRow("a rule watching the sell price is drawn")
            << QList{lineRule(u"r"_s, u"EUR"_s, AlertKind::below, 60, dollar, PriceField::sell)}
            << 59.0 << 111.0 << QStringList{u"60.0000"_s};
    }
    void alertLinesWidenTheRange() {
        QFETCH(QList<AlertRule>, rules);
        QFETCH(double, minY);
        QFETCH(double, maxY);
        QFETCH(QStringList, labels);
        QList<TimeSeriesValues> candles;
        for (int hour = 0; hour < 25; ++hour) {
            candles.append(candle(u"2025-07-03T%1:00:00"_s.arg(hour % 24, 2, 10, QChar(u'0')), 100,
                                  110, 90, 105));
        }
        const QList<ChartLine> lines =
            AlertChartLines::of(rules, u"EUR"_s, CurrencyConvertorType::dollar);
        const BarChartData data =
            CurrencyBoardChartPageController::chartDataFor(candles, 110, 90, 2, 14, false, lines);
        QCOMPARE(data.minY, minY);
        QCOMPARE(data.maxY, maxY);
        QCOMPARE(data.step, CurrencyBoardChartPageController::niceInterval(minY, maxY));
        QCOMPARE(lineLabels(data.lines), labels);
        for (const double value : lineValues(data))
            QVERIFY(data.minY < value && value < data.maxY);
        // Without candles there is nothing to draw a line against.
        const BarChartData empty =
            CurrencyBoardChartPageController::chartDataFor({}, 0, 0, 2, 14, false, lines);
        QCOMPARE(empty.lineCount(), 0);
        QCOMPARE(empty.maxY, 0.0);
    }

    // Amounts in Toman are whole numbers on the board, and so on a line's tag; Persian digits in
    // Persian.
    void alertLineLabelsAreWrittenAsTheBoardWritesTheUnit() {
        const QList<AlertRule> rules{
            lineRule(u"a"_s, u"USD"_s, AlertKind::above, 90000, CurrencyConvertorType::toman),
            lineRule(u"b"_s, u"USD"_s, AlertKind::below, 1.085, CurrencyConvertorType::euro)};
        QCOMPARE(lineLabels(
                     {.lines = AlertChartLines::of(rules, u"USD"_s, CurrencyConvertorType::toman)}),
                 QStringList{u"90,000"_s});
        setDefaultFormattingLocale(u"fa"_s);
        QCOMPARE(lineLabels(
                     {.lines = AlertChartLines::of(rules, u"USD"_s, CurrencyConvertorType::toman)}),
                 QStringList{u"۹۰٬۰۰۰"_s});
        QCOMPARE(lineLabels(
                     {.lines = AlertChartLines::of(rules, u"USD"_s, CurrencyConvertorType::euro)}),
                 QStringList{u"۱٫۰۸۵۰"_s});
        setDefaultFormattingLocale(u"en"_s);
    }

    // The chart page's controller against the loopback service, with rules in a real AlertBook
    // on an alerts.json of the test's own: the "25 h" chart draws the rules made in dollars, a
    // range of the history those in the display currency its candles were read in; a rule put,
    // paused or removed moves the lines at once.
    void alertLinesFollowTheRulesAndTheRange() {
        m_now = QDateTime(QDate(2026, 12, 16), QTime(14, 36, 5), Qt::UTC);
        m_currency = CurrencyConvertorType::euro;
        seed({euroAnswer(m_now.addSecs(-3 * 3600), 99000, ratesAt(90000)),
              euroAnswer(m_now.addSecs(-2 * 3600), 100100, ratesAt(91000))});
        const QString alertsPath = m_data->filePath(u"Zolvek/alerts.json"_s);
        {
            // The file as the program leaves it: a rule in dollars above the candles, one in euros
            // below them, and one of another row.
            const AlertRuleStore writer(alertsPath);
            QFile file(alertsPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(writer.encode({lineRule(u"usd-high"_s, u"EUR"_s, AlertKind::above, 1.2,
                                               CurrencyConvertorType::dollar),
                                      lineRule(u"eur-low"_s, u"EUR"_s, AlertKind::below, 0.8,
                                               CurrencyConvertorType::euro),
                                      lineRule(u"gbp"_s, u"GBP"_s, AlertKind::above, 1.5,
                                               CurrencyConvertorType::dollar)}));
        }
        m_alerts =
            std::make_shared<AlertBook>(std::make_unique<AlertRuleStore>(alertsPath), nullptr);
        QCOMPARE(m_alerts->load(m_now), AlertRuleStore::Problem::none);
        QCOMPARE(m_alerts->rules().size(), 3);

        auto controller = openedOnHistory(ChartRange::hours25);
        QTRY_COMPARE(controller->candleCount(), 3);
        BarChartData data = controller->chartData();
        QCOMPARE(lineValues(data), QList<double>{1.2});
        QCOMPARE(lineLabels(data.lines), QStringList{u"1.2000"_s});
        // The candles end at 1.0861; the line at 1.2 is inside the range all the same.
        QVERIFY(data.maxY > 1.2);
        QCOMPARE(data.maxY, 1.2 + (1.2 - 1.079) * 0.02);

        // A new rule in dollars below the candles: a second line, the bottom lower.
        QSignalSpy changed(controller.get(), &CurrencyBoardChartPageController::chartDataChanged);
        QVERIFY(QCoro::waitFor(m_alerts->put(lineRule(u"usd-low"_s, u"EUR"_s, AlertKind::below, 1.0,
                                                      CurrencyConvertorType::dollar))));
        QVERIFY(!changed.isEmpty());
        data = controller->chartData();
        QCOMPARE(lineValues(data), (QList<double>{1.2, 1.0}));
        QVERIFY(data.minY < 1.0);
        // It is in the file too, as the program will read it at its next start.
        QCOMPARE(AlertRuleStore(alertsPath).load(m_now).value.size(), 4);

        // Paused, it is drawn no more; removed, neither.
        changed.clear();
        QVERIFY(QCoro::waitFor(m_alerts->setPaused(u"usd-high"_s, true)));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(lineValues(controller->chartData()), QList<double>{1.0});
        QVERIFY(QCoro::waitFor(m_alerts->remove(u"usd-low"_s)));
        QCOMPARE(controller->chartData().lineCount(), 0);
        QCOMPARE(controller->chartData().maxY, 1.0861 + (1.0861 - 1.079) * 0.02);

        // "7 d" is in euros: the rule made in euros is its line, the dollar rules are not.
        controller->setRange(ChartRange::days7);
        PriceHistoryChart* history = controller->history();
        QTRY_VERIFY(history->isLoaded());
        QCOMPARE(history->candleCount(), 2);
        data = history->chartData();
        QCOMPARE(lineValues(data), QList<double>{0.8});
        QVERIFY(data.minY < 0.8);
        QSignalSpy historyChanged(history, &PriceHistoryChart::chartDataChanged);
        QVERIFY(QCoro::waitFor(m_alerts->setPaused(u"usd-high"_s, false)));
        QVERIFY(!historyChanged.isEmpty());
        QCOMPARE(lineValues(history->chartData()), QList<double>{0.8});

        // The display currency becomes the dollar: at the next read the candles are in dollars,
        // and the lines with them.
        m_currency = CurrencyConvertorType::dollar;
        controller->refetch();
        QTRY_COMPARE(history->currency(), CurrencyConvertorType::dollar);
        QCOMPARE(lineValues(history->chartData()), QList<double>{1.2});
    }

    // The longer ranges come from the history, each candle converted with the rates at its own
    // close; a candle whose rates lack the display currency's is left out, not shown in Toman.
    void historyRangesConvertEachCandleWithItsOwnRates_data() {
        QTest::addColumn<CurrencyConvertorType>("currency");
        QTest::addColumn<QList<double>>("closes");
        QTest::addColumn<QStringList>("hours");

        // Toman prices 99 000, 100 100 and 101 200 at dollars of 90 000, 91 000 and 92 000; the
        // last answer has no euro rate.
        QTest::addRow("euro") << CurrencyConvertorType::euro
                              << QList<double>{99000 / 99000.0, 100100 / 100100.0}
                              << QStringList{u"11"_s, u"12"_s};
        QTest::addRow("dollar") << CurrencyConvertorType::dollar
                                << QList<double>{99000 / 90000.0, 100100 / 91000.0,
                                                 101200 / 92000.0}
                                << QStringList{u"11"_s, u"12"_s, u"13"_s};
        QTest::addRow("toman") << CurrencyConvertorType::toman
                               << QList<double>{99000, 100100, 101200}
                               << QStringList{u"11"_s, u"12"_s, u"13"_s};
    }
    void historyRangesConvertEachCandleWithItsOwnRates() {
        QFETCH(CurrencyConvertorType, currency);
        QFETCH(QList<double>, closes);
        QFETCH(QStringList, hours);
        m_now = QDateTime(QDate(2026, 12, 16), QTime(14, 36, 5), Qt::UTC);
        m_currency = currency;
        seed({euroAnswer(m_now.addSecs(-3 * 3600), 99000, ratesAt(90000)),
              euroAnswer(m_now.addSecs(-2 * 3600), 100100, ratesAt(91000)),
              euroAnswer(m_now.addSecs(-3600), 101200, ratesAt(92000, false))});

        auto controller = openedOnHistory(ChartRange::days7);
        PriceHistoryChart* history = controller->history();
        QTRY_VERIFY(history->isLoaded());
        QCOMPARE(controller->range(), ChartRange::days7);
        QCOMPARE(history->candleCount(), closes.size());
        for (qsizetype i = 0; i < closes.size(); ++i) {
            const TimeSeriesValues& candle = history->candles().at(i);
            QCOMPARE(candle.close(), closes.at(i));
            QCOMPARE(candle.open(), closes.at(i));
            QCOMPARE(candle.datetime().toUTC().time().hour(), hours.at(i).toInt());
        }
        QCOMPARE(history->lastClose(), closes.constLast());
        QCOMPARE(history->highestHigh(), *std::max_element(closes.begin(), closes.end()));
        QCOMPARE(history->lowestLow(), *std::min_element(closes.begin(), closes.end()));
        QCOMPARE(history->currencyName(), CurrencyConvertorTypes::localizedName(
                                              currency, *L10n::instance().localizations()));

        // Dates under the candles and a date in their tooltips, in the locale's digits.
        BarChartData data = history->chartData();
        QCOMPARE(data.bottomLabels.constFirst(), u"12-16"_s);
        QCOMPARE(data.tooltips.constFirst().constFirst(),
                 isolated(u"2026-12-16 %1:00"_s.arg(hours.constFirst())));
        setDefaultFormattingLocale(u"fa"_s);
        data = history->chartData();
        QCOMPARE(data.bottomLabels.constFirst(), u"\u06F1\u06F2-\u06F1\u06F6"_s);

        // The service's range is left as it was: its candles against the dollar.
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(closesOf(controller->candles()), (QList<double>{1.081, 1.084, 1.085}));
    }

    // Daily candles over 30 days and a year: a day without records has no candle, and a range
    // with fewer than two candles has what it has (the page says so in words).
    void dailyRangesKeepGapsAndMayHaveTooFewCandles_data() {
        QTest::addColumn<ChartRange>("range");
        QTest::addColumn<int>("answers");
        QTest::addColumn<QStringList>("dates");

        QTest::addRow("30 d, two days apart")
            << ChartRange::days30 << 2 << QStringList{u"12-14"_s, u"12-16"_s};
        QTest::addRow("1 y, two days apart")
            << ChartRange::year1 << 2 << QStringList{u"12-14"_s, u"12-16"_s};
        QTest::addRow("30 d, one answer") << ChartRange::days30 << 1 << QStringList{u"12-16"_s};
        QTest::addRow("1 y, nothing recorded") << ChartRange::year1 << 0 << QStringList{};
    }
    void dailyRangesKeepGapsAndMayHaveTooFewCandles() {
        QFETCH(ChartRange, range);
        QFETCH(int, answers);
        QFETCH(QStringList, dates);
        m_now = QDateTime(QDate(2026, 12, 16), QTime(14, 36, 5), Qt::UTC);
        m_currency = CurrencyConvertorType::dollar;
        QList<HistoryAnswer> recorded{euroAnswer(m_now.addSecs(-3600), 100100, ratesAt(91000)),
                                      euroAnswer(m_now.addSecs(-40 * 3600), 99000, ratesAt(90000))};
        seed(recorded.mid(0, answers));

        auto controller = openedOnHistory(range);
        PriceHistoryChart* history = controller->history();
        QTRY_VERIFY(history->isLoaded());
        QStringList labels;
        for (const auto& candle : history->candles())
            labels.append(candle.datetime().toUTC().toString(u"MM-dd"_s));
        QCOMPARE(labels, dates);
        QCOMPARE(history->chartData().bottomLabels, dates);
        if (dates.isEmpty()) {
            QCOMPARE(history->lastClose(), 0.0);
            QCOMPARE(history->highestHigh(), 0.0);
        }
    }

    // F5 (refetch) reads the history again and asks the service for nothing; the refresh reads
    // it again on its own; back on "25 h" the service's candles are fetched again at once.
    void aRefreshReadsTheHistoryAgain() {
        m_now = QDateTime(QDate(2026, 12, 16), QTime(14, 36, 5), Qt::UTC);
        seed({euroAnswer(m_now.addSecs(-3 * 3600), 99000, ratesAt(90000))});
        auto controller = openedOnHistory(ChartRange::days7);
        PriceHistoryChart* history = controller->history();
        QTRY_VERIFY(history->isLoaded());
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(history->candleCount(), 1);
        QVERIFY(history->refreshActive());

        seed({euroAnswer(m_now.addSecs(-2 * 3600), 100100, ratesAt(91000))});
        controller->refetch();
        QTRY_COMPARE(history->candleCount(), 2);
        QCOMPARE(m_finance->hits.value(seriesPath), 1); // onReady's fetch only

        controller->setRange(ChartRange::hours25);
        QVERIFY(!history->refreshActive());
        QTRY_COMPARE(m_finance->hits.value(seriesPath), 2);
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(closesOf(controller->candles()), (QList<double>{1.081, 1.084, 1.085}));
        controller->onClose();
        controller.reset();

        // The refresh, on its own, with a short period.
        controller = openedOnHistory(ChartRange::days7, 300ms);
        history = controller->history();
        QTRY_COMPARE(history->candleCount(), 2);
        seed({euroAnswer(m_now.addSecs(-3600), 101200, ratesAt(92000))});
        QTRY_COMPARE(history->candleCount(), 3);
        controller->onClose();
        QVERIFY(!history->refreshActive());
    }

    // Without a history (none given, or a row never recorded) the ranges simply have no candles.
    void aRangeWithoutHistoryHasNoCandles() {
        auto controller = opened();
        controller->setRange(ChartRange::days30);
        QTRY_VERIFY(controller->history()->isLoaded());
        QCOMPARE(controller->history()->candleCount(), 0);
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
