// The detail and chart pages as a user reaches them: Zolvek started as main() starts it
// (AppStartup), against zolvek-demo-service over real HTTP. A non-registered row of the board
// opens its chart, which fills with the service's hourly candles; a registered row opens
// its detail page, whose first share button puts that quote's report on the clipboard. With a
// price history seeded by the test, the chart's range switch, worked by keyboard, shows the
// recorded candles in the display currency, and "25 h" the service's again.

#include "data/history/price_history_database.h"
#include "data/history/price_history_store.h"
#include "demo_service_process.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_chart_page_controller.h"
#include "presentation/controllers/currency_board_detail_page_controller.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/widgets/chart/candlestick_chart.h"
#include "startup/app_startup.h"
#include "utils/formatters.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray token = "e2e-detail-chart-token";
constexpr int pageTimeoutMs = 15'000;

// The first visible item of that object name in the item tree below root. The tree of items,
// not of objects: a repeater's entries have no object parent.
QQuickItem* visibleItem(QQuickItem* root, const QString& name) {
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = visibleItem(child, name))
            return found;
    }
    return nullptr;
}

// Of the visible items of that object name below root, the one highest on screen.
QQuickItem* topmostVisibleItem(QQuickItem* root, const QString& name) {
    QQuickItem* topmost = nullptr;
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible())
            continue;
        QQuickItem* found = child->objectName() == name ? child : topmostVisibleItem(child, name);
        if (found &&
            (!topmost || found->mapToScene(QPointF()).y() < topmost->mapToScene(QPointF()).y()))
            topmost = found;
    }
    return topmost;
}

QQuickItem* visibleItem(QQuickWindow* window, const QString& name) {
    return visibleItem(window->contentItem(), name);
}

} // namespace

class TestDetailAndChartEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void aPlainRowOpensItsChartWithCandles();
    void aRegisteredRowOpensItsDetailAndSharesAQuote();
    void theRangeSwitchShowsTheSeededHistoryByKeyboard();

private:
    [[nodiscard]] CurrencyBoardPageController* board();
    [[nodiscard]] int displayedIndexOf(const QString& symbol);

    // The history written before the start: per day, when, the Toman price of XAU and the
    // dollar's rate (none: the answer lacks it).
    struct Seeded {
        QDateTime at;
        double toman;
        std::optional<double> dollar;
    };
    QList<Seeded> m_seeded;

    QTemporaryDir m_home;
    std::unique_ptr<DemoServiceProcess> m_service;
    std::unique_ptr<AppStartup> m_startup;
    QQuickWindow* m_window = nullptr;
};

void TestDetailAndChartEndToEnd::initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(u"config"_s).toLocal8Bit());
    qunsetenv("XDG_DOCUMENTS_DIR");
    qputenv("XDG_DATA_HOME", m_home.filePath(u"data"_s).toLocal8Bit());

    // Four days of the gold ounce in the history (the one four days ago without the dollar's
    // rate), through the store's own code, before the program opens it.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_seeded = {{now.addDays(-4), 170'000'000, std::nullopt},
                {now.addDays(-3), 180'000'000, 80'000},
                {now.addDays(-2), 185'000'000, 81'000},
                {now.addDays(-1), 190'000'000, 82'000}};
    {
        PriceHistoryDatabase history({.path = PriceHistoryStore::defaultPath()});
        QCOMPARE(history.open(now), HistoryProblem::none);
        for (const Seeded& seeded : std::as_const(m_seeded)) {
            HistoryAnswer answer{.receivedAt = seeded.at,
                                 .quotes = {{.symbol = u"XAU"_s,
                                             .title = u"Gold ounce"_s,
                                             .price = seeded.toman,
                                             .buy = std::nullopt,
                                             .sell = std::nullopt}},
                                 .rates = {}};
            answer.rates.setRate(CurrencyConvertorType::toman, 1);
            answer.rates.setRate(CurrencyConvertorType::dollar, seeded.dollar);
            QCOMPARE(history.record(answer), PriceHistoryDatabase::WriteResult::written);
        }
    }

    QStringList arguments = DemoServiceProcess::deterministicArguments();
    arguments << u"--token"_s << QString::fromLatin1(token) << u"--quiet"_s;
    m_service = std::make_unique<DemoServiceProcess>(arguments);
    QString error;
    QVERIFY2(m_service->start(&error), qPrintable(error));
    qputenv("ZOLVEK_API_BASE_URL", m_service->baseUrl().toString().toLocal8Bit());
    qputenv("ZOLVEK_API_TOKEN", token);

    // As main() starts the program.
    m_startup = std::make_unique<AppStartup>(RunOptions{});
    QVERIFY2(m_startup->start(&error), qPrintable(error));
    m_window = m_startup->window();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    // The splash gives way to the board, which fills from the service.
    QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance().currentRoute(), u"/currency_board_page"_s,
                              pageTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(board() && !board()->displayCurrencies().isEmpty(), pageTimeoutMs);
}

void TestDetailAndChartEndToEnd::cleanupTestCase() {
    m_startup.reset();
}

CurrencyBoardPageController* TestDetailAndChartEndToEnd::board() {
    return ControllerRegistry::instance().find<CurrencyBoardPageController>();
}

int TestDetailAndChartEndToEnd::displayedIndexOf(const QString& symbol) {
    const auto& rows = board()->displayCurrencies();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).symbol() == symbol)
            return i;
    }
    return -1;
}

void TestDetailAndChartEndToEnd::aPlainRowOpensItsChartWithCandles() {
    // The gold ounce is not a registered row: the user ticks it, then taps it.
    board()->saveCurrencySelection({u"EUR"_s, u"XAU"_s});
    QTRY_VERIFY(displayedIndexOf(u"XAU"_s) >= 0);
    board()->openRow(displayedIndexOf(u"XAU"_s));
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_chart_page"_s);

    // The chart shows once the candles are in, one group per hour of the day asked for.
    QQuickItem* chartItem = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((chartItem = visibleItem(m_window, u"chart"_s)) != nullptr,
                             pageTimeoutMs);
    auto* chart = qobject_cast<CandlestickChart*>(chartItem);
    QVERIFY(chart);
    QCOMPARE(chart->chartData().groupCount(), 25);
    QVERIFY(chart->width() > 400);
    auto* controller = ControllerRegistry::instance().find<CurrencyBoardChartPageController>();
    QVERIFY(controller);
    QCOMPARE(controller->timeSeriesRequest().symbol(), std::optional<QString>(u"XAU/USD"_s));
    QVERIFY(controller->lowestLow() > 0);
    QVERIFY(controller->lowestLow() <= controller->lastClose());
    QVERIFY(controller->lastClose() <= controller->highestHigh());

    // The pointer over the last candle shows its prices, each number whole, inside the plot.
    const int last = chart->chartData().groupCount() - 1;
    const QPointF overLast(chart->xForGroup(last), chart->plotArea().center().y());
    QTest::mouseMove(m_window, chart->mapToScene(overLast).toPoint());
    QTRY_COMPARE(chart->highlightedGroup(), last);
    const TimeSeriesValues& candle = controller->candles().at(last);
    const QString tooltip = chart->tooltipText();
    for (const auto& [label, value] :
         {std::pair{u"Open: "_s, candle.open()}, std::pair{u"High: "_s, candle.high()},
          std::pair{u"Low: "_s, candle.low()}, std::pair{u"Close: "_s, candle.close()}}) {
        const QString line = label + QChar(0x2066) + formatPrice(value, false) + QChar(0x2069);
        QVERIFY2(tooltip.split(u'\n').contains(line), qPrintable(tooltip));
    }
    QVERIFY(chart->plotArea().contains(chart->tooltipRect()));

    // The header shows the summary at four decimals; the spinner and the error are gone.
    QQuickItem* lastClose = visibleItem(m_window, u"lastClose"_s);
    QVERIFY(lastClose);
    QCOMPARE(lastClose->property("text").toString(),
             QLocale(u"en_US"_s).toString(controller->lastClose(), 'f', 4));
    QVERIFY(!visibleItem(m_window, u"loadingIndicator"_s));
    QVERIFY(!visibleItem(m_window, u"errorText"_s));

    // Back to the board: the chart's controller is closed with its route.
    Navigator::instance().back();
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    QTRY_VERIFY(!ControllerRegistry::instance().isCreated<CurrencyBoardChartPageController>());
}

void TestDetailAndChartEndToEnd::aRegisteredRowOpensItsDetailAndSharesAQuote() {
    QTRY_VERIFY(displayedIndexOf(u"EUR"_s) >= 0);
    board()->openRow(displayedIndexOf(u"EUR"_s));
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_detail_page"_s);
    auto* controller = ControllerRegistry::instance().find<CurrencyBoardDetailPageController>();
    QVERIFY(controller);
    QTRY_COMPARE(controller->currencyBoardData().symbol(), std::optional<QString>(u"EUR"_s));
    const auto cashs = controller->currencyBoardData().cashs();
    QVERIFY(cashs && !cashs->isEmpty());
    const Cashs quote = cashs->constFirst();

    // Not while the page still slides in: the button would move under the pointer.
    QQuickItem* routeView = visibleItem(m_window, u"routeView"_s);
    QVERIFY(routeView);
    QTRY_VERIFY(!routeView->property("busy").toBool());
    QGuiApplication::clipboard()->clear();
    // The first share button on screen, the topmost, is that of the first cash quote (the item
    // tree does not promise the entries' order). The page settles over a few frames after its
    // transition (pictures, text metrics): click once that button stands still between looks.
    QQuickItem* share = nullptr;
    QPointF centre(-1, -1);
    QTRY_VERIFY([&] {
        QQuickItem* topmost = topmostVisibleItem(m_window->contentItem(), u"shareButton"_s);
        if (!topmost)
            return false;
        const QPointF now =
            topmost->mapToScene(QPointF(topmost->width() / 2, topmost->height() / 2));
        const bool still = topmost == share && now == centre;
        share = topmost;
        centre = now;
        return still;
    }());
    QTest::mouseClick(m_window, Qt::LeftButton, {}, centre.toPoint());

    QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(lines.size(), 6); // five lines, each ended by a line feed
    QCOMPARE(lines.at(0), u"📊 Euro "_s + quote.title().value_or(QString()));
    QCOMPARE(lines.at(1), QString(29, u'-'));
    QVERIFY(lines.at(2).startsWith(u"💵 Price: "_s));
    QCOMPARE(lines.at(2).mid(10).toDouble(), quote.price().value_or(0));
    QVERIFY(lines.at(3).startsWith(u"📉 Price Low: "_s));
    QCOMPARE(lines.at(3).section(u' ', 3).toDouble(), quote.sellPrice().value_or(0));
    QVERIFY(lines.at(4).startsWith(u"📈 Price High: "_s));
    QCOMPARE(lines.at(4).section(u' ', 3).toDouble(), quote.buyPrice().value_or(0));
    QCOMPARE(lines.at(5), QString());

    // The page says so in a short notice.
    QTRY_VERIFY(visibleItem(m_window, u"shareNotice"_s));
}

void TestDetailAndChartEndToEnd::theRangeSwitchShowsTheSeededHistoryByKeyboard() {
    // From the board, where the case before has left its detail page.
    if (Navigator::instance().currentRoute() != u"/currency_board_page"_s)
        Navigator::instance().back();
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    board()->saveCurrencySelection({u"EUR"_s, u"XAU"_s});
    QTRY_VERIFY(displayedIndexOf(u"XAU"_s) >= 0);
    board()->openRow(displayedIndexOf(u"XAU"_s));
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_chart_page"_s);
    auto* controller = ControllerRegistry::instance().find<CurrencyBoardChartPageController>();
    QVERIFY(controller);
    QTRY_VERIFY_WITH_TIMEOUT(!controller->isLoading() && controller->candleCount() == 25,
                             pageTimeoutMs);
    const QList<TimeSeriesValues> serviceCandles = controller->candles();
    QQuickItem* unitLine = visibleItem(m_window, u"unitLine"_s);
    QVERIFY(unitLine);
    QCOMPARE(unitLine->property("text").toString(), u"in Dollar"_s);

    // The page opens on the chart; the switch is the stop before it. Right twice: "30 d".
    QTRY_COMPARE(m_window->activeFocusItem()->objectName(), u"chartCard"_s);
    QTest::keyClick(m_window, Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_COMPARE(m_window->activeFocusItem()->objectName(), u"rangeChoice"_s);
    QCOMPARE(m_window->activeFocusItem()->property("isCurrent").toBool(), true);
    QTest::keyClick(m_window, Qt::Key_Right);
    QTest::keyClick(m_window, Qt::Key_Right);
    QCOMPARE(controller->range(), ChartRange::days30);
    // The chosen choice holds the focus, so that a screen reader speaks it.
    QCOMPARE(m_window->activeFocusItem()->objectName(), u"rangeChoice"_s);
    QCOMPARE(m_window->activeFocusItem()->property("isCurrent").toBool(), true);

    // The recorded days in dollars, each at the dollar's rate of its day; the day without a
    // rate is left out. The program's own answers of today may follow them.
    PriceHistoryChart* history = controller->history();
    QTRY_VERIFY_WITH_TIMEOUT(history->isLoaded() && history->candleCount() >= 3, pageTimeoutMs);
    const QList<TimeSeriesValues> candles = history->candles();
    QVERIFY2(candles.size() <= 4, qPrintable(QString::number(candles.size())));
    for (int i = 0; i < 3; ++i) {
        const Seeded& seeded = m_seeded.at(i + 1);
        QCOMPARE(candles.at(i).close(), seeded.toman / *seeded.dollar);
        QCOMPARE(candles.at(i).datetime().toUTC().date(), seeded.at.date());
    }
    CandlestickChart* chart = nullptr;
    QTRY_VERIFY((chart = qobject_cast<CandlestickChart*>(visibleItem(m_window, u"chart"_s))) &&
                chart->chartData().groupCount() == candles.size());
    QCOMPARE(chart->chartData().bottomLabels.constFirst(),
             m_seeded.at(1).at.date().toString(u"MM-dd"_s));
    QCOMPARE(unitLine->property("text").toString(), u"in Dollar"_s);
    QQuickItem* lastClose = visibleItem(m_window, u"lastClose"_s);
    QVERIFY(lastClose);
    QCOMPARE(lastClose->property("text").toString(),
             QLocale(u"en_US"_s).toString(candles.constLast().close(), 'f', 4));

    // Home: back on "25 h", the service's candles again.
    QTest::keyClick(m_window, Qt::Key_Home);
    QCOMPARE(controller->range(), ChartRange::hours25);
    QTRY_VERIFY_WITH_TIMEOUT(!controller->isLoading() && controller->candleCount() == 25,
                             pageTimeoutMs);
    QTRY_COMPARE(chart->chartData().groupCount(), 25);
    QCOMPARE(controller->candles().constFirst().datetime(), serviceCandles.constFirst().datetime());

    Navigator::instance().back();
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
}

QTEST_MAIN(TestDetailAndChartEndToEnd)

#include "tst_detail_and_chart_e2e.moc"
