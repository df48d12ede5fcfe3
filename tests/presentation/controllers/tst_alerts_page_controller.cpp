/*
 * Drives the alerts page and the alert editor against a real board, rule book and rules file; only
 * the finance service is replaced, by a loopback server with fixed answers. init() builds the
 * chain anew for each case: services, app controller, navigator, the board filled over the
 * network, then the book. The cases open an editor or a page through helpers that open the route
 * first and then build the controller, and they look at the outcome in the controller, the book or
 * the file read back through a second store. Expected amounts rest on a dollar of 50,000 Toman.
 */
#include "finance_fixture.h"

#include "data/alerts/alert_book.h"
#include "data/alerts/alert_rule_store.h"
#include "data/alerts/alert_texts.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "l10n/l10n.h"
#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/snack_bar.h"
#include "presentation/controllers/alert_editor_page_controller.h"
#include "presentation/controllers/alerts_page_controller.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "utils/formatters.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// These are the keys under which the fixture looks up its answers; a request for a path without an
// answer gets a 404.
constexpr auto boardPath = "/FinanceApi/Home/currencies";
constexpr auto groupsPath = "/FinanceApi/Home/currencies/fv3";
constexpr auto letterPath = "/LetterSystem/random";

// A registered row with buy and sell prices and an unregistered one, in Toman; the dollar at
// 50,000 Toman.
constexpr auto board = R"([
  {"title":"Euro","symbol":"EUR","order":1,"price":60000,"buyPrice":1000000,"sellPrice":1050000,
   "isRegister":true},
  {"title":"Gold","symbol":"XAU","order":2,"price":2500000}
])";

// The dollar price is the divisor for amounts shown in dollars: the Euro's 60,000 gives 1.2, its
// buy price of 1,000,000 gives 20, and Gold's 2,500,000 gives 50.
constexpr auto groups = R"({
  "TMN":[{"title":"Toman","symbol":"TMN","price":1,"current":1,"buyPrice":1,"sellPrice":1,
          "isRegister":true,"cashGroupId":1,"subCash":false,"exFee":0}],
  "USD_IST":[{"title":"Dollar","symbol":"USD","price":50000,"current":50000,"buyPrice":50000,
              "sellPrice":50000,"isRegister":true,"cashGroupId":1,"subCash":false,"exFee":0}]
})";

constexpr auto alertsRoute = "/alerts_page";
constexpr auto editorRoute = "/alert_editor_page";

// Runs an event loop until the task is done and hands back its result, so a case can go on line by
// line while file and network work proceeds.
template <typename T>
T await(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

// What the rules file holds, as the next start reads it.
QList<AlertRule> kept(const QString& path) {
    // A second store over the same path shows what was really written, apart from what the book
    // holds in memory.
    AlertRuleStore store(path);
    return store.load(QDateTime::currentDateTimeUtc()).value;
}

// Collects one role from top to bottom, so comparing the result with a list checks the number and
// the order of the rows as well as their texts.
QStringList column(const AlertListModel& model, int role) {
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row), role).toString());
    return values;
}

} // namespace

class TestAlertsPageController : public QObject {
    Q_OBJECT

private:
    // One folder serves the whole run, so files of different cases are kept apart by the number in
    // m_cases.
    QTemporaryDir m_dir;
    // Members are destroyed from last to first. The board holds plain pointers to the app
    // controller and the navigator, and the navigator a reference to the controller registry, so
    // each has to be declared after what it uses.
    std::unique_ptr<FinanceFixture> m_finance;
    std::shared_ptr<QSettings> m_preferences;
    std::unique_ptr<AppLocale> m_appLocale;
    std::unique_ptr<ZolvekAppController> m_app;
    std::unique_ptr<ControllerRegistry> m_controllers;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<CurrencyBoardPageController> m_board;
    std::shared_ptr<AlertBook> m_book;
    QString m_alertsPath;
    // Counts runs of init(), which means data rows too: the first run uses prefs1.conf and
    // alerts1/alerts.json, the second prefs2.conf and alerts2/alerts.json.
    int m_cases = 0;

    [[nodiscard]] std::shared_ptr<AlertBook> bookAt(const QString& path) {
        auto book = std::make_shared<AlertBook>(std::make_unique<AlertRuleStore>(path), nullptr);
        // A load problem only leaves a warning in the test output; the caller gets a book either
        // way.
        if (book->load(QDateTime::currentDateTimeUtc()) != AlertRuleStore::Problem::none)
            qWarning("the rules file could not be read");
        return book;
    }

    [[nodiscard]] std::unique_ptr<AlertsPageController> alertsPage() {
        m_navigator->toNamed(QString::fromLatin1(alertsRoute));
        auto page = std::make_unique<AlertsPageController>(AlertsPageController::Dependencies{
            .book = m_book, .board = m_board.get(), .navigator = m_navigator.get()});
        // Called by hand, since the case builds the controller itself and no page is shown.
        page->onReady();
        return page;
    }

    // The editor as the route opens it with these arguments.
    [[nodiscard]] std::unique_ptr<AlertEditorPageController> editor(const QVariantMap& arguments) {
        // An editor left open by the case is closed first: a route is not opened on itself.
        if (m_navigator->currentRoute() == QString::fromLatin1(editorRoute))
            m_navigator->back();
        // The controller is given no arguments of its own, only the navigator, so the route has to
        // be open with them before the controller is built.
        m_navigator->toNamed(QString::fromLatin1(editorRoute), arguments);
        // The display currency is passed as a function that asks the app controller at each call,
        // not as a value fixed when the editor is built.
        auto editor =
            std::make_unique<AlertEditorPageController>(AlertEditorPageController::Dependencies{
                .book = m_book,
                .board = m_board.get(),
                .displayCurrency = [this] { return m_app->selectedCurrency(); },
                .navigator = m_navigator.get(),
            });
        editor->onReady();
        return editor;
    }

    [[nodiscard]] std::unique_ptr<AlertEditorPageController> newRuleOn(const QString& symbol) {
        return editor({{QString::fromLatin1(AlertsPageController::symbolArgument), symbol}});
    }

    [[nodiscard]] QString rowTextOf(const QString& id) const {
        return AlertTexts::rule(*m_book->find(id), u"Euro"_s, *L10n::instance().localizations());
    }

private Q_SLOTS:
    void initTestCase() { qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(u"data"_s))); }

    void init() {
        // The language and the number format are set separately and outlive a case. Some cases end
        // in Persian, so both go back to English here, or the texts and digits expected below
        // would not match.
        L10n::instance().setLanguage(u"en"_s);
        setDefaultFormattingLocale(u"en"_s);
        // The snack bar is shared by all cases; a message left by an earlier one could otherwise
        // be taken for a new one.
        SnackBar::instance().finished();
        m_finance = std::make_unique<FinanceFixture>();
        // The answers have to be in place before the board asks for them further down.
        m_finance->answer(boardPath, 200, board);
        m_finance->answer(groupsPath, 200, groups);
        m_finance->answer(letterPath, 200, R"({"id":1,"name":"Hello"})");
        const QString prefs = m_dir.filePath(u"prefs%1.conf"_s.arg(++m_cases));
        m_preferences = std::make_shared<QSettings>(prefs, QSettings::IniFormat);
        m_appLocale = std::make_unique<AppLocale>();
        m_app = std::make_unique<ZolvekAppController>(
            m_preferences, m_finance->registry.get<FetchPrefLangUseCase>(), *m_appLocale);
        // The dollar is the unit behind the prefilled lines the cases expect, such as 1.2000 for
        // the Euro.
        m_app->setSelectedCurrency(CurrencyConvertorType::dollar);
        m_controllers = std::make_unique<ControllerRegistry>();
        m_navigator = std::make_unique<Navigator>(*m_controllers);
        // No view is attached to the navigator, so the three routes can share one page address;
        // the cases use only route names and arguments.
        const QUrl page(u"qrc:/test/Page.qml"_s);
        m_navigator->setRoutes({{u"/currency_board_page"_s, page, {}},
                                {QString::fromLatin1(alertsRoute), page, {}},
                                {QString::fromLatin1(editorRoute), page, {}}});
        // Opened first so that it lies beneath the others: closing an editor leads back here,
        // which is how the cases tell that it has closed.
        m_navigator->toNamed(u"/currency_board_page"_s);

        // The real board against the loopback service: the rows and prices the editor offers.
        m_board =
            std::make_unique<CurrencyBoardPageController>(CurrencyBoardPageController::Dependencies{
                .fetchCurrenciesBoardUseCase =
                    m_finance->registry.get<FetchCurrenciesBoardUseCase>(),
                .fetchGroupIdCurrenciesUseCase =
                    m_finance->registry.get<FetchGroupIdCurrenciesUseCase>(),
                .fetchLetterUseCase = m_finance->registry.get<FetchLetterUseCase>(),
                .preferences = m_preferences,
                .appController = m_app.get(),
                .navigator = m_navigator.get(),
            });
        // Rows and rates come from separate requests. Both are awaited, because a prefilled line
        // needs the row's price and the dollar rate to divide it by.
        m_board->onReady();
        QTRY_VERIFY(!m_board->boardCurrencies().isEmpty() &&
                    m_board->rateGroups().contains(u"USD_IST"_s));

        // Neither the file nor its folder exists yet. A refused amount can thus be checked by the
        // file's absence, and the first save starts from nothing.
        m_alertsPath = m_dir.filePath(u"alerts%1/alerts.json"_s.arg(m_cases));
        m_book = bookAt(m_alertsPath);
    }

    void cleanup() {
        // init() replaces the navigator and the app controller, to which the board holds plain
        // pointers, so the board has to go before the next run begins.
        m_board.reset();
        m_book.reset();
    }

    // What the editor takes and refuses, typed in any of the three digit sets: a refused
    // amount says so next to its field and nothing reaches the book or the file.
    void theEditorReadsAndRefusesAmounts_data() {
        // The last column is looked at only for accepted rows; in refused ones its 0.0 is a
        // filler.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("read");
        using Kind = AlertEditorPageController::Kind;
        const int line = static_cast<int>(Kind::above);
        const int move = static_cast<int>(Kind::move);
        QTest::addRow("Latin") << line << u"90000"_s << true << 90000.0;
        QTest::addRow("Persian") << line << u"۹۰۰۰۰"_s << true << 90000.0;
        QTest::addRow("Arabic-Indic with the Arabic decimal sign")
            << line << u"٩٠٠٠٠٫٥"_s << true << 90000.5;
        QTest::addRow("zero") << line << u"0"_s << false << 0.0;
        QTest::addRow("negative") << line << u"-5"_s << false << 0.0;
        QTest::addRow("letters") << line << u"abc"_s << false << 0.0;
        QTest::addRow("empty") << line << QString() << false << 0.0;
        // The percentage has to be above zero and at most 1000, the upper end included: 1000 is
        // taken and 1000.01 is not.
        QTest::addRow("percent zero") << move << u"0"_s << false << 0.0;
        QTest::addRow("percent 1000") << move << u"1000"_s << true << 1000.0;
        QTest::addRow("percent beyond 1000") << move << u"1000.01"_s << false << 0.0;
        QTest::addRow("percent in Persian") << move << u"۲٫۵"_s << true << 2.5;
    }
    void theEditorReadsAndRefusesAmounts() {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(double, read);
        // The kind decides which field receives the text, which of the two refusal flags may rise
        // and which member of the saved rule holds the number.
        const bool moveRule = kind == static_cast<int>(AlertEditorPageController::Kind::move);

        auto editor = newRuleOn(u"EUR"_s);
        editor->setKindIndex(kind);
        if (moveRule)
            editor->setPercentText(typed);
        else
            editor->setLineText(typed);
        // Attached before submit(), as the signal is sent while the task runs.
        QSignalSpy saved(editor.get(), &AlertEditorPageController::saved);

        QCOMPARE(await(editor->submit()), accepted);
        // Only the flag of the field in use may rise: a refused percentage must not mark the line,
        // nor the other way round.
        QCOMPARE(editor->lineRefused(), !moveRule && !accepted);
        QCOMPARE(editor->percentRefused(), moveRule && !accepted);
        QCOMPARE(saved.size(), accepted ? 1 : 0);
        // A refused amount has to be stopped before the book is touched, so the rules are still
        // empty and no file has been created.
        if (!accepted) {
            QVERIFY(m_book->rules().isEmpty());
            QVERIFY(!QFile::exists(m_alertsPath));
            // Typing again takes the message away.
            editor->setLineText(u"1"_s);
            editor->setPercentText(u"1"_s);
            QVERIFY(!editor->lineRefused() && !editor->percentRefused());
            return;
        }
        // Read back from disk: an accepted amount has to be in the file by the time submit() ends.
        const QList<AlertRule> inFile = kept(m_alertsPath);
        QCOMPARE(inFile.size(), 1);
        QCOMPARE(inFile[0].symbol, u"EUR"_s);
        QCOMPARE(moveRule ? inFile[0].percent : inFile[0].line, read);
        QCOMPARE(inFile[0].kind, moveRule ? AlertKind::move : AlertKind::above);
    }

    // A new rule starts on the display currency of the moment, the line at the row's current
    // price in it (for the price watched); a row without buy and sell prices watches the price.
    void aNewRuleIsPrefilledInTheDisplayCurrency() {
        auto editor = newRuleOn(u"EUR"_s);
        QVERIFY(editor->isNew());
        QCOMPARE(editor->rowNames(), (QStringList{u"Euro"_s, u"Gold"_s}));
        QCOMPARE(editor->rowIndex(), 0);
        QVERIFY(editor->rowRegistered());
        QCOMPARE(editor->unitName(), u"Dollar"_s);
        // 60,000 Toman at 50,000 Toman the dollar.
        QCOMPARE(editor->lineText(), u"1.2000"_s);
        // The line follows the price watched: 1,000,000 Toman to buy, at 50,000 the dollar, is 20.
        editor->setFieldIndex(static_cast<int>(AlertEditorPageController::Field::buy));
        QCOMPARE(editor->lineText(), u"20.0000"_s);

        // The editor still watches the buy price from the step before. Gold has none, so the field
        // has to fall back to the price, and the line becomes 2,500,000 / 50,000 = 50.
        editor->setRowIndex(1);
        QVERIFY(!editor->rowRegistered());
        QCOMPARE(editor->fieldIndex(), static_cast<int>(AlertEditorPageController::Field::price));
        QCOMPARE(editor->lineText(), u"50.0000"_s);

        // In Toman the line is whole, and in Persian it is written in Persian digits, which the
        // editor reads back as the same amount.
        m_app->setSelectedCurrency(CurrencyConvertorType::toman);
        L10n::instance().setLanguage(u"fa"_s);
        setDefaultFormattingLocale(u"fa"_s);
        // A second editor is needed, because a new rule takes its unit from the display currency
        // when it starts; the helper closes the first one's route.
        auto persian = newRuleOn(u"XAU"_s);
        QCOMPARE(persian->unitName(), L10n::instance().currencyToman());
        QCOMPARE(persian->lineText(), formatPrice(2500000.0, true));
        // The expected text above comes from formatPrice itself, so the comparison alone would
        // also pass with Latin digits. This check shows that they are Persian.
        QVERIFY(persian->lineText().contains(u'۲'));
        // Nothing is typed before submitting, so the text the editor wrote has to be read back by
        // the editor as exactly 2500000.
        QVERIFY(await(persian->submit()));
        QCOMPARE(m_book->rules().size(), 1);
        QCOMPARE(m_book->rules()[0].line, 2500000.0);
        QCOMPARE(m_book->rules()[0].unit, CurrencyConvertorType::toman);
    }

    // "Alert me" names the row; an unknown or absent one starts on the board's first row.
    void theEditorStartsOnTheRowItWasOpenedFor_data() {
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<int>("row");
        const QString key = QString::fromLatin1(AlertsPageController::symbolArgument);
        // Only this row proves that the argument is used: Gold is second on the board, while the
        // others expect row 0, which is also where the editor starts without a usable symbol.
        QTest::addRow("Gold") << QVariantMap{{key, u"XAU"_s}} << 1;
        QTest::addRow("Euro") << QVariantMap{{key, u"EUR"_s}} << 0;
        QTest::addRow("unknown row") << QVariantMap{{key, u"NOPE"_s}} << 0;
        QTest::addRow("from the alerts page") << QVariantMap{} << 0;
    }
    void theEditorStartsOnTheRowItWasOpenedFor() {
        QFETCH(QVariantMap, arguments);
        QFETCH(int, row);
        // The local variable hides the helper of the same name, hence this->.
        auto editor = this->editor(arguments);
        QCOMPARE(editor->rowIndex(), row);
        // Holds for the fallback as well: an editor that starts on the first row also has its line
        // filled in.
        QVERIFY(!editor->lineText().isEmpty());
    }

    // Editing keeps the rule's id and its unit, whatever the display currency has become;
    // Cancel leaves the book as it was.
    void editingKeepsTheIdAndTheUnit() {
        auto first = newRuleOn(u"EUR"_s);
        first->setLineText(u"1.5"_s);
        QVERIFY(await(first->submit()));
        const QString id = m_book->rules()[0].id;
        // QUuid::fromString() gives a null id for text it cannot parse, so this checks the form of
        // the id the book keeps.
        QVERIFY(!QUuid::fromString(id).isNull());

        // Switched away from the rule's own unit, so an editor that took the display currency
        // would show Toman here.
        m_app->setSelectedCurrency(CurrencyConvertorType::toman);
        const QVariantMap arguments{
            {QString::fromLatin1(AlertsPageController::ruleIdArgument), id}};
        auto cancelled = editor(arguments);
        QVERIFY(!cancelled->isNew());
        QCOMPARE(cancelled->unitName(), u"Dollar"_s);
        // A stored line comes back as short as it was typed, unlike the four decimals of a
        // prefilled one.
        QCOMPARE(cancelled->lineText(), u"1.5"_s);
        cancelled->setLineText(u"3"_s);
        cancelled->cancel();
        // Cancel closes the editor's route, which uncovers the board, and the 3 typed above does
        // not reach the book.
        QCOMPARE(m_navigator->currentRoute(), u"/currency_board_page"_s);
        QCOMPARE(m_book->rules()[0].line, 1.5);

        auto changed = editor(arguments);
        // Two things change at once, the kind and the line. The checks below then find a single
        // rule with the old id, so the edit has replaced the rule and not added a second one.
        changed->setKindIndex(static_cast<int>(AlertEditorPageController::Kind::below));
        changed->setLineText(u"1.1"_s);
        QVERIFY(await(changed->submit()));
        const QList<AlertRule> inFile = kept(m_alertsPath);
        QCOMPARE(inFile.size(), 1);
        QCOMPARE(inFile[0].id, id);
        QCOMPARE(inFile[0].unit, CurrencyConvertorType::dollar);
        QCOMPARE(inFile[0].kind, AlertKind::below);
        QCOMPARE(inFile[0].line, 1.1);

        // Saved from the page: the editor closes.
        auto again = editor(arguments);
        // Unlike submit(), this is not awaited, so the route is polled until the save has ended
        // and the editor has closed.
        again->save();
        QTRY_COMPARE(m_navigator->currentRoute(), u"/currency_board_page"_s);
    }

    // The page shows the book's rules in words, with the row's title from the board, and follows
    // the book (a firing while it is shown), pausing, deleting and a change of language.
    void thePageFollowsTheBookAndTheLanguage() {
        // The rules go straight into the book, past the editor, so their ids are short and known.
        // The order of the put() calls is the order of the rows: Gold 0, Euro 1, the unknown
        // symbol 2.
        AlertRule gold{.id = u"g"_s,
                       .symbol = u"XAU"_s,
                       .kind = AlertKind::move,
                       .unit = CurrencyConvertorType::dollar,
                       .percent = 2,
                       .direction = AlertDirection::up,
                       .window = AlertWindow::oneHour,
                       .createdAt = QDateTime::currentDateTimeUtc(),
                       .state = {}};
        AlertRule euro{.id = u"e"_s,
                       .symbol = u"EUR"_s,
                       .kind = AlertKind::above,
                       .unit = CurrencyConvertorType::dollar,
                       .line = 1.25,
                       .createdAt = QDateTime::currentDateTimeUtc(),
                       .state = {}};
        // A copy of the Euro rule for a symbol the board does not have. With no title to look up,
        // its text shows the symbol itself.
        AlertRule gone = euro;
        gone.id = u"x"_s;
        gone.symbol = u"OLD"_s;
        QVERIFY(await(m_book->put(gold)));
        QVERIFY(await(m_book->put(euro)));
        QVERIFY(await(m_book->put(gone)));

        auto page = alertsPage();
        AlertListModel& rules = *page->rules();
        QVERIFY(!page->empty());
        QCOMPARE(column(rules, AlertListModel::RuleTextRole),
                 (QStringList{u"Gold rises 2 % within 1 hour"_s, u"Euro above 1.2500 Dollar"_s,
                              u"OLD above 1.2500 Dollar"_s}));
        // The move rule counts as armed from the start, while a rule with a line has to see a
        // price first, to know on which side of the line it stands.
        QCOMPARE(column(rules, AlertListModel::StatusTextRole),
                 (QStringList{u"Armed"_s, u"Waiting for a price"_s, u"Waiting for a price"_s}));

        // A live answer arms the Euro rule, the next one finds it past its line: it fires, and
        // the page says so in place while it is shown.
        QSignalSpy changed(&rules, &QAbstractItemModel::dataChanged);
        QSignalSpy reset(&rules, &QAbstractItemModel::modelReset);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        DisplayRates rates;
        rates.setRate(CurrencyConvertorType::toman, 1);
        rates.setRate(CurrencyConvertorType::dollar, 50000);
        // Quotes are in Toman, so the dollar price is multiplied back: 1.2 becomes 60,000 and 1.3
        // becomes 65,000, on either side of the line at 1.25, which is 62,500. The offset in
        // seconds makes the second answer later than the first.
        const auto answer = [&](int seconds, double euroDollars) {
            return AlertAnswer{.receivedAt = now.addSecs(seconds),
                               .live = true,
                               .pricesOld = false,
                               .quotes = {HistoryQuote{.symbol = u"EUR"_s,
                                                       .title = u"Euro"_s,
                                                       .price = euroDollars * 50000,
                                                       .buy = std::nullopt,
                                                       .sell = std::nullopt}},
                               .rates = rates};
        };
        // 1.2 is below the line of 1.25, so this answer fires nothing and only arms the rule.
        QVERIFY(await(m_book->judge(answer(0, 1.2))).isEmpty());
        // 1.3 is above the line and the rule is armed, so exactly one firing comes back.
        QCOMPARE(await(m_book->judge(answer(60, 1.3))).size(), 1);
        QVERIFY(!changed.isEmpty());
        // The rows must be updated through dataChanged. A model reset would make a view build its
        // whole list again.
        QCOMPARE(reset.size(), 0);
        const QString fired = column(rules, AlertListModel::StatusTextRole)[1];
        // The time of the firing depends on the clock and is left out of the check; the text is
        // printed if it does not match.
        QVERIFY2(fired.startsWith(u"Fired at "_s) && fired.contains(u"1.3000 Dollar"_s),
                 qPrintable(fired));
        // It was still waiting for a price before. A live answer without its symbol settles that
        // the row is gone.
        QCOMPARE(column(rules, AlertListModel::StatusTextRole)[2], u"Row no longer on the board"_s);

        // Paused and resumed: in the list and in the file.
        QVERIFY(await(page->pause(u"g"_s, true)));
        QCOMPARE(rules.data(rules.index(0), AlertListModel::PausedRole).toBool(), true);
        QCOMPARE(column(rules, AlertListModel::StatusTextRole)[0], u"Paused"_s);
        // pause() ends after the file is written, so the file can be read at once. Gold is the
        // first rule there too.
        QVERIFY(kept(m_alertsPath)[0].paused);
        QVERIFY(await(page->pause(u"g"_s, false)));
        QVERIFY(!kept(m_alertsPath)[0].paused);

        // The language shown: Persian words, Persian digits.
        L10n::instance().setLanguage(u"fa"_s);
        setDefaultFormattingLocale(u"fa"_s);
        // Read from the same model, with no new page built, so the texts have to follow the
        // language at the time they are asked for.
        const QString persian = column(rules, AlertListModel::RuleTextRole)[1];
        // The row's Latin name stands isolated in the right-to-left sentence.
        QCOMPARE(persian, L10n::instance().alertAbove().arg(u"\u2068Euro\u2069"_s,
                                                            formatPrice(1.25, false) + u' ' +
                                                                L10n::instance().currencyDollar()));
        // Both sides of the comparison above use formatPrice, so the Persian digit is checked on
        // its own.
        QVERIFY(persian.contains(u'۱'));

        // Deleted: gone from the list and the file; the last one leaves the page empty.
        QSignalSpy emptied(page.get(), &AlertsPageController::emptyChanged);
        // Removing the middle rule must leave the other two in their order.
        QVERIFY(await(page->remove(u"e"_s)));
        QCOMPARE(column(rules, AlertListModel::RuleIdRole), (QStringList{u"g"_s, u"x"_s}));
        QCOMPARE(kept(m_alertsPath).size(), 2);
        QVERIFY(await(page->remove(u"g"_s)));
        QVERIFY(await(page->remove(u"x"_s)));
        QVERIFY(page->empty());
        // Three rules were removed, but the signal comes once, when the page turns from filled to
        // empty, and not at each removal.
        QCOMPARE(emptied.size(), 1);
        QVERIFY(kept(m_alertsPath).isEmpty());
    }

    // A save the file does not take says so in the snack bar; the page and the editor show the
    // rules as the book holds them.
    void aFailedSaveSaysSo() {
        // An ordinary file takes the place where the rules file's folder would have to be.
        QFile blocker(m_dir.filePath(u"blocker%1"_s.arg(m_cases)));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Its folder is a file: nothing can be written there.
        m_book = bookAt(blocker.fileName() + u"/alerts.json"_s);

        // Built after m_book has been replaced, since the helper hands over the book of the
        // moment.
        auto editor = newRuleOn(u"EUR"_s);
        QSignalSpy saved(editor.get(), &AlertEditorPageController::saved);
        QVERIFY(!await(editor->submit()));
        QCOMPARE(saved.size(), 0);
        QCOMPARE(SnackBar::instance().message(), L10n::instance().alertSaveFailed());
        // The flag has to drop after a failed save as well, or the editor would stay busy.
        QVERIFY(!editor->saving());
        // Ends the first message, so that the same text found after pause() must come from that
        // second failure.
        SnackBar::instance().finished();

        auto page = alertsPage();
        // Compared with the book and not with a fixed number. The next line takes the first rule,
        // so the case counts on the new rule being in the book even though the file did not take
        // it.
        QCOMPARE(page->rules()->rowCount(), m_book->rules().size());
        const QString id = m_book->rules()[0].id;
        QVERIFY(!await(page->pause(id, true)));
        QCOMPARE(SnackBar::instance().message(), L10n::instance().alertSaveFailed());
        // Whatever state the book keeps after the failed pause, the page has to show the same one.
        QCOMPARE(page->rules()->data(page->rules()->index(0), AlertListModel::PausedRole).toBool(),
                 m_book->find(id)->paused);
    }
};

QTEST_GUILESS_MAIN(TestAlertsPageController)
#include "tst_alerts_page_controller.moc"
