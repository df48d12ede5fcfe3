#include "finance_fixture.h"
#include "support/age_line_text.h"

#include "data/history/price_history_store.h"
#include "data/local/last_known_board_store.h"
#include "data/model/time_series.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "l10n/l10n.h"
#include "platform/announcer.h"
#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/snack_bar.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "utils/formatters.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr auto boardPath = "/FinanceApi/Home/currencies";
constexpr auto groupsPath = "/FinanceApi/Home/currencies/fv3";
constexpr auto letterPath = "/LetterSystem/random";

// Rows out of order: "order" 3, missing, 1, a row without symbol, a Toman row.
constexpr auto board = R"([
  {"title":"Euro","symbol":"EUR","order":3,"price":60000,"buyPrice":1000000,"sellPrice":1050000,
   "isRegister":true,"cashs":[{"title":"Cash","price":1000000}]},
  {"title":"Toman","symbol":"TMN","price":1,"buyPrice":1,"sellPrice":1,"isRegister":true},
  {"title":"Gold","symbol":"XAU","order":1,"price":2500000},
  {"title":"Nameless","order":2,"price":7,"isRegister":true},
  {"title":"Dirham","symbol":"AED","order":5,"price":15000,"isRegister":false}
])";

constexpr auto groups = R"({
  "TMN":[{"title":"Toman","symbol":"TMN","price":1,"current":1,"buyPrice":1,"sellPrice":1,
          "isRegister":true,"cashGroupId":1,"subCash":false,"exFee":0}],
  "USD_IST":[{"title":"Dollar","symbol":"USD","price":50000,"current":50000,"buyPrice":50000,
              "sellPrice":50000,"isRegister":true,"cashGroupId":1,"subCash":false,"exFee":0}],
  "EMPTY":[]
})";

QStringList symbolsOf(const QList<CurrenciesBoardResponse>& rows) {
    QStringList symbols;
    for (const auto& row : rows)
        symbols.append(row.symbol().value_or(u"<none>"_s));
    return symbols;
}

// "EUR 1.2/20/21": a row's symbol with its price, buy price and sell price ("-" when missing).
QString pricesText(const QVariant& symbol, const QVariant& price, const QVariant& buyPrice,
                   const QVariant& sellPrice) {
    const auto number = [](const QVariant& value) {
        return value.isNull() ? u"-"_s : QString::number(value.toDouble(), 'g', 15);
    };
    return symbol.toString() + u' ' + number(price) + u'/' + number(buyPrice) + u'/' +
           number(sellPrice);
}

QString pricesOf(const CurrenciesBoardResponse& row) {
    const auto orNull = [](const std::optional<double>& value) {
        return value ? QVariant(*value) : QVariant();
    };
    return pricesText(row.symbol().value_or(QString()), orNull(row.price()), orNull(row.buyPrice()),
                      orNull(row.sellPrice()));
}

// The rows as a view reads them from the model.
QStringList shownRows(const CurrencyBoardListModel* model) {
    QStringList rows;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex index = model->index(i);
        rows.append(pricesText(index.data(CurrencyBoardListModel::SymbolRole),
                               index.data(CurrencyBoardListModel::PriceRole),
                               index.data(CurrencyBoardListModel::BuyPriceRole),
                               index.data(CurrencyBoardListModel::SellPriceRole)));
    }
    return rows;
}

// The day's change of every row shown, as a view reads it: "EUR 1.05", or "EUR -" for none.
QStringList dayChangesShown(const CurrencyBoardListModel* model) {
    QStringList rows;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex index = model->index(i);
        const QVariant change = index.data(CurrencyBoardListModel::DayChangeRole);
        const QString symbol = index.data(CurrencyBoardListModel::SymbolRole).toString();
        rows.append((symbol.isEmpty() ? u"<none>"_s : symbol) + u' ' +
                    (change.isNull() ? u"-"_s : QString::number(change.toDouble(), 'f', 2)));
    }
    return rows;
}

// One recorded answer for the history, as the board would have brought it: the Euro and the
// Toman rows in Toman, with the dollar's rate (none: no dollar group then).
struct SeededAnswer {
    qint64 secondsFromNow = 0;
    double euro = 0;
    std::optional<double> dollarRate;
};

} // namespace

Q_DECLARE_METATYPE(SeededAnswer)

class TestCurrencyBoardPageController : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FinanceFixture> m_finance;
    std::shared_ptr<QSettings> m_preferences;
    std::unique_ptr<AppLocale> m_appLocale;
    std::unique_ptr<ZolvekAppController> m_app;
    std::unique_ptr<ControllerRegistry> m_controllers;
    std::unique_ptr<Navigator> m_navigator;
    QVariantMap m_lastArguments;
    // The controller's clock, and where it keeps the last known board.
    QDateTime m_now;
    std::shared_ptr<LastKnownBoardStore> m_store;
    // Where the live answers are recorded, in the cases that record them.
    std::shared_ptr<PriceHistoryStore> m_history;
    int m_cases = 0;

    // A history of its own for the case, holding these answers, recorded through the store.
    void seedHistory(const QList<SeededAnswer>& answers) {
        m_history = std::make_shared<PriceHistoryStore>(PriceHistoryStore::Options{
            .path = m_dir.filePath(u"data%1/history.sqlite"_s.arg(m_cases))});
        for (const SeededAnswer& seeded : answers) {
            HistoryAnswer answer;
            answer.receivedAt = m_now.toUTC().addSecs(seeded.secondsFromNow);
            const auto quote = [](const QString& symbol, double price) {
                return HistoryQuote{.symbol = symbol,
                                    .title = symbol,
                                    .price = price,
                                    .buy = std::nullopt,
                                    .sell = std::nullopt};
            };
            answer.quotes = {quote(u"EUR"_s, seeded.euro), quote(u"TMN"_s, 1)};
            answer.rates.setRate(CurrencyConvertorType::toman, 1);
            answer.rates.setRate(CurrencyConvertorType::dollar, seeded.dollarRate);
            if (!QCoro::waitFor(m_history->record(answer)))
                qWarning("a seeded answer was not recorded");
        }
    }

    // Starts the controller and waits until the history has been read for its first board.
    [[nodiscard]] std::unique_ptr<CurrencyBoardPageController> startedWithDayChanges() {
        auto controller = makeController();
        QSignalSpy read(controller.get(), &CurrencyBoardPageController::dayChangesRead);
        controller->onReady();
        if (!read.wait(10000))
            qWarning("the history was not read");
        return controller;
    }

    [[nodiscard]] std::unique_ptr<CurrencyBoardPageController>
    makeController(std::chrono::milliseconds period = 60s) {
        return std::make_unique<CurrencyBoardPageController>(
            CurrencyBoardPageController::Dependencies{
                .fetchCurrenciesBoardUseCase =
                    m_finance->registry.get<FetchCurrenciesBoardUseCase>(),
                .fetchGroupIdCurrenciesUseCase =
                    m_finance->registry.get<FetchGroupIdCurrenciesUseCase>(),
                .fetchLetterUseCase = m_finance->registry.get<FetchLetterUseCase>(),
                .preferences = m_preferences,
                .appController = m_app.get(),
                .navigator = m_navigator.get(),
                .refreshPeriod = period,
                .lastKnownBoard = m_store,
                .priceHistory = m_history,
                .clock = [this] { return m_now; },
            });
    }

    [[nodiscard]] QByteArray keptFile() const {
        QFile file(m_store->path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Starts the controller and waits until its first board is on screen.
    [[nodiscard]] std::unique_ptr<CurrencyBoardPageController> started() {
        auto controller = makeController();
        controller->onReady();
        if (!QTest::qWaitFor([&] { return showsTheBoardConverted(*controller); }))
            qWarning("the board was not shown");
        return controller;
    }

    // A board has arrived, and the model shows its chosen rows in board order, each priced in
    // the display currency from the rate groups held.
    [[nodiscard]] bool showsTheBoardConverted(CurrencyBoardPageController& controller) const {
        if (controller.boardCurrencies().isEmpty())
            return false;
        const QString target = CurrencyConvertorTypes::symbol(m_app->selectedCurrency());
        QStringList expected;
        for (const auto& row : controller.boardCurrencies()) {
            if (row.symbol() && controller.savedSymbols().contains(*row.symbol()))
                expected.append(pricesOf(controller._convertCurrencyTo(row, target)));
        }
        return shownRows(controller.displayCurrenciesModel()) == expected;
    }

private Q_SLOTS:
    void initTestCase() {
        // Never the user's data.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(u"data"_s)));
    }

    void init() {
        m_finance = std::make_unique<FinanceFixture>();
        m_finance->answer(boardPath, 200, board);
        m_finance->answer(groupsPath, 200, groups);
        m_finance->answer(letterPath, 200, R"({"id":1,"name":"Hello"})");
        QFile::remove(m_dir.filePath(u"prefs.conf"_s));
        m_preferences =
            std::make_shared<QSettings>(m_dir.filePath(u"prefs.conf"_s), QSettings::IniFormat);
        m_appLocale = std::make_unique<AppLocale>();
        m_app = std::make_unique<ZolvekAppController>(
            m_preferences, m_finance->registry.get<FetchPrefLangUseCase>(), *m_appLocale);
        m_controllers = std::make_unique<ControllerRegistry>();
        m_navigator = std::make_unique<Navigator>(*m_controllers);
        const QUrl page(u"qrc:/test/Page.qml"_s);
        m_navigator->setRoutes({{u"/currency_board_page"_s, page, {}},
                                {u"/currency_board_detail_page"_s, page, {}},
                                {u"/currency_board_chart_page"_s, page, {}}});
        m_navigator->toNamed(u"/currency_board_page"_s);
        connect(m_navigator.get(), &Navigator::pushRequested, this,
                [this] { m_lastArguments = m_navigator->arguments(); });
        SnackBar::instance().finished();
        m_now = QDateTime(QDate(2026, 12, 16), QTime(14, 5, 30));
        // A file of its own for every case: a save of the case before may still be under way.
        m_store = std::make_shared<LastKnownBoardStore>(
            m_dir.filePath(u"cache%1/last_known_board.json"_s.arg(++m_cases)));
        m_history.reset();
    }

    void firstStartSelectsRegisteredRowsSortedByOrder() {
        auto controller = started();
        // Board order: missing (0), 1, 2, 3, 5.
        QCOMPARE(symbolsOf(controller->boardCurrencies()),
                 (QStringList{u"TMN"_s, u"XAU"_s, u"<none>"_s, u"EUR"_s, u"AED"_s}));
        // The default selection: registered rows in board order (a missing symbol as empty).
        QCOMPARE(controller->savedSymbols(), (QStringList{u"TMN"_s, QString(), u"EUR"_s}));
        QCOMPARE(m_preferences->value(u"saved_currencies"_s).toStringList(),
                 controller->savedSymbols());
        // Rows without a symbol are never shown.
        QCOMPARE(symbolsOf(controller->displayCurrencies()), (QStringList{u"TMN"_s, u"EUR"_s}));
        QVERIFY(!controller->isLoading());
        QTRY_COMPARE(controller->letter().name().value_or(QString()), u"Hello"_s);
        QVERIFY(controller->autoRefreshActive());
        // The empty group is skipped.
        QVERIFY(!controller->rateGroups().contains(u"EMPTY"));
    }

    void pricesAreConvertedFromTheReceivedOnes() {
        auto controller = started();
        // Dollar (the default): divided by 50 000; the Toman row shows the rate itself.
        const auto& euro = controller->displayCurrencies().at(1);
        QCOMPARE(euro.buyPrice(), std::optional<double>(20));
        QCOMPARE(euro.sellPrice(), std::optional<double>(21));
        QCOMPARE(euro.cashs()->first().price(), std::optional<double>(20));
        QCOMPARE(controller->displayCurrencies().at(0).price(), std::optional<double>(50000));
        QCOMPARE(controller->boardCurrencies().at(3).buyPrice(), std::optional<double>(1000000));

        controller->onCurrencyChanged(CurrencyConvertorType::toman);
        QCOMPARE(m_app->selectedCurrency(), CurrencyConvertorType::toman);
        QCOMPARE(m_preferences->value(u"saved_currency_type"_s).toString(), u"TMN"_s);
        QCOMPARE(controller->displayCurrencies().at(0).price(), std::optional<double>(1));
        QCOMPARE(controller->displayCurrencies().at(1).buyPrice(), std::optional<double>(1000000));

        controller->onCurrencyChanged(CurrencyConvertorType::dollar);
        QCOMPARE(controller->displayCurrencies().at(1).buyPrice(), std::optional<double>(20));

        // Euro has no rate group: the received prices stay.
        controller->onCurrencyChanged(CurrencyConvertorType::euro);
        QCOMPARE(controller->displayCurrencies().at(1).buyPrice(), std::optional<double>(1000000));
    }

    void savedSelectionsAndTheSheet() {
        m_preferences->setValue(u"saved_currencies"_s, QStringList{u"AED"_s, u"GONE"_s});
        auto controller = started();
        QCOMPARE(controller->savedSymbols(), (QStringList{u"AED"_s, u"GONE"_s}));
        QCOMPARE(symbolsOf(controller->displayCurrencies()), QStringList{u"AED"_s});
        QCOMPARE(controller->displayedSymbols(), QStringList{u"AED"_s});

        // Ticking a row: it shows at its order position, not at the end.
        controller->saveCurrencySelection({u"AED"_s, u"XAU"_s});
        QCOMPARE(symbolsOf(controller->displayCurrencies()), (QStringList{u"XAU"_s, u"AED"_s}));
        QCOMPARE(m_preferences->value(u"saved_currencies"_s).toStringList(),
                 (QStringList{u"AED"_s, u"XAU"_s}));

        // An empty selection brings the default back and stores it.
        controller->saveCurrencySelection({});
        QCOMPARE(controller->savedSymbols(), (QStringList{u"TMN"_s, QString(), u"EUR"_s}));
        QCOMPARE(m_preferences->value(u"saved_currencies"_s).toStringList(),
                 controller->savedSymbols());
    }

    void noRegisteredRowsShowNothingAndStoreAnEmptyList() {
        m_finance->answer(boardPath, 200, R"([{"symbol":"XAU","price":1},{"symbol":"AED"}])");
        auto controller = started();
        QVERIFY(controller->displayCurrencies().isEmpty());
        QVERIFY(m_preferences->contains(u"saved_currencies"_s));
        QVERIFY(m_preferences->value(u"saved_currencies"_s).toStringList().isEmpty());
    }

    void aFailedBoardShowsItsMessageAndRetriesOnTheTimer() {
        m_finance->answer(boardPath, 500, R"({"error":{"message":"Board is resting"}})");
        auto controller = makeController(200ms);
        controller->onReady();
        QTRY_VERIFY(SnackBar::instance().showing());
        QCOMPARE(SnackBar::instance().message(), u"Board is resting"_s);
        QVERIFY(controller->boardCurrencies().isEmpty());
        QTRY_VERIFY(controller->autoRefreshActive());
        QCOMPARE(m_finance->hits.value(groupsPath), 0); // no rate groups after a failure

        m_finance->answer(boardPath, 200, board);
        QTRY_COMPARE(controller->displayCurrencies().size(), 2);
        QVERIFY(m_finance->hits.value(boardPath) >= 2);
    }

    void aFailedRateGroupAnswerStillShowsTheBoard() {
        m_finance->answer(groupsPath, 503, R"({"error":{"message":"later"}})");
        auto controller = started();
        QCOMPARE(symbolsOf(controller->displayCurrencies()), (QStringList{u"TMN"_s, u"EUR"_s}));
        QCOMPARE(controller->displayCurrencies().at(1).buyPrice(), std::optional<double>(1000000));
    }

    void tapsOpenDetailOrChartWithTheirArguments() {
        auto controller = started();
        controller->openRow(0); // the TMN row, registered, display currency Dollar
        QCOMPARE(m_navigator->currentRoute(), u"/currency_board_detail_page"_s);
        QCOMPARE(m_lastArguments.value(u"is_tmn"_s).toBool(), false);
        const auto shown =
            m_lastArguments.value(u"currency_board_data"_s).value<CurrenciesBoardResponse>();
        QCOMPARE(shown.price(), std::optional<double>(50000)); // as shown, converted
        // The row that opened the page is known once, for the board's focus on the way back.
        QCOMPARE(controller->takeOpenedSymbol(), u"TMN"_s);
        QCOMPARE(controller->takeOpenedSymbol(), QString());

        m_navigator->back();
        controller->saveCurrencySelection({u"XAU"_s});
        controller->openRow(0); // not registered: the chart
        QCOMPARE(m_navigator->currentRoute(), u"/currency_board_chart_page"_s);
        QCOMPARE(controller->takeOpenedSymbol(), u"XAU"_s);
        // An index off the board opens nothing and names no row.
        m_navigator->back();
        controller->openRow(5);
        QCOMPARE(controller->takeOpenedSymbol(), QString());
        const auto request =
            m_lastArguments.value(u"time_series_request"_s).value<TimeSeriesRequest>();
        QCOMPARE(request.symbol(), std::optional<QString>(u"XAU/USD"_s));
        QCOMPARE(request.interval(), std::optional<QString>(u"1h"_s));
        QCOMPARE(request.range(), std::optional<QString>(u"25"_s));
    }

    void noTimerOutlivesTheController() {
        auto slow = LoopbackServer::json(200, board);
        slow.delay = 300ms;
        m_finance->answers.insert(boardPath, slow);
        auto controller = makeController(100ms);
        controller->onReady();
        controller->onClose();
        // The late answer still lands, but starts no timer.
        QTRY_COMPARE(controller->boardCurrencies().size(), 5);
        QVERIFY(!controller->autoRefreshActive());
        QTest::qWait(300);
        QCOMPARE(m_finance->hits.value(boardPath), 1);
    }

    // Each board answer, each save in the sheet and each change of the display currency
    // rebuilds the rows once, and a view never sees the received (unconverted) prices. The same
    // rows again (a refresh, a change of display currency) are updated in place, so that views
    // keep their items and with them the keyboard's focus; other rows start afresh.
    void eachChangeRebuildsTheRowsOnceConverted() {
        QList<QStringList> resets;
        QList<QStringList> updates;
        auto controller = makeController();
        const CurrencyBoardListModel* model = controller->displayCurrenciesModel();
        connect(model, &QAbstractItemModel::modelReset, this,
                [&resets, model] { resets.append(shownRows(model)); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [&updates, model] { updates.append(shownRows(model)); });
        QSignalSpy boards(controller.get(), &CurrencyBoardPageController::boardCurrenciesChanged);
        const QStringList inDollars{u"TMN 50000/50000/50000"_s, u"EUR 1.2/20/21"_s};

        controller->onReady();
        QTRY_COMPARE(boards.size(), 1);
        QCOMPARE(resets, QList<QStringList>{inDollars});

        controller->pullToRefresh();
        QTRY_COMPARE(boards.size(), 2);
        QCOMPARE(resets, QList<QStringList>{inDollars});
        QCOMPARE(updates, QList<QStringList>{inDollars});

        controller->saveCurrencySelection({u"EUR"_s});
        QCOMPARE(resets.size(), 2);
        QCOMPARE(resets.last(), QStringList{u"EUR 1.2/20/21"_s});

        controller->onCurrencyChanged(CurrencyConvertorType::toman);
        QCOMPARE(resets.size(), 2);
        QCOMPARE(updates.size(), 2);
        QCOMPARE(updates.last(), QStringList{u"EUR 60000/1000000/1050000"_s});
    }

    // A refresh the person asked for is answered for a screen reader: "Updating…" at once,
    // then the age line once the board is on screen, or after a failure; the timer's refreshes
    // say nothing.
    void anAskedRefreshIsAnsweredTheTimersIsSilent() {
        auto controller = makeController(150ms);
        QSignalSpy said(&Announcer::instance(), &Announcer::announced);
        controller->onReady();
        QTRY_VERIFY(m_finance->hits.value(boardPath) >= 3);
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(said.size(), 0);

        controller->pullToRefresh();
        QTRY_COMPARE(said.size(), 2);
        QCOMPARE(said.at(0).at(0).toString(), L10n::instance().localizations()->updating());
        QCOMPARE(said.at(1).at(0).toString(), controller->priceAge()->accessibleText());
        QVERIFY(
            !said.at(1).at(0).toString().contains(L10n::instance().localizations()->updating()));

        m_finance->answer(boardPath, 500, R"({"error":{"message":"Board is resting"}})");
        controller->tryAgain();
        QTRY_COMPARE(said.size(), 4);
        QCOMPARE(said.at(2).at(0).toString(), L10n::instance().localizations()->updating());
        QCOMPARE(said.at(3).at(0).toString(), controller->priceAge()->accessibleText());
        controller->onClose();
    }

    void pullToRefreshSpinsUntilTheBoardIsHandled() {
        auto controller = started();
        QSignalSpy refreshing(controller.get(), &CurrencyBoardPageController::refreshingChanged);
        controller->pullToRefresh();
        QVERIFY(controller->refreshing());
        QTRY_VERIFY(!controller->refreshing());
        QCOMPARE(m_finance->hits.value(boardPath), 2);
    }

    // The age line after a good answer, after a failed refresh and once the answer is old; the
    // board is kept after the good answer only.
    void theAgeLineAndTheKeptBoardFollowTheAnswers() {
        auto controller = started();
        const PriceAge* age = controller->priceAge();
        QCOMPARE(plainAgeText(age->text()), u"Updated 14:05"_s);
        QVERIFY(!age->isOld());
        QTRY_VERIFY(!keptFile().isEmpty());
        const QByteArray keptAfterTheAnswer = keptFile();
        const auto kept = m_store->load(m_now);
        QVERIFY(kept);
        QCOMPARE(kept->answeredAt, m_now.toUTC());
        QCOMPARE(symbolsOf(kept->rows), symbolsOf(controller->boardCurrencies()));
        QCOMPARE(kept->rateGroups.keys(), controller->rateGroups().keys());

        // A refresh fails a minute later: the line keeps the time of the good answer and says
        // so while the refresh runs; the kept board stays as it was.
        m_finance->answer(boardPath, 500, R"({"error":{"message":"Board is resting"}})");
        m_now = m_now.addSecs(60);
        auto refresh = controller->fetchCurrencies();
        QCOMPARE(plainAgeText(age->text()), u"Updated 14:05 · Updating…"_s);
        QCOMPARE(age->accessibleText(), u"Updated 14:05. Updating…"_s);
        QCoro::waitFor(std::move(refresh));
        QCOMPARE(plainAgeText(age->text()), u"Updated 14:05"_s);
        QVERIFY(!age->isOld());

        // Two refresh periods are not yet old; a second more is.
        m_now = QDateTime(QDate(2026, 12, 16), QTime(14, 7, 30));
        controller->priceAge()->update();
        QVERIFY(!age->isOld());
        m_now = m_now.addSecs(1);
        controller->priceAge()->update();
        QVERIFY(age->isOld());
        QCOMPARE(plainAgeText(age->text()), u"Updated 14:05 · 2 minutes ago"_s);
        m_now = m_now.addSecs(3 * 3600);
        controller->priceAge()->update();
        QCOMPARE(plainAgeText(age->text()), u"Updated 14:05 · 3 hours ago"_s);

        // In Persian, with its digits, as soon as the language changes.
        L10n::instance().setLanguage(u"fa"_s);
        setDefaultFormattingLocale(u"fa"_s);
        QCOMPARE(plainAgeText(age->text()),
                 u"آخرین به‌روزرسانی ۱۴:۰۵، ۳ ساعت پیش"_s);
        L10n::instance().setLanguage(u"en"_s);
        setDefaultFormattingLocale(u"en"_s);
        QCOMPARE(keptFile(), keptAfterTheAnswer);

        // The next good answer is new again, and kept.
        m_finance->answer(boardPath, 200, board);
        QCoro::waitFor(controller->fetchCurrencies());
        QTRY_COMPARE(plainAgeText(age->text()), u"Updated 17:07"_s);
        QVERIFY(!age->isOld());
        QTRY_VERIFY(keptFile() != keptAfterTheAnswer);
    }

    // A first start whose board request fails shows the board kept by an earlier run, old
    // however recent; the next good answer replaces it.
    void aFailedFirstRequestShowsTheKeptBoard() {
        m_finance->answer(boardPath, 200, R"([{"symbol":"EUR","title":"Euro","price":2,
            "buyPrice":100000,"sellPrice":110000,"isRegister":true}])");
        {
            auto first = started();
            QTRY_VERIFY(!keptFile().isEmpty());
        }
        m_finance->answer(boardPath, 500, R"({"error":{"message":"Board is resting"}})");
        m_finance->answer(groupsPath, 500, R"({"error":{"message":"Groups are resting"}})");
        m_now = m_now.addSecs(30);
        auto controller = makeController();
        controller->onReady();
        QTRY_COMPARE(symbolsOf(controller->displayCurrencies()), QStringList{u"EUR"_s});
        QTRY_VERIFY(SnackBar::instance().showing());
        QCOMPARE(SnackBar::instance().message(), u"Board is resting"_s);
        // Converted into the display currency with the kept rate groups.
        QCOMPARE(controller->displayCurrencies().at(0).buyPrice(), std::optional<double>(2));
        QVERIFY(controller->priceAge()->isOld());
        QCOMPARE(plainAgeText(controller->priceAge()->text()), u"Updated 14:05 · 1 minute ago"_s);

        m_finance->answer(boardPath, 200, board);
        m_finance->answer(groupsPath, 200, groups);
        QCoro::waitFor(controller->fetchCurrencies());
        QTRY_COMPARE(symbolsOf(controller->displayCurrencies()), QStringList{u"EUR"_s});
        QTRY_VERIFY(!controller->priceAge()->isOld());
        QCOMPARE(controller->displayCurrencies().at(0).buyPrice(), std::optional<double>(20));
    }

    // Every live answer goes into the price history as received, in Toman, with the rates in
    // force; the board kept by an earlier run never does.
    void liveAnswersAreRecordedTheKeptBoardIsNot() {
        m_history = std::make_shared<PriceHistoryStore>(PriceHistoryStore::Options{
            .path = m_dir.filePath(u"data%1/history.sqlite"_s.arg(m_cases))});
        const QDateTime answeredAt = m_now.toUTC();
        {
            auto first = started();
            QTRY_VERIFY(!keptFile().isEmpty());
        }
        QList<HistoryPoint> euro =
            QCoro::waitFor(m_history->pricesSince(u"EUR"_s, answeredAt.addDays(-1)));
        QTRY_COMPARE_WITH_TIMEOUT(
            (euro = QCoro::waitFor(m_history->pricesSince(u"EUR"_s, answeredAt.addDays(-1))))
                .size(),
            1, 10000);
        QCOMPARE(euro.at(0).at, answeredAt);
        QCOMPARE(euro.at(0).price, 60000.0);
        QCOMPARE(euro.at(0).buy, 1000000.0);
        QCOMPARE(euro.at(0).sell, 1050000.0);
        QCOMPARE(euro.at(0).rates.rate(CurrencyConvertorType::dollar), 50000.0);
        QCOMPARE(euro.at(0).rates.rate(CurrencyConvertorType::toman), 1.0);
        QCOMPARE(euro.at(0).rates.rate(CurrencyConvertorType::euro), std::nullopt);
        // Every row with a symbol and a price, the Toman row too; the nameless row is not.
        const auto recorded = QCoro::waitFor(
            m_history->nearest({u"TMN"_s, u"XAU"_s, u"AED"_s, u"EUR"_s, u"IRR"_s}, answeredAt));
        QCOMPARE(recorded.size(), 4);
        QCOMPARE(recorded.value(u"XAU"_s).price, 2500000.0);
        QCOMPARE(recorded.value(u"AED"_s).buy, std::nullopt);

        // The next start cannot reach the service and shows the kept board.
        m_finance->answer(boardPath, 500, R"({"error":{"message":"Board is resting"}})");
        m_now = m_now.addSecs(600);
        auto controller = makeController();
        controller->onReady();
        QTRY_VERIFY(controller->priceAge()->isOld());
        QTRY_VERIFY(!controller->isLoading());
        QCOMPARE(QCoro::waitFor(m_history->pricesSince(u"EUR"_s, answeredAt.addDays(-1))).size(),
                 1);

        // A live answer again: recorded at its own time.
        m_finance->answer(boardPath, 200, board);
        QCoro::waitFor(controller->fetchCurrencies());
        QTRY_COMPARE(
            QCoro::waitFor(m_history->pricesSince(u"EUR"_s, answeredAt.addDays(-1))).size(), 2);
        QCOMPARE(QCoro::waitFor(m_history->pricesSince(u"EUR"_s, answeredAt)).at(0).at,
                 m_now.toUTC());
    }

    void withoutAKeptBoardAFailedFirstRequestLeavesTheBoardEmpty() {
        m_finance->answer(boardPath, 500, R"({"error":{"message":"Board is resting"}})");
        auto controller = makeController();
        controller->onReady();
        QTRY_VERIFY(SnackBar::instance().showing());
        QTRY_VERIFY(!controller->isLoading());
        QVERIFY(controller->boardCurrencies().isEmpty());
        QVERIFY(controller->priceAge()->text().isEmpty());
        QVERIFY(!QFile::exists(m_store->path()));
    }

    // Started with the service down and no kept board: once the requests are over, the board
    // says that the service cannot be reached and when the timer tries next, in the language
    // shown; "Try again" asks at once, and the rows replace the notice.
    void aFailedStartWithNothingKeptSaysWhyAndTriesAgain() {
        using EmptyState = CurrencyBoardPageController::EmptyState;
        m_finance->answer(boardPath, 500, R"({"error":{"message":"Board is resting"}})");
        auto controller = makeController(90s);
        controller->onReady();
        QVERIFY(controller->showsPlaceholders());
        QCOMPARE(controller->emptyState(), EmptyState::none);
        QTRY_COMPARE(controller->emptyState(), EmptyState::unreachable);
        QVERIFY(!controller->showsPlaceholders());
        QVERIFY(controller->displayCurrencies().isEmpty());
        // The next try: one refresh period after the failure was handled.
        QCOMPARE(controller->nextTryAt(), m_now.toUTC().addSecs(90));
        QCOMPARE(controller->emptyTitle(), u"The price service cannot be reached."_s);
        QCOMPARE(controller->emptyDetail(), u"Next try at 14:07"_s);

        QSignalSpy changes(controller.get(), &CurrencyBoardPageController::boardStateChanged);
        L10n::instance().setLanguage(u"fa"_s);
        setDefaultFormattingLocale(u"fa"_s);
        QVERIFY(!changes.isEmpty());
        QCOMPARE(controller->emptyTitle(),
                 u"دسترسی به سرویس قیمت‌ها ممکن نیست."_s);
        QCOMPARE(controller->emptyDetail(), u"تلاش بعدی در ۱۴:۰۷"_s);
        L10n::instance().setLanguage(u"en"_s);
        setDefaultFormattingLocale(u"en"_s);

        // Trying again while the service is still down: placeholders, then the notice again
        // with the time of the try after this one.
        const int asked = m_finance->hits.value(boardPath);
        m_now = m_now.addSecs(20);
        controller->tryAgain();
        QVERIFY(controller->showsPlaceholders());
        QCOMPARE(controller->emptyState(), EmptyState::none);
        QTRY_COMPARE(controller->emptyState(), EmptyState::unreachable);
        QVERIFY(m_finance->hits.value(boardPath) > asked);
        QCOMPARE(controller->emptyDetail(), u"Next try at 14:07"_s);
        QCOMPARE(controller->nextTryAt(), m_now.toUTC().addSecs(90));

        m_finance->answer(boardPath, 200, board);
        controller->tryAgain();
        QTRY_COMPARE(symbolsOf(controller->displayCurrencies()), (QStringList{u"TMN"_s, u"EUR"_s}));
        QCOMPARE(controller->emptyState(), EmptyState::none);
        QVERIFY(!controller->showsPlaceholders());
        QVERIFY(controller->emptyTitle().isEmpty());
    }

    // A board whose chosen rows are none of its own says so and points at the add button; a
    // choice in the sheet brings the rows.
    void anEmptySelectionSaysNoRowsAreChosen_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QStringList>("saved");

        QTest::addRow("the chosen rows left the board")
            << QByteArray(board) << QStringList{u"GONE"_s};
        QTest::addRow("no registered row for the default")
            << QByteArray(R"([{"symbol":"XAU","price":1},{"symbol":"AED","price":2}])")
            << QStringList();
    }

    void anEmptySelectionSaysNoRowsAreChosen() {
        QFETCH(QByteArray, answer);
        QFETCH(QStringList, saved);
        using EmptyState = CurrencyBoardPageController::EmptyState;
        m_finance->answer(boardPath, 200, answer);
        if (!saved.isEmpty())
            m_preferences->setValue(u"saved_currencies"_s, saved);
        auto controller = makeController();
        controller->onReady();
        QTRY_VERIFY(!controller->boardCurrencies().isEmpty());
        QTRY_COMPARE(controller->emptyState(), EmptyState::nothingChosen);
        QVERIFY(!controller->showsPlaceholders());
        QCOMPARE(controller->emptyTitle(), u"No currencies chosen."_s);
        QCOMPARE(controller->emptyDetail(), u"Choose the rates to show with the + button below."_s);
        L10n::instance().setLanguage(u"fa"_s);
        QCOMPARE(controller->emptyTitle(), u"هیچ ارزی انتخاب نشده است."_s);
        L10n::instance().setLanguage(u"en"_s);

        controller->saveCurrencySelection({u"AED"_s});
        QCOMPARE(symbolsOf(controller->displayCurrencies()), QStringList{u"AED"_s});
        QCOMPARE(controller->emptyState(), EmptyState::none);
    }

    // With the board answered and the rate groups slow, the placeholders stay until the rows
    // come: at no moment while a request runs is the board without rows, placeholders or a
    // notice.
    void theBoardIsNeverBlankWhileARequestRuns() {
        auto slowGroups = LoopbackServer::json(200, groups);
        slowGroups.delay = 600ms;
        m_finance->answers.insert(groupsPath, slowGroups);
        auto slowLetter = LoopbackServer::json(200, R"({"id":1,"name":"Hello"})");
        slowLetter.delay = 900ms;
        m_finance->answers.insert(letterPath, slowLetter);
        auto controller = makeController();
        int blankMoments = 0;
        int moments = 0;
        const auto look = [&] {
            ++moments;
            if (!controller->showsPlaceholders() && controller->displayCurrencies().isEmpty() &&
                controller->emptyState() == CurrencyBoardPageController::EmptyState::none)
                ++blankMoments;
        };
        connect(controller.get(), &CurrencyBoardPageController::isLoadingChanged, this, look);
        connect(controller.get(), &CurrencyBoardPageController::boardStateChanged, this, look);
        connect(controller->displayCurrenciesModel(), &QAbstractItemModel::modelReset, this, look);

        controller->onReady();
        // The board has answered; the rate groups have not.
        QTRY_COMPARE(m_finance->hits.value(groupsPath), 1);
        QVERIFY(!controller->isLoading() || controller->showsPlaceholders());
        QVERIFY(controller->boardCurrencies().isEmpty());
        QVERIFY(controller->showsPlaceholders());

        QTRY_COMPARE(controller->displayCurrencies().size(), 2);
        QVERIFY(!controller->showsPlaceholders()); // the letter still loads; the rows show
        QTRY_COMPARE(controller->letter().name().value_or(QString()), u"Hello"_s);
        QVERIFY(moments > 3);
        QCOMPARE(blankMoments, 0);
    }

    // A kept board shows as soon as the controller is ready, marked old, while the first
    // request runs, with no placeholders over it; the live rows replace it.
    void theKeptBoardShowsAtOnceWhileTheFirstRequestRuns() {
        m_finance->answer(boardPath, 200, R"([{"symbol":"EUR","title":"Euro","price":2,
            "buyPrice":100000,"sellPrice":110000,"isRegister":true}])");
        {
            auto first = started();
            QTRY_VERIFY(!keptFile().isEmpty());
        }
        m_finance->answer(boardPath, 200, board);
        m_finance->server.hold();
        m_now = m_now.addSecs(600);
        auto controller = makeController();
        controller->onReady();

        QCOMPARE(symbolsOf(controller->displayCurrencies()), QStringList{u"EUR"_s});
        // In the display currency, with the kept rate groups.
        QCOMPARE(controller->displayCurrencies().at(0).buyPrice(), std::optional<double>(2));
        QVERIFY(controller->isLoading());
        QVERIFY(!controller->showsPlaceholders());
        QVERIFY(controller->priceAge()->isOld());
        QCOMPARE(plainAgeText(controller->priceAge()->text()),
                 u"Updated 14:05 · 10 minutes ago · Updating…"_s);

        m_finance->server.release();
        QTRY_COMPARE(symbolsOf(controller->displayCurrencies()), QStringList{u"EUR"_s});
        QTRY_COMPARE(controller->displayCurrencies().at(0).buyPrice(), std::optional<double>(20));
        QVERIFY(!controller->priceAge()->isOld());
        QCOMPARE(plainAgeText(controller->priceAge()->text()), u"Updated 14:15"_s);
        // Live rows are covered by the placeholders while a refresh loads, as before.
        auto refresh = controller->fetchCurrencies();
        QVERIFY(controller->showsPlaceholders());
        QCoro::waitFor(std::move(refresh));
    }
    // Each row's change over 24 hours, against the recorded price nearest to a day before the
    // answer within an hour either side, converted with the rates recorded with it; the rows
    // as shown now. Shown rows: TMN and EUR (60 000 Toman; the dollar at 50 000).
    void theDayChangeComesFromTheRecordNearestADayAgo_data() {
        QTest::addColumn<QList<SeededAnswer>>("history");
        QTest::addColumn<CurrencyConvertorType>("currency");
        QTest::addColumn<QStringList>("changes");
        constexpr qint64 day = 24 * 3600;
        const QStringList none{u"TMN -"_s, u"EUR -"_s};
        QTest::addRow("no history")
            << QList<SeededAnswer>{} << CurrencyConvertorType::dollar << none;
        // 57 000 Toman at 48 000 a dollar was 1.1875 dollars; the dollar itself rose 4.17 %.
        QTest::addRow("exactly 24 h, a rise in dollars")
            << QList<SeededAnswer>{{-day, 57000, 48000}} << CurrencyConvertorType::dollar
            << QStringList{u"TMN 4.17"_s, u"EUR 1.05"_s};
        QTest::addRow("exactly 24 h, in Toman")
            << QList<SeededAnswer>{{-day, 57000, 48000}} << CurrencyConvertorType::toman
            << QStringList{u"TMN 0.00"_s, u"EUR 5.26"_s};
        QTest::addRow("a gap: nothing within the hour")
            << QList<SeededAnswer>{{-day - 3660, 57000, 48000}, {-day + 3660, 57000, 48000}}
            << CurrencyConvertorType::dollar << none;
        // 40 minutes after beats 50 minutes before: 1.22 dollars then, 1.20 now.
        QTest::addRow("the nearest of two, a fall")
            << QList<SeededAnswer>{{-day - 3000, 50000, 48000}, {-day + 2400, 61000, 50000}}
            << CurrencyConvertorType::dollar << QStringList{u"TMN 0.00"_s, u"EUR -1.64"_s};
        // -0.0033 % rounds to 0.00: plain, no sign.
        QTest::addRow("a fall too small to show")
            << QList<SeededAnswer>{{-day, 60002, 50000}} << CurrencyConvertorType::dollar
            << QStringList{u"TMN 0.00"_s, u"EUR 0.00"_s};
        // Written while the clock ran ahead: later records with times after now.
        QTest::addRow("clock set backwards")
            << QList<SeededAnswer>{{-day, 57000, 48000}, {1800, 1000, 1000}, {7200, 5, 1}}
            << CurrencyConvertorType::dollar << QStringList{u"TMN 4.17"_s, u"EUR 1.05"_s};
        // No dollar rate then: that price is in Toman, the one now in dollars.
        QTest::addRow("no dollar rate a day ago")
            << QList<SeededAnswer>{{-day, 57000, std::nullopt}} << CurrencyConvertorType::dollar
            << none;
    }

    void theDayChangeComesFromTheRecordNearestADayAgo() {
        QFETCH(QList<SeededAnswer>, history);
        QFETCH(CurrencyConvertorType, currency);
        QFETCH(QStringList, changes);
        seedHistory(history);
        auto controller = startedWithDayChanges();
        controller->onCurrencyChanged(currency);
        QVERIFY(showsTheBoardConverted(*controller));
        QCOMPARE(dayChangesShown(controller->displayCurrenciesModel()), changes);
    }

    // A change of display currency works the changes out again from what was read; a new
    // answer reads the history again, for its own time.
    void theDayChangeFollowsTheCurrencyAndEveryAnswer() {
        constexpr qint64 day = 24 * 3600;
        seedHistory({{-day, 57000, 48000}, {-day + 300, 54000, 45000}});
        auto controller = startedWithDayChanges();
        QSignalSpy read(controller.get(), &CurrencyBoardPageController::dayChangesRead);
        QSignalSpy changed(controller->displayCurrenciesModel(), &QAbstractItemModel::dataChanged);
        controller->onCurrencyChanged(CurrencyConvertorType::toman);
        QCOMPARE(dayChangesShown(controller->displayCurrenciesModel()),
                 (QStringList{u"TMN 0.00"_s, u"EUR 5.26"_s}));
        controller->onCurrencyChanged(CurrencyConvertorType::dollar);
        QCOMPARE(dayChangesShown(controller->displayCurrenciesModel()),
                 (QStringList{u"TMN 4.17"_s, u"EUR 1.05"_s}));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(read.size(), 0);

        // Five minutes on, with the Euro at 63 000: against the record of 23 h 55 min ago.
        m_now = m_now.addSecs(300);
        m_finance->answer(boardPath, 200,
                          QByteArray(board).replace("\"price\":60000", "\"price\":63000"));
        QCoro::waitFor(controller->fetchCurrencies());
        QTRY_COMPARE_WITH_TIMEOUT(read.size(), 1, 10000);
        QCOMPARE(read.at(0).at(0).toDateTime(), m_now.toUTC());
        // 1.26 dollars now against 1.20 then; the dollar at 50 000 against 45 000.
        QCOMPARE(dayChangesShown(controller->displayCurrenciesModel()),
                 (QStringList{u"TMN 11.11"_s, u"EUR 5.00"_s}));
    }

    // The rows pinned for the compact board, from what is stored and what the board lists: the
    // chosen ones in board order, the board's first three shown rows while none are chosen or
    // none of the chosen is on the board.
    void pinnedRowsFollowTheChoiceAndTheBoard_data() {
        QTest::addColumn<QVariant>("storedPins");
        QTest::addColumn<QStringList>("pinned");

        // Four rows shown: TMN, XAU, EUR, AED (board order).
        QTest::addRow("none chosen: the first three shown")
            << QVariant() << QStringList{u"TMN"_s, u"XAU"_s, u"EUR"_s};
        QTest::addRow("chosen: in board order")
            << QVariant(QStringList{u"AED"_s, u"XAU"_s}) << QStringList{u"XAU"_s, u"AED"_s};
        QTest::addRow("a chosen row off the board is left out")
            << QVariant(QStringList{u"GONE"_s, u"EUR"_s}) << QStringList{u"EUR"_s};
        QTest::addRow("none of the chosen on the board: the default")
            << QVariant(QStringList{u"GONE"_s}) << QStringList{u"TMN"_s, u"XAU"_s, u"EUR"_s};
        QTest::addRow("a row not shown on the board can be pinned")
            << QVariant(QStringList{u"AED"_s}) << QStringList{u"AED"_s};
    }

    void pinnedRowsFollowTheChoiceAndTheBoard() {
        QFETCH(QVariant, storedPins);
        QFETCH(QStringList, pinned);
        const QStringList shown{u"TMN"_s, u"XAU"_s, u"EUR"_s, u"AED"_s};
        // The last case pins a row that the board does not show.
        const bool pinsAnUnshownRow = storedPins == QVariant(QStringList{u"AED"_s});
        m_preferences->setValue(u"saved_currencies"_s,
                                pinsAnUnshownRow ? QStringList{u"TMN"_s, u"EUR"_s} : shown);
        if (storedPins.isValid())
            m_preferences->setValue(u"pinned_currencies"_s, storedPins);
        auto controller = makeController();
        QSignalSpy changed(controller.get(), &CurrencyBoardPageController::pinnedSymbolsChanged);
        controller->onReady();
        // Before the board: what is stored, as it is.
        QCOMPARE(controller->pinnedSymbols(), storedPins.toStringList());
        QTRY_VERIFY(showsTheBoardConverted(*controller));
        QTRY_COMPARE(controller->pinnedSymbols(), pinned);
        QVERIFY(!changed.isEmpty());
        // Their rows as the board shows them: converted into the display currency.
        const QString target = CurrencyConvertorTypes::symbol(m_app->selectedCurrency());
        QStringList expected;
        for (const auto& row : controller->boardCurrencies()) {
            if (row.symbol() && pinned.contains(*row.symbol()))
                expected.append(pricesOf(controller->_convertCurrencyTo(row, target)));
        }
        QCOMPARE(shownRows(controller->pinnedRowsModel()), expected);
        // What is stored is left as it was: a row back on the board is pinned again.
        QCOMPARE(m_preferences->value(u"pinned_currencies"_s), storedPins);
    }

    // Pins chosen in the sheet are stored and come back at the next start; their prices follow
    // the display currency and every answer; unpinning them all brings the default back.
    void chosenPinsAreKeptAndFollowThePrices() {
        m_preferences->setValue(u"saved_currencies"_s, QStringList{u"TMN"_s, u"EUR"_s});
        {
            auto controller = started();
            QCOMPARE(controller->pinnedSymbols(), (QStringList{u"TMN"_s, u"EUR"_s}));
            QSignalSpy changed(controller.get(),
                               &CurrencyBoardPageController::pinnedSymbolsChanged);
            controller->savePinnedSymbols({u"EUR"_s, u"XAU"_s, u"EUR"_s});
            QCOMPARE(changed.size(), 1);
            QCOMPARE(controller->pinnedSymbols(), (QStringList{u"XAU"_s, u"EUR"_s}));
            QCOMPARE(m_preferences->value(u"pinned_currencies"_s).toStringList(),
                     (QStringList{u"EUR"_s, u"XAU"_s}));
            QCOMPARE(shownRows(controller->pinnedRowsModel()),
                     (QStringList{u"XAU 50/-/-"_s, u"EUR 1.2/20/21"_s}));

            controller->onCurrencyChanged(CurrencyConvertorType::toman);
            QCOMPARE(shownRows(controller->pinnedRowsModel()),
                     (QStringList{u"XAU 2500000/-/-"_s, u"EUR 60000/1000000/1050000"_s}));
            m_finance->answer(boardPath, 200,
                              QByteArray(board).replace("\"price\":60000", "\"price\":63000"));
            QCoro::waitFor(controller->fetchCurrencies());
            QTRY_COMPARE(shownRows(controller->pinnedRowsModel()),
                         (QStringList{u"XAU 2500000/-/-"_s, u"EUR 63000/1000000/1050000"_s}));
            // Changing the rows the board shows leaves chosen pins alone.
            controller->saveCurrencySelection({u"AED"_s});
            QCOMPARE(controller->pinnedSymbols(), (QStringList{u"XAU"_s, u"EUR"_s}));
        }

        // A restart: the pins are back at once, with the board the run before kept, and stay
        // once the service has answered.
        auto controller = makeController();
        controller->onReady();
        QCOMPARE(controller->pinnedSymbols(), (QStringList{u"XAU"_s, u"EUR"_s}));
        QTRY_VERIFY(showsTheBoardConverted(*controller));
        QCOMPARE(controller->pinnedSymbols(), (QStringList{u"XAU"_s, u"EUR"_s}));

        // Nothing pinned: the board's first rows again, and nothing stored.
        controller->savePinnedSymbols({});
        QCOMPARE(controller->pinnedSymbols(), QStringList{u"AED"_s});
        QVERIFY(!m_preferences->contains(u"pinned_currencies"_s));
        controller->saveCurrencySelection({u"TMN"_s, u"XAU"_s, u"EUR"_s, u"AED"_s});
        QCOMPARE(controller->pinnedSymbols(), (QStringList{u"TMN"_s, u"XAU"_s, u"EUR"_s}));
    }

    // The pinned rows carry the day's change as the board's rows do, also a pinned row that the
    // board does not show.
    void pinnedRowsCarryTheDayChange() {
        constexpr qint64 day = 24 * 3600;
        seedHistory({{-day, 57000, 48000}});
        m_preferences->setValue(u"pinned_currencies"_s, QStringList{u"EUR"_s, u"TMN"_s});
        m_preferences->setValue(u"saved_currencies"_s, QStringList{u"TMN"_s});
        auto controller = startedWithDayChanges();
        QCOMPARE(dayChangesShown(controller->pinnedRowsModel()),
                 (QStringList{u"TMN 4.17"_s, u"EUR 1.05"_s}));
        controller->onCurrencyChanged(CurrencyConvertorType::toman);
        QCOMPARE(dayChangesShown(controller->pinnedRowsModel()),
                 (QStringList{u"TMN 0.00"_s, u"EUR 5.26"_s}));
    }

    // Forgetting empties the history: the changes go, a notice says so, and the next answers
    // find nothing a day back.
    void forgettingTheHistoryTakesTheChangesAway() {
        seedHistory({{-24 * 3600, 57000, 48000}});
        auto controller = startedWithDayChanges();
        QCOMPARE(dayChangesShown(controller->displayCurrenciesModel()),
                 (QStringList{u"TMN 4.17"_s, u"EUR 1.05"_s}));
        QVERIFY(controller->historyAvailable());
        QSignalSpy forgotten(controller.get(), &CurrencyBoardPageController::historyForgotten);
        QSignalSpy announced(&Announcer::instance(), &Announcer::announced);

        QVERIFY(QCoro::waitFor(controller->forgetHistory()));
        const QStringList none{u"TMN -"_s, u"EUR -"_s};
        QCOMPARE(dayChangesShown(controller->displayCurrenciesModel()), none);
        QCOMPARE(forgotten.size(), 1);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.at(0).at(0).toString(), u"Price history forgotten"_s);
        QVERIFY(!SnackBar::instance().showing());
        QVERIFY(
            QCoro::waitFor(m_history->nearest({u"EUR"_s}, m_now.toUTC().addDays(-1))).isEmpty());

        QSignalSpy read(controller.get(), &CurrencyBoardPageController::dayChangesRead);
        QCoro::waitFor(controller->fetchCurrencies());
        QTRY_COMPARE_WITH_TIMEOUT(read.size(), 1, 10000);
        QCOMPARE(dayChangesShown(controller->displayCurrenciesModel()), none);
    }

    // A history that cannot be opened (a folder in the file's place): no change is ever shown,
    // and forgetting says that the history is unavailable.
    void anUnavailableHistoryShowsNoChange() {
        const QString path = m_dir.filePath(u"data%1/history.sqlite"_s.arg(m_cases));
        QVERIFY(QDir().mkpath(path));
        m_history = std::make_shared<PriceHistoryStore>(PriceHistoryStore::Options{.path = path});
        QSignalSpy problems(m_history.get(), &PriceHistoryStore::problemFound);
        auto controller = makeController();
        QSignalSpy available(controller.get(),
                             &CurrencyBoardPageController::historyAvailableChanged);
        m_history->open();
        QVERIFY(problems.wait(10000));
        QCOMPARE(available.size(), 1);
        QVERIFY(!controller->historyAvailable());
        QSignalSpy read(controller.get(), &CurrencyBoardPageController::dayChangesRead);
        controller->onReady();
        QTRY_VERIFY(showsTheBoardConverted(*controller));
        QVERIFY(!read.wait(500));
        QCOMPARE(dayChangesShown(controller->displayCurrenciesModel()),
                 (QStringList{u"TMN -"_s, u"EUR -"_s}));

        QVERIFY(!QCoro::waitFor(controller->forgetHistory()));
        QVERIFY(SnackBar::instance().showing());
        QCOMPARE(SnackBar::instance().message(),
                 u"Price history is unavailable; prices are not being recorded"_s);
        QVERIFY(QFileInfo(path).isDir());
    }
};

QTEST_GUILESS_MAIN(TestCurrencyBoardPageController)
#include "tst_currency_board_page_controller.moc"
