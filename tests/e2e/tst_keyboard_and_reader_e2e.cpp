// Zolvek without a mouse and through a screen reader's eyes: the real program (AppStartup)
// against zolvek-demo-service. On every page, and in the side menu and the currency sheet, Tab
// visits each control once and comes back, Enter or Space does what a click does, the keys with
// a fixed meaning work, and every control has a role and a name that the program takes from the
// catalogue of the language shown (or from the service).

#include "core/service_registry/service_registry.h"
#include "data/alerts/alert_book.h"
#include "data/history/price_history_store.h"
#include "l10n/app_localizations.h"
#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/snack_bar.h"
#include "presentation/controllers/currency_board_chart_page_controller.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "running_program.h"
#include "utils/app_info.h"

#include <QAccessible>
#include <QClipboard>
#include <QCoro/QCoroTask>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The place a person is at: a page, or the menu or the sheet over the board.
enum class Place { Board, Menu, Sheet, Detail, Chart, About, Terms, Contact, Alerts, AlertEditor };

const char* nameOf(Place place) {
    switch (place) {
    case Place::Board:
        return "board";
    case Place::Menu:
        return "menu";
    case Place::Sheet:
        return "sheet";
    case Place::Detail:
        return "detail";
    case Place::Chart:
        return "chart";
    case Place::About:
        return "about";
    case Place::Terms:
        return "terms";
    case Place::Contact:
        return "contact";
    case Place::Alerts:
        return "alerts";
    case Place::AlertEditor:
        return "alert editor";
    }
    return "";
}

// Characters that carry no words: digits of any script, punctuation, symbols, spaces, marks.
bool carriesNoWords(const QString& text) {
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

} // namespace

class TestKeyboardAndReader : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // Stands in for the desktop's browser and mail program.
    void openUrl(const QUrl& url) { m_openedUrls.append(url); }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void tabVisitsEveryControlOnceAndComesBack_data();
    void tabVisitsEveryControlOnceAndComesBack();
    void enterAndSpaceDoWhatAClickDoes_data();
    void enterAndSpaceDoWhatAClickDoes();
    void keysWithAFixedMeaning();
    void theLanguageFieldChangesNothingUntilChosenFromItsList();
    void boardTabOrderFollowsTheReadingOrder_data();
    void boardTabOrderFollowsTheReadingOrder();
    void focusReturnsToTheRowThatOpenedThePage_data();
    void focusReturnsToTheRowThatOpenedThePage();
    void theFocusedShareButtonIsClearOfTheFixedHeader();
    void theRangeSwitchMovesByArrowsMirroredInRightToLeft_data();
    void theRangeSwitchMovesByArrowsMirroredInRightToLeft();
    void theFocusedRowIsClearOfTheFadeAndTheAddButton();
    void noticesAreInTheReaderTreeOnlyWhileShown();
    void forgettingThePriceHistoryFromTheMenu();
    void everyControlHasARoleAndANameInEveryLanguage_data();
    void everyControlHasARoleAndANameInEveryLanguage();
    // The same for the Alerts page and the rule editor, in a function of their own: one
    // function's places in seven languages take most of the test's time limit already.
    void theAlertsPagesHaveRolesAndNamesInEveryLanguage_data();
    void theAlertsPagesHaveRolesAndNamesInEveryLanguage();

private:
    [[nodiscard]] QQuickWindow* window() const { return m_program->window(); }
    [[nodiscard]] QQuickItem* item(const QString& objectName) const {
        return Ui::visibleItem(window(), objectName);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window(), key, modifiers);
    }

    // The control with the keyboard's focus: the focused item or the nearest named item above
    // it (a list for its rows), and its name.
    [[nodiscard]] QQuickItem* focusStopItem() const;
    [[nodiscard]] QString focusStop() const;
    // The stops that Tab (or Shift+Tab) visits from the focused one until it is back there.
    [[nodiscard]] QStringList tabCycle(Qt::KeyboardModifiers modifiers) const;

    void goTo(Place place);
    void backToTheBoard();
    [[nodiscard]] bool menuOpenAtRest() const;
    [[nodiscard]] bool sheetUpAtRest() const;
    [[nodiscard]] int displayedIndexOf(const QString& symbol) const;
    [[nodiscard]] int currentRow() const {
        return item(u"boardList"_s)->property("currentIndex").toInt();
    }
    // The card of a shown row, brought into the middle of the list (as far as it goes).
    [[nodiscard]] QQuickItem* rowCard(int index) const;
    // The window's rectangle of an item.
    [[nodiscard]] static QRectF sceneRect(const QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
    // Every notice (a notification, which screen readers speak as it appears) in the window's
    // accessibility tree, by its name.
    [[nodiscard]] QStringList noticesInTheReaderTree() const;

    // The day's changes the rows show, by their texts; empty when none shows.
    [[nodiscard]] QStringList shownDayChanges() const;
    // The names of the dialogs on screen, as a screen reader reads them.
    [[nodiscard]] QStringList dialogsInTheReaderTree() const;

    // What an item's accessible interface offers, or why it offers nothing.
    [[nodiscard]] QString readerProblem(QQuickItem* item, const AppLocalizations& catalogue) const;
    // Every interactive item on screen that a screen reader reaches, with what is wrong.
    [[nodiscard]] QStringList readerProblems(const AppLocalizations& catalogue,
                                             QQuickWindow* in = nullptr) const;
    // Changes the language and checks every control of those places, then back to English.
    void checkRolesAndNames(const QString& code, const QList<Place>& places);
    // The compact board's window once it has been made, else nullptr.
    [[nodiscard]] QQuickWindow* compactBoard() const {
        return qobject_cast<QQuickWindow*>(window()->property("compactBoard").value<QObject*>());
    }
    // The texts a name may hold besides the catalogue's: those that come from the service.
    [[nodiscard]] QStringList serviceTexts() const;

    std::unique_ptr<RunningProgram> m_program;
    QList<QUrl> m_openedUrls;
    QString m_chartSymbol;
};

void TestKeyboardAndReader::initTestCase() {
    m_program = std::make_unique<RunningProgram>(
        QStringList{u"--pref-lang"_s, u"en"_s, u"--letter"_s, u"3"_s});
    QString error;
    QVERIFY2(m_program->start(&error), qPrintable(error));
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    // The board opens with the focus on its first control in reading order, the menu button.
    QTRY_COMPARE(focusStop(), u"leadingButton"_s);
    for (const auto& scheme : {u"https"_s, u"http"_s, u"mailto"_s})
        QDesktopServices::setUrlHandler(scheme, this, "openUrl");

    // A row without quotes on the board too, whose tap opens the chart.
    const auto& rows = m_program->board()->boardCurrencies();
    const auto plain = std::find_if(rows.cbegin(), rows.cend(), [](const auto& row) {
        return !row.isRegister().value_or(false) && row.symbol();
    });
    QVERIFY(plain != rows.cend());
    m_chartSymbol = *plain->symbol();
    QStringList shown = m_program->board()->displayedSymbols();
    m_program->board()->saveCurrencySelection(shown << m_chartSymbol);
    QTRY_VERIFY(displayedIndexOf(m_chartSymbol) >= 0);

    // A rule on the Alerts page, with its buttons.
    const auto alerts = serviceRegistry().get<AlertBook>();
    QVERIFY(QCoro::waitFor(alerts->put({.id = u"reader"_s,
                                        .symbol = u"USD"_s,
                                        .kind = AlertKind::above,
                                        .unit = CurrencyConvertorType::toman,
                                        .line = 1e9,
                                        .createdAt = QDateTime::currentDateTimeUtc(),
                                        .state = {}})));
}

void TestKeyboardAndReader::cleanupTestCase() {
    for (const auto& scheme : {u"https"_s, u"http"_s, u"mailto"_s})
        QDesktopServices::unsetUrlHandler(scheme);
    m_program.reset();
}

void TestKeyboardAndReader::cleanup() {
    backToTheBoard();
}

QQuickItem* TestKeyboardAndReader::focusStopItem() const {
    for (QQuickItem* up = window()->activeFocusItem(); up; up = up->parentItem()) {
        const QString name = up->objectName();
        // A row of the board or the sheet is its list's stop.
        if (!name.isEmpty() && name != u"boardRow"_s && !name.startsWith(u"sheetEntry_"_s))
            return up;
    }
    return nullptr;
}

QString TestKeyboardAndReader::focusStop() const {
    QQuickItem* stop = focusStopItem();
    return stop ? stop->objectName() : QString();
}

QStringList TestKeyboardAndReader::tabCycle(Qt::KeyboardModifiers modifiers) const {
    QStringList stops{focusStop()};
    QQuickItem* first = focusStopItem();
    QList<QQuickItem*> seen{first};
    for (int step = 0; step < 40; ++step) {
        QTest::keyClick(window(), Qt::Key_Tab, modifiers);
        QQuickItem* now = focusStopItem();
        if (now == first)
            return stops;
        // A list's rows are one stop: arriving on another row of it is the same stop again.
        if (seen.contains(now))
            return stops << u"(again) "_s + focusStop();
        seen.append(now);
        stops.append(focusStop());
    }
    return stops << u"(no way back)"_s;
}

bool TestKeyboardAndReader::menuOpenAtRest() const {
    QQuickItem* menu = item(u"sideMenu"_s);
    QQuickItem* panel = item(u"sideMenuPanel"_s);
    return menu && panel && menu->property("opened").toBool() && qFuzzyIsNull(panel->x());
}

bool TestKeyboardAndReader::sheetUpAtRest() const {
    QQuickItem* entry = item(u"sheetEntry_0"_s);
    return entry && qFuzzyCompare(Ui::seenOpacity(entry), 1.0) && focusStop() == u"sheetList"_s;
}

int TestKeyboardAndReader::displayedIndexOf(const QString& symbol) const {
    const auto& rows = m_program->board()->displayCurrencies();
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).symbol() == symbol)
            return i;
    }
    return -1;
}

void TestKeyboardAndReader::goTo(Place place) {
    // A page opens with the focus on what a screen reader should read first: a row's page on
    // the row's prices, the other pages on the back button.
    auto openRoute = [this](const QString& route, const QString& firstStop = u"leadingButton"_s) {
        // Generous waits: under sanitizers on a busy machine a page's entry takes its time.
        QTRY_COMPARE_WITH_TIMEOUT(Navigator::instance().currentRoute(), route, 15'000);
        QTRY_VERIFY_WITH_TIMEOUT(m_program->pagesAtRest(), 15'000);
        QTRY_COMPARE_WITH_TIMEOUT(focusStop(), firstStop, 15'000);
    };
    switch (place) {
    case Place::Board:
        // The rows, where Tab leads from the menu button the page opens with.
        QTRY_VERIFY(focusStop() == u"boardList"_s || focusStop() == u"leadingButton"_s);
        for (int step = 0; step < 3 && focusStop() != u"boardList"_s; ++step)
            key(Qt::Key_Tab);
        QCOMPARE(focusStop(), u"boardList"_s);
        break;
    case Place::Menu:
        key(Qt::Key_F10);
        QTRY_VERIFY(menuOpenAtRest());
        QTRY_COMPARE(focusStop(), u"languageField"_s);
        break;
    case Place::Sheet:
        key(Qt::Key_M, Qt::ControlModifier);
        QTRY_VERIFY(sheetUpAtRest());
        break;
    case Place::Detail:
        m_program->board()->openRow(displayedIndexOf(u"USD"_s));
        openRoute(u"/currency_board_detail_page"_s, u"headerCard"_s);
        QTRY_VERIFY(item(u"shareButton"_s));
        break;
    case Place::Chart: {
        m_program->board()->openRow(displayedIndexOf(m_chartSymbol));
        openRoute(u"/currency_board_chart_page"_s, u"chartCard"_s);
        // Its first fetch done, so that what a key starts is seen on its own.
        auto* chart = ControllerRegistry::instance().find<CurrencyBoardChartPageController>();
        QVERIFY(chart);
        QTRY_VERIFY(!chart->isLoading() && chart->candleCount() > 0);
        break;
    }
    case Place::About:
        Navigator::instance().toNamed(u"/about_us_page"_s);
        openRoute(u"/about_us_page"_s);
        break;
    case Place::Terms:
        Navigator::instance().toNamed(u"/terms_and_conditions_page"_s);
        openRoute(u"/terms_and_conditions_page"_s);
        break;
    case Place::Contact:
        Navigator::instance().toNamed(u"/contact_us_page"_s);
        openRoute(u"/contact_us_page"_s);
        QTRY_VERIFY(item(u"websiteEntry"_s));
        break;
    // The Alerts page opens on its first rule, the editor on its row.
    case Place::Alerts:
        Navigator::instance().toNamed(u"/alerts_page"_s);
        openRoute(u"/alerts_page"_s, u"alertRule_reader"_s);
        break;
    case Place::AlertEditor:
        Navigator::instance().toNamed(u"/alert_editor_page"_s, {{u"alert_symbol"_s, u"USD"_s}});
        openRoute(u"/alert_editor_page"_s, u"rowChoice"_s);
        break;
    }
}

void TestKeyboardAndReader::backToTheBoard() {
    // Escape closes what is on top, one step at a time: a popup, the sheet, the menu, a page.
    for (int step = 0; step < 6; ++step) {
        const bool atBoard = Navigator::instance().currentRoute() == u"/currency_board_page"_s &&
                             !item(u"sideMenu"_s) && !item(u"sheetEntry_0"_s) &&
                             m_program->pagesAtRest() && focusStop() == u"boardList"_s;
        if (atBoard)
            return;
        key(Qt::Key_Escape);
        QTest::qWait(400);
    }
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    QTRY_VERIFY(!item(u"sideMenu"_s));
    // Where the last case left the focus on the board, Tab leads back to the rows.
    for (int step = 0; step < 6 && focusStop() != u"boardList"_s; ++step)
        key(Qt::Key_Tab);
}

void TestKeyboardAndReader::tabVisitsEveryControlOnceAndComesBack_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<QStringList>("stops");

    QTest::addRow("board") << Place::Board
                           << QStringList{u"boardList"_s, u"addButton"_s, u"leadingButton"_s};
    QTest::addRow("menu") << Place::Menu
                          << QStringList{u"languageField"_s,         u"currencyField"_s,
                                         u"alertsEntry"_s,           u"compactBoardEntry"_s,
                                         u"aboutUsEntry"_s,          u"termsAndConditionsEntry"_s,
                                         u"contactUsEntry"_s,        u"forgetHistoryEntry"_s,
                                         u"startWithSessionEntry"_s, u"quitEntry"_s,
                                         u"closeMenuButton"_s};
    QTest::addRow("sheet") << Place::Sheet
                           << QStringList{u"sheetList"_s, u"customButtonControl"_s,
                                          u"sheetClose"_s};
    // Two cash and two transfer quotes, each with its share button.
    // ... then the history chart's range switch (one stop) and the chart in words.
    // "Alert me" stands between the row's prices and its quotes.
    QTest::addRow("detail") << Place::Detail
                            << QStringList{
                                   u"headerCard"_s,  u"alertMeButton"_s,    u"shareButton"_s,
                                   u"shareButton"_s, u"shareButton"_s,      u"shareButton"_s,
                                   u"rangeChoice"_s, u"historyChartCard"_s, u"leadingButton"_s};
    // "Alert me" below the row's prices, then the range switch, one stop before the chart.
    QTest::addRow("chart") << Place::Chart
                           << QStringList{u"chartCard"_s, u"leadingButton"_s, u"alertMeButton"_s,
                                          u"rangeChoice"_s};
    QTest::addRow("contact") << Place::Contact
                             << QStringList{u"leadingButton"_s, u"emailEntry"_s, u"websiteEntry"_s};
    // A rule, its three buttons, then the add button.
    QTest::addRow("alerts") << Place::Alerts
                            << QStringList{u"alertRule_reader"_s, u"editAlertButton"_s,
                                           u"pauseAlertButton"_s, u"deleteAlertButton"_s,
                                           u"addAlertButton"_s,   u"leadingButton"_s};
    // On a registered row the price watched is a choice too.
    QTest::addRow("alert editor") << Place::AlertEditor
                                  << QStringList{u"rowChoice"_s,         u"kindChoice"_s,
                                                 u"fieldChoice"_s,       u"lineField"_s,
                                                 u"cancelAlertButton"_s, u"saveAlertButton"_s,
                                                 u"leadingButton"_s};
}

void TestKeyboardAndReader::tabVisitsEveryControlOnceAndComesBack() {
    QFETCH(Place, place);
    QFETCH(QStringList, stops);
    goTo(place);

    const QStringList forwards = tabCycle({});
    QVERIFY2(forwards == stops, qPrintable(forwards.join(u", "_s)));
    // Shift+Tab walks the same circle the other way.
    QStringList backwards{stops.first()};
    for (auto stop = stops.crbegin(); stop != std::prev(stops.crend()); ++stop)
        backwards.append(*stop);
    const QStringList reverse = tabCycle(Qt::ShiftModifier);
    QVERIFY2(reverse == backwards, qPrintable(reverse.join(u", "_s)));
}

void TestKeyboardAndReader::enterAndSpaceDoWhatAClickDoes_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("stop");
    QTest::addColumn<int>("key");
    // What shows that it worked, checked below.
    QTest::addColumn<QString>("outcome");

    QTest::addRow("menu button, Enter")
        << Place::Board << u"leadingButton"_s << int(Qt::Key_Return) << u"menu open"_s;
    QTest::addRow("add button, Space")
        << Place::Board << u"addButton"_s << int(Qt::Key_Space) << u"sheet up"_s;
    QTest::addRow("board row, Enter")
        << Place::Board << u"boardList"_s << int(Qt::Key_Return) << u"current row opened"_s;
    QTest::addRow("banner, Enter") << Place::Board << u"letterBanner"_s << int(Qt::Key_Enter)
                                   << u"url https://zolvek.app/news/holiday-hours"_s;
    QTest::addRow("menu entry, Enter")
        << Place::Menu << u"aboutUsEntry"_s << int(Qt::Key_Return) << u"route /about_us_page"_s;
    QTest::addRow("compact board entry, Enter")
        << Place::Menu << u"compactBoardEntry"_s << int(Qt::Key_Return) << u"compact board shown"_s;
    QTest::addRow("menu close, Space")
        << Place::Menu << u"closeMenuButton"_s << int(Qt::Key_Space) << u"menu closed"_s;
    QTest::addRow("sheet entry, Space")
        << Place::Sheet << u"sheetList"_s << int(Qt::Key_Space) << u"first entry toggled"_s;
    QTest::addRow("sheet close, Enter")
        << Place::Sheet << u"sheetClose"_s << int(Qt::Key_Return) << u"sheet closed"_s;
    QTest::addRow("sheet save, Enter")
        << Place::Sheet << u"customButtonControl"_s << int(Qt::Key_Return) << u"sheet closed"_s;
    QTest::addRow("share, Enter") << Place::Detail << u"shareButton"_s << int(Qt::Key_Return)
                                  << u"report copied"_s;
    QTest::addRow("share, Space") << Place::Detail << u"shareButton"_s << int(Qt::Key_Space)
                                  << u"report copied"_s;
    QTest::addRow("back, Space") << Place::Detail << u"leadingButton"_s << int(Qt::Key_Space)
                                 << u"route /currency_board_page"_s;
    QTest::addRow("chart card, Enter")
        << Place::Chart << u"chartCard"_s << int(Qt::Key_Return) << u"chart fetched again"_s;
    QTest::addRow("contact entry, Enter")
        << Place::Contact << u"emailEntry"_s << int(Qt::Key_Return)
        << u"url mailto:"_s + AppInfo::instance().contactEmail();
}

void TestKeyboardAndReader::enterAndSpaceDoWhatAClickDoes() {
    QFETCH(Place, place);
    QFETCH(QString, stop);
    QFETCH(int, key);
    QFETCH(QString, outcome);
    goTo(place);

    // Tab to the stop, as a person does; the banner is reached with the arrow keys from the
    // first row of the board.
    if (stop == u"letterBanner"_s) {
        for (int step = 0; step < 40 && currentRow() > 0; ++step)
            this->key(Qt::Key_Up);
        QCOMPARE(currentRow(), 0);
        this->key(Qt::Key_Down);
    }
    for (int step = 0; step < 12 && focusStop() != stop; ++step)
        this->key(Qt::Key_Tab);
    QCOMPARE(focusStop(), stop);

    m_openedUrls.clear();
    QGuiApplication::clipboard()->clear();
    std::optional<QSignalSpy> chartLoads;
    if (auto* chart = ControllerRegistry::instance().find<CurrencyBoardChartPageController>())
        chartLoads.emplace(chart, &CurrencyBoardChartPageController::isLoadingChanged);
    QQuickItem* firstEntry = item(u"sheetEntry_0"_s);
    const bool firstTicked = firstEntry && firstEntry->property("ticked").toBool();

    this->key(Qt::Key(key));

    if (outcome.startsWith(u"route "_s)) {
        QTRY_COMPARE(Navigator::instance().currentRoute(), outcome.mid(6));
    } else if (outcome.startsWith(u"url "_s)) {
        QTRY_COMPARE(m_openedUrls, QList<QUrl>{QUrl(outcome.mid(4))});
    } else if (outcome == u"current row opened"_s) {
        // A registered row opens its detail page, any other its chart.
        const int current = item(u"boardList"_s)->property("currentIndex").toInt();
        const bool registered =
            m_program->board()->displayCurrencies().value(current).isRegister().value_or(false);
        QTRY_COMPARE(Navigator::instance().currentRoute(), registered
                                                               ? u"/currency_board_detail_page"_s
                                                               : u"/currency_board_chart_page"_s);
    } else if (outcome == u"menu open"_s) {
        QTRY_VERIFY(menuOpenAtRest());
    } else if (outcome == u"menu closed"_s) {
        QTRY_VERIFY(!item(u"sideMenu"_s));
    } else if (outcome == u"sheet up"_s) {
        QTRY_VERIFY(sheetUpAtRest());
    } else if (outcome == u"sheet closed"_s) {
        QTRY_VERIFY(!item(u"sheetEntry_0"_s));
    } else if (outcome == u"first entry toggled"_s) {
        QVERIFY(firstEntry);
        QTRY_COMPARE(firstEntry->property("ticked").toBool(), !firstTicked);
    } else if (outcome == u"report copied"_s) {
        QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith(u"📊"_s));
    } else if (outcome == u"compact board shown"_s) {
        QQuickWindow* compact = compactBoard();
        QTRY_VERIFY((compact = compactBoard()) && compact->isExposed());
        QTRY_VERIFY(!item(u"sideMenu"_s));
        compact->close();
        QTRY_VERIFY(!compact->isVisible());
        window()->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window()));
    } else if (outcome == u"chart fetched again"_s) {
        QVERIFY(chartLoads);
        QTRY_VERIFY(chartLoads->size() >= 2);
    } else {
        QFAIL(qPrintable(u"unknown outcome "_s + outcome));
    }
}

void TestKeyboardAndReader::keysWithAFixedMeaning() {
    // F10 opens and closes the menu; the focus goes back where it was.
    goTo(Place::Board);
    key(Qt::Key_F10);
    QTRY_VERIFY(menuOpenAtRest());
    key(Qt::Key_F10);
    QTRY_VERIFY(!item(u"sideMenu"_s));
    QTRY_COMPARE(focusStop(), u"boardList"_s);

    // Ctrl+M opens the sheet, Escape closes it and gives the focus back.
    key(Qt::Key_M, Qt::ControlModifier);
    QTRY_VERIFY(sheetUpAtRest());
    key(Qt::Key_Escape);
    QTRY_VERIFY(!item(u"sheetEntry_0"_s));
    QTRY_COMPARE(focusStop(), u"boardList"_s);

    // F5 loads the board again.
    QSignalSpy boards(m_program->board(), &CurrencyBoardPageController::boardCurrenciesChanged);
    key(Qt::Key_F5);
    QTRY_VERIFY(!boards.isEmpty());

    // Ctrl+C on a quote copies its report; Escape and Alt+Left go back.
    goTo(Place::Detail);
    key(Qt::Key_Tab);
    QCOMPARE(focusStop(), u"alertMeButton"_s);
    key(Qt::Key_Tab);
    QCOMPARE(focusStop(), u"shareButton"_s);
    QGuiApplication::clipboard()->clear();
    key(Qt::Key_C, Qt::ControlModifier);
    QTRY_VERIFY(QGuiApplication::clipboard()->text().startsWith(u"📊"_s));
    key(Qt::Key_Escape);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    goTo(Place::Chart);
    // F5 on the chart fetches its candles again.
    auto* chart = ControllerRegistry::instance().find<CurrencyBoardChartPageController>();
    QVERIFY(chart);
    QTRY_VERIFY(!chart->isLoading());
    QSignalSpy loads(chart, &CurrencyBoardChartPageController::isLoadingChanged);
    key(Qt::Key_F5);
    QTRY_VERIFY(loads.size() >= 2);
    key(Qt::Key_Left, Qt::AltModifier);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    // Back on the board, the focus is where it was before the page opened.
    QTRY_COMPARE(focusStop(), u"boardList"_s);

    // Ctrl+Q quits.
    QSignalSpy quits(m_program->startup().engine(), &QQmlEngine::quit);
    key(Qt::Key_Q, Qt::ControlModifier);
    QTRY_COMPARE(quits.size(), 1);
}

void TestKeyboardAndReader::theLanguageFieldChangesNothingUntilChosenFromItsList() {
    goTo(Place::Menu);
    const QString before = AppLocale::instance().currentLocale();
    // The arrow keys open the list instead of switching the language at once.
    key(Qt::Key_Down);
    QTRY_VERIFY(Ui::visibleEntry(window(), u"FA"_s));
    QCOMPARE(AppLocale::instance().currentLocale(), before);
    // In the list they move, and Enter chooses: the entry after English is Persian.
    QTRY_COMPARE(Ui::seenOpacity(Ui::visibleEntry(window(), u"FA"_s)), 1.0);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    QTRY_COMPARE(AppLocale::instance().currentLocale(), u"fa"_s);
    ControllerRegistry::instance().find<ZolvekAppController>()->changeLocale(before);
    QTRY_COMPARE(AppLocale::instance().currentLocale(), before);
}

QQuickItem* TestKeyboardAndReader::rowCard(int index) const {
    QQuickItem* list = item(u"boardList"_s);
    if (!list)
        return nullptr;
    // 1 is ListView.Center.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 1));
    QQuickItem* delegate = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate),
                              Q_ARG(int, index));
    return delegate ? delegate->property("card").value<QQuickItem*>() : nullptr;
}

QStringList TestKeyboardAndReader::noticesInTheReaderTree() const {
    QStringList notices;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node,
                                                               int depth) {
        if (!node || !node->isValid() || depth > 80)
            return;
        if (node->role() == QAccessible::Notification)
            notices << node->text(QAccessible::Name);
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window()), 0);
    return notices;
}

QStringList TestKeyboardAndReader::shownDayChanges() const {
    QStringList changes;
    const auto items = Ui::visibleItems(window());
    for (QQuickItem* shown : items) {
        if (shown->objectName() == u"dayChange"_s)
            changes << shown->property("text").toString();
    }
    return changes;
}

QStringList TestKeyboardAndReader::dialogsInTheReaderTree() const {
    QStringList dialogs;
    const auto items = Ui::visibleItems(window());
    for (QQuickItem* shown : items) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(shown);
        if (reader && reader->role() == QAccessible::Dialog)
            dialogs << reader->text(QAccessible::Name);
    }
    return dialogs;
}

// A day's history recorded through the program's own store (every price 1 % lower a day ago)
// gives the rows a change; the side menu's entry, from the keyboard, asks first (Escape
// cancels), then forgets: the changes go, the notice is shown and spoken, the store is empty.
void TestKeyboardAndReader::forgettingThePriceHistoryFromTheMenu() {
    goTo(Place::Board);
    CurrencyBoardPageController* board = m_program->board();
    const std::shared_ptr<PriceHistoryStore> history = serviceRegistry().get<PriceHistoryStore>();
    QCOMPARE(QCoro::waitFor(history->opened()), HistoryProblem::none);
    HistoryAnswer dayAgo = HistoryAnswer::fromBoard(QDateTime::currentDateTimeUtc().addDays(-1),
                                                    board->boardCurrencies(), board->rateGroups());
    QStringList symbols;
    for (HistoryQuote& quote : dayAgo.quotes) {
        quote.price = quote.price / 1.01;
        symbols << quote.symbol;
    }
    QVERIFY(QCoro::waitFor(history->record(dayAgo)));
    QSignalSpy read(board, &CurrencyBoardPageController::dayChangesRead);
    board->pullToRefresh();
    QTRY_COMPARE(read.size(), 1);
    // Prices of the demo service move a little between answers: a rise of about 1 %.
    const auto risesShown = [this] {
        const QStringList changes = shownDayChanges();
        return std::any_of(changes.cbegin(), changes.cend(),
                           [](const QString& text) { return text.startsWith(u"\u25B2 "_s); });
    };
    QTRY_VERIFY(risesShown());

    key(Qt::Key_F10);
    QTRY_VERIFY(menuOpenAtRest());
    QTRY_COMPARE(focusStop(), u"languageField"_s);
    // Past the currency field, Alerts, the compact board, About, Terms and Contact.
    for (int step = 0; step < 7; ++step)
        key(Qt::Key_Tab);
    QCOMPARE(focusStop(), u"forgetHistoryEntry"_s);
    key(Qt::Key_Return);
    QTRY_COMPARE(focusStop(), u"cancelForgetButton"_s);
    QCOMPARE(dialogsInTheReaderTree(), QStringList{u"Forget the price history?"_s});
    key(Qt::Key_Escape);
    QTRY_VERIFY(dialogsInTheReaderTree().isEmpty());
    QTRY_COMPARE(focusStop(), u"forgetHistoryEntry"_s);
    QVERIFY(menuOpenAtRest());
    QVERIFY(!QCoro::waitFor(history->nearest(symbols, dayAgo.receivedAt)).isEmpty());

    key(Qt::Key_Return);
    QTRY_COMPARE(focusStop(), u"cancelForgetButton"_s);
    key(Qt::Key_Tab);
    QCOMPARE(focusStop(), u"confirmForgetButton"_s);
    key(Qt::Key_Return);
    QTRY_VERIFY(!item(u"sideMenu"_s));
    QTRY_VERIFY(item(u"historyForgottenNotice"_s));
    QTRY_VERIFY(noticesInTheReaderTree().contains(u"Price history forgotten"_s));
    QTRY_VERIFY(shownDayChanges().isEmpty());
    QVERIFY(QCoro::waitFor(history->nearest(symbols, dayAgo.receivedAt)).isEmpty());
}

void TestKeyboardAndReader::boardTabOrderFollowsTheReadingOrder_data() {
    QTest::addColumn<QString>("code");
    QTest::addRow("en") << u"en"_s;
    QTest::addRow("fa") << u"fa"_s;
}

void TestKeyboardAndReader::boardTabOrderFollowsTheReadingOrder() {
    QFETCH(QString, code);
    auto* app = ControllerRegistry::instance().find<ZolvekAppController>();
    app->changeLocale(code);
    QTRY_COMPARE(AppLocale::instance().currentLocale(), code);
    QTRY_VERIFY(m_program->pagesAtRest());
    // The closed menu moves to the other side with the direction; it is out of the way first.
    QTRY_VERIFY(!item(u"sideMenu"_s));
    // From the menu button, where the board opens.
    goTo(Place::Board);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusStop(), u"leadingButton"_s);

    // The order in which a person reads the stops: line by line from the top, each line from
    // the page's start (the left in English, the right in Persian).
    const bool rightToLeft = code == u"fa"_s;
    const QStringList names{u"leadingButton"_s, u"boardList"_s, u"addButton"_s};
    QList<QQuickItem*> stops;
    for (const QString& name : names) {
        stops.append(item(name));
        QVERIFY2(stops.last(), qPrintable(name));
    }
    QList<QQuickItem*> reading = stops;
    std::sort(reading.begin(), reading.end(), [rightToLeft](QQuickItem* a, QQuickItem* b) {
        const QRectF ra = sceneRect(a);
        const QRectF rb = sceneRect(b);
        // On one line when they share some height.
        if (ra.bottom() <= rb.top() || rb.bottom() <= ra.top())
            return ra.top() < rb.top();
        return rightToLeft ? ra.right() > rb.right() : ra.left() < rb.left();
    });
    QStringList readingOrder;
    for (QQuickItem* stop : reading)
        readingOrder << stop->objectName();
    QCOMPARE(readingOrder, names);

    // The app bar runs against its page: the menu button at the right edge of an English page,
    // at the left edge of a Persian one; the logo at the other end.
    const QRectF menuButton = sceneRect(item(u"leadingButton"_s));
    const QRectF logo = sceneRect(item(u"logo"_s));
    const double middle = window()->width() / 2.0;
    QCOMPARE(menuButton.center().x() > middle, !rightToLeft);
    QCOMPARE(logo.center().x() > middle, rightToLeft);

    QStringList forwards{focusStop()};
    for (int step = 0; step < names.size(); ++step) {
        key(Qt::Key_Tab);
        forwards << focusStop();
    }
    QCOMPARE(forwards, names + QStringList{names.first()});
    QStringList backwards{focusStop()};
    for (int step = 0; step < names.size(); ++step) {
        key(Qt::Key_Tab, Qt::ShiftModifier);
        backwards << focusStop();
    }
    QCOMPARE(backwards,
             (QStringList{u"leadingButton"_s, u"addButton"_s, u"boardList"_s, u"leadingButton"_s}));

    app->changeLocale(u"en"_s);
    QTRY_COMPARE(AppLocale::instance().currentLocale(), u"en"_s);
    QTRY_VERIFY(m_program->pagesAtRest());
}

void TestKeyboardAndReader::focusReturnsToTheRowThatOpenedThePage_data() {
    QTest::addColumn<bool>("registered");
    QTest::addColumn<bool>("byMouse");
    QTest::addRow("detail, mouse") << true << true;
    QTest::addRow("chart, mouse") << false << true;
    QTest::addRow("detail, keyboard") << true << false;
    QTest::addRow("chart, keyboard") << false << false;
}

void TestKeyboardAndReader::focusReturnsToTheRowThatOpenedThePage() {
    QFETCH(bool, registered);
    QFETCH(bool, byMouse);
    // Every row on the board, so that rows of both kinds stand past the first.
    const QStringList before = m_program->board()->displayedSymbols();
    QStringList all;
    for (const auto& row : m_program->board()->boardCurrencies())
        all << row.symbol().value_or(QString());
    m_program->board()->saveCurrencySelection(all);
    QTRY_COMPARE(m_program->board()->displayCurrencies().size(), int(all.size()));
    goTo(Place::Board);

    // The last shown row of the kind asked for, not the first one.
    const auto& rows = m_program->board()->displayCurrencies();
    int index = -1;
    for (int i = 1; i < rows.size(); ++i) {
        if (rows.at(i).isRegister().value_or(false) == registered)
            index = i;
    }
    QVERIFY(index > 0);
    const QString symbol = *rows.at(index).symbol();
    const QString route =
        registered ? u"/currency_board_detail_page"_s : u"/currency_board_chart_page"_s;

    if (byMouse) {
        // The row's own side, away from the add button in the middle.
        QQuickItem* card = rowCard(index);
        QVERIFY(card);
        const QPointF point = card->mapToScene(QPointF(card->width() / 8, card->height() / 3));
        QTest::mouseClick(window(), Qt::LeftButton, {}, point.toPoint());
    } else {
        for (int step = 0; step < 80 && currentRow() != index; ++step) {
            key(currentRow() < index ? Qt::Key_Down : Qt::Key_Up);
            // The banner between the first two rows is a step of its own.
            if (focusStop() == u"letterBanner"_s)
                key(Qt::Key_Down);
        }
        QCOMPARE(currentRow(), index);
        key(Qt::Key_Return);
    }
    QTRY_COMPARE(Navigator::instance().currentRoute(), route);
    QTRY_VERIFY(m_program->pagesAtRest());
    // The board is loaded anew meanwhile: its rows are replaced.
    QSignalSpy boards(m_program->board(), &CurrencyBoardPageController::boardCurrenciesChanged);
    m_program->board()->pullToRefresh();
    QTRY_VERIFY(!boards.isEmpty() && !m_program->board()->refreshing());

    if (byMouse)
        Ui::click(window(), item(u"leadingButton"_s));
    else
        key(Qt::Key_Escape);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    QTRY_VERIFY(m_program->pagesAtRest());
    QTRY_COMPARE(focusStop(), u"boardList"_s);
    QCOMPARE(m_program->board()->displayCurrencies().at(currentRow()).symbol(), symbol);
    // The ring is on that row's card.
    QQuickItem* card = rowCard(index);
    QVERIFY(card);
    QTRY_VERIFY(card->property("showsFocus").toBool());

    m_program->board()->saveCurrencySelection(before);
    QTRY_COMPARE(m_program->board()->displayedSymbols(), before);
}

void TestKeyboardAndReader::theFocusedShareButtonIsClearOfTheFixedHeader() {
    goTo(Place::Detail);
    QQuickItem* view = item(u"detailFlickable"_s);
    QQuickItem* header = item(u"headerCard"_s);
    QVERIFY(view && header);
    // Scrolled to the end, the first quote's share button is out of sight, under the header.
    // Once the quotes are laid out.
    QTRY_VERIFY2(view->property("contentHeight").toDouble() > view->height(),
                 "the quotes fit the page: nothing to scroll");
    const double end = view->property("contentHeight").toDouble() - view->height();
    view->setProperty("contentY", end);

    const QRectF clear = sceneRect(view);
    QList<QQuickItem*> visited;
    // "Alert me" first, above the quotes.
    key(Qt::Key_Tab);
    QCOMPARE(focusStop(), u"alertMeButton"_s);
    for (int step = 0; step < 4; ++step) {
        key(Qt::Key_Tab);
        QCOMPARE(focusStop(), u"shareButton"_s);
        QQuickItem* button = focusStopItem();
        QVERIFY(!visited.contains(button));
        visited.append(button);
        const QRectF box = sceneRect(button);
        QVERIFY2(clear.contains(box) && !box.intersects(sceneRect(header)),
                 qPrintable(u"share button %1 at y %2..%3, view %4..%5"_s.arg(step)
                                .arg(box.top())
                                .arg(box.bottom())
                                .arg(clear.top())
                                .arg(clear.bottom())));
    }
    // Back the other way, from the last to the first, each in view again.
    view->setProperty("contentY", 0);
    for (int step = 0; step < 3; ++step) {
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QVERIFY(clear.contains(sceneRect(focusStopItem())));
    }
    QCOMPARE(focusStopItem(), visited.first());
}

void TestKeyboardAndReader::theRangeSwitchMovesByArrowsMirroredInRightToLeft_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<Qt::Key>("forwards");
    QTest::addColumn<Qt::Key>("backwards");
    QTest::addRow("en, left to right") << u"en"_s << Qt::Key_Right << Qt::Key_Left;
    QTest::addRow("fa, right to left") << u"fa"_s << Qt::Key_Left << Qt::Key_Right;
}

// The chart's range switch is one stop whose arrows follow the reading direction, Home and End
// its ends; the choice with the focus is a checked radio button named in words.
void TestKeyboardAndReader::theRangeSwitchMovesByArrowsMirroredInRightToLeft() {
    QFETCH(QString, code);
    QFETCH(Qt::Key, forwards);
    QFETCH(Qt::Key, backwards);
    auto* app = ControllerRegistry::instance().find<ZolvekAppController>();
    app->changeLocale(code);
    QTRY_COMPARE(AppLocale::instance().currentLocale(), code);
    const AppLocalizations catalogue(code);
    goTo(Place::Board);
    // The board makes its rows anew in the new language; the list keeps the focus meanwhile.
    QTest::qWait(1000);
    goTo(Place::Chart);
    auto* chart = ControllerRegistry::instance().find<CurrencyBoardChartPageController>();
    QVERIFY(chart);

    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusStop(), u"rangeChoice"_s);
    auto spoken = [this] {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(focusStopItem());
        return reader && reader->role() == QAccessible::RadioButton && reader->state().checked
                   ? reader->text(QAccessible::Name)
                   : QString();
    };
    QCOMPARE(spoken(), catalogue.chartRange25hName());

    const QList<std::tuple<Qt::Key, ChartRange, QString>> steps{
        {forwards, ChartRange::days7, catalogue.chartRange7dName()},
        {forwards, ChartRange::days30, catalogue.chartRange30dName()},
        {backwards, ChartRange::days7, catalogue.chartRange7dName()},
        {Qt::Key_End, ChartRange::year1, catalogue.chartRange1yName()},
        {forwards, ChartRange::year1, catalogue.chartRange1yName()},
        {Qt::Key_Home, ChartRange::hours25, catalogue.chartRange25hName()},
        {backwards, ChartRange::hours25, catalogue.chartRange25hName()},
    };
    for (const auto& [pressed, range, name] : steps) {
        key(pressed);
        QCOMPARE(chart->range(), range);
        QCOMPARE(focusStop(), u"rangeChoice"_s);
        QCOMPARE(spoken(), name);
    }
    // Still one stop: Tab leaves the switch for the chart.
    key(Qt::Key_Tab);
    QCOMPARE(focusStop(), u"chartCard"_s);

    backToTheBoard();
    app->changeLocale(u"en"_s);
    QTRY_COMPARE(AppLocale::instance().currentLocale(), u"en"_s);
}

void TestKeyboardAndReader::theFocusedRowIsClearOfTheFadeAndTheAddButton() {
    // Every row on the board: more than the list shows at once.
    QStringList all;
    for (const auto& row : m_program->board()->boardCurrencies())
        all << row.symbol().value_or(QString());
    const QStringList before = m_program->board()->displayedSymbols();
    m_program->board()->saveCurrencySelection(all);
    QTRY_COMPARE(m_program->board()->displayCurrencies().size(), int(all.size()));
    goTo(Place::Board);

    QQuickItem* list = item(u"boardList"_s);
    const QRectF listBox = sceneRect(list);
    const QRectF fade = sceneRect(item(u"bottomFade"_s));
    const QRectF addButton = sceneRect(item(u"addButton"_s));
    QVERIFY(list->property("contentHeight").toDouble() > list->height());
    auto currentCardBox = [&]() -> std::optional<QRectF> {
        QQuickItem* delegate = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate),
                                  Q_ARG(int, currentRow()));
        if (!delegate || delegate->childItems().isEmpty())
            return std::nullopt;
        return sceneRect(delegate->childItems().first());
    };
    auto clearOfTheFoot = [&](const QRectF& box) {
        return box.top() >= listBox.top() && box.bottom() <= fade.top() &&
               box.bottom() <= addButton.top();
    };

    // Down through every row: each current row stands above the fade and the add button.
    for (int step = 0; step < 40 && currentRow() > 0; ++step)
        key(Qt::Key_Up);
    const int count = m_program->board()->displayCurrencies().size();
    for (int row = 0; row < count; ++row) {
        QTRY_VERIFY(currentCardBox().has_value());
        QTRY_VERIFY2(clearOfTheFoot(*currentCardBox()),
                     qPrintable(u"row %1 at y %2..%3, fade from %4"_s.arg(row)
                                    .arg(currentCardBox()->top())
                                    .arg(currentCardBox()->bottom())
                                    .arg(fade.top())));
        if (row + 1 < count) {
            key(Qt::Key_Down);
            // Past the first row the arrow leads to the banner first.
            if (focusStop() == u"letterBanner"_s) {
                QTRY_VERIFY(clearOfTheFoot(sceneRect(focusStopItem())));
                key(Qt::Key_Down);
            }
        }
    }

    // Tab back into the list while its current row lies under the fade: it comes clear.
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusStop(), u"leadingButton"_s);
    const int middle = count / 2;
    list->setProperty("currentIndex", middle);
    // 2 is ListView.End: the row at the list's foot.
    QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, middle), Q_ARG(int, 2));
    QQuickItem* delegate = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, delegate),
                              Q_ARG(int, middle));
    QVERIFY(delegate);
    QVERIFY(sceneRect(delegate).bottom() > fade.top());
    QVERIFY(!clearOfTheFoot(*currentCardBox()));
    key(Qt::Key_Tab);
    QCOMPARE(focusStop(), u"boardList"_s);
    QCOMPARE(currentRow(), middle);
    QTRY_VERIFY(clearOfTheFoot(*currentCardBox()));

    m_program->board()->saveCurrencySelection(before);
    QTRY_COMPARE(m_program->board()->displayedSymbols(), before);
}

void TestKeyboardAndReader::noticesAreInTheReaderTreeOnlyWhileShown() {
    goTo(Place::Board);
    QTRY_VERIFY(!SnackBar::instance().showing());
    // What earlier cases had said has left the tree (a notice stays there a while after).
    QTRY_COMPARE_WITH_TIMEOUT(noticesInTheReaderTree(), QStringList(), 15000);

    // The error notice: in the tree, by its message, while it shows, and gone with it.
    const QString message = u"The service could not be reached."_s;
    QVERIFY(SnackBar::instance().show(message));
    QTRY_COMPARE(noticesInTheReaderTree(), QStringList{message});
    QTRY_VERIFY_WITH_TIMEOUT(!SnackBar::instance().showing(), 10000);
    QTRY_COMPARE(noticesInTheReaderTree(), QStringList());

    // The detail page's copy notice alike.
    goTo(Place::Detail);
    QCOMPARE(noticesInTheReaderTree(), QStringList());
    key(Qt::Key_Tab);
    QCOMPARE(focusStop(), u"alertMeButton"_s);
    key(Qt::Key_Tab);
    QCOMPARE(focusStop(), u"shareButton"_s);
    key(Qt::Key_Return);
    const AppLocalizations catalogue(AppLocale::instance().currentLocale());
    QTRY_COMPARE(noticesInTheReaderTree(), QStringList{catalogue.text(u"copiedToClipboard"_s)});
    QTRY_COMPARE_WITH_TIMEOUT(noticesInTheReaderTree(), QStringList(), 15000);
}

QStringList TestKeyboardAndReader::serviceTexts() const {
    QStringList texts;
    auto addRow = [&texts](const CurrenciesBoardResponse& row) {
        texts << row.title().value_or(QString()) << row.symbol().value_or(QString());
        for (const auto& cash : row.cashs().value_or(QList<Cashs>()))
            texts << cash.title().value_or(QString());
        for (const auto& transfer : row.remittances().value_or(QList<Remittances>()))
            texts << transfer.title().value_or(QString());
    };
    for (const auto& row : m_program->board()->boardCurrencies())
        addRow(row);
    const LetterResponse letter = m_program->board()->letter();
    texts << letter.name().value_or(QString())
          << letter.description().value_or(QString())
          // The banner's title when the letter has no name, the same in every language.
          << u"Letter"_s;
    texts << AppInfo::instance().contactEmail() << AppInfo::instance().contactWebsite();
    // The language selector's entries and its value.
    texts << u"EN"_s << u"FA"_s << u"AR"_s << u"UR"_s << u"PS"_s << u"DE"_s << u"TR"_s;
    texts.removeAll(QString());
    return texts;
}

QString TestKeyboardAndReader::readerProblem(QQuickItem* item,
                                             const AppLocalizations& catalogue) const {
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(item);
    if (!reader)
        return u"no accessible interface"_s;
    if (reader->role() == QAccessible::NoRole)
        return u"no role"_s;
    QString rest = reader->text(QAccessible::Name);
    if (rest.trimmed().isEmpty())
        return u"no name"_s;

    // Take out every text the name may hold, longest first (templates by their fixed parts);
    // what then remains must carry no words.
    QStringList known = serviceTexts();
    for (const QString& id : AppLocalizations::messageIds()) {
        static const QRegularExpression placeholder(u"%\\d"_s);
        known << catalogue.text(id).split(placeholder, Qt::SkipEmptyParts);
    }
    for (const QString& id : AppLocalizations::countedMessageIds()) {
        for (int n : {0, 1, 2, 3, 11, 100})
            known << catalogue.countedText(id, n).split(u"%n"_s, Qt::SkipEmptyParts);
    }
    std::sort(known.begin(), known.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& text : std::as_const(known)) {
        if (!carriesNoWords(text))
            rest.replace(text, u" "_s);
    }
    return carriesNoWords(rest) ? QString()
                                : u"\"%1\" is not from the catalogue (%2 left)"_s.arg(
                                      reader->text(QAccessible::Name), rest.simplified());
}

QStringList TestKeyboardAndReader::readerProblems(const AppLocalizations& catalogue,
                                                  QQuickWindow* in) const {
    QStringList problems;
    const auto items = Ui::visibleItems(in ? in : window());
    for (QQuickItem* item : items) {
        const bool interactive =
            item->isEnabled() &&
            (item->activeFocusOnTab() || item->inherits("QQuickAbstractButton") ||
             item->inherits("QQuickComboBox") || item->objectName() == u"boardRow"_s);
        if (!interactive)
            continue;
        const QString problem = readerProblem(item, catalogue);
        if (!problem.isEmpty()) {
            problems << u"%1 (%2): %3"_s.arg(
                item->objectName(), QString::fromLatin1(item->metaObject()->className()), problem);
        }
    }
    return problems;
}

void TestKeyboardAndReader::everyControlHasARoleAndANameInEveryLanguage_data() {
    QTest::addColumn<QString>("code");
    for (const QString& code : AppLocalizations::supportedLanguageCodes())
        QTest::addRow("%s", qPrintable(code)) << code;
}

void TestKeyboardAndReader::everyControlHasARoleAndANameInEveryLanguage() {
    QFETCH(QString, code);
    checkRolesAndNames(code, {Place::Board, Place::Menu, Place::Sheet, Place::Detail, Place::Chart,
                              Place::About, Place::Terms, Place::Contact});
}

void TestKeyboardAndReader::theAlertsPagesHaveRolesAndNamesInEveryLanguage_data() {
    everyControlHasARoleAndANameInEveryLanguage_data();
}

void TestKeyboardAndReader::theAlertsPagesHaveRolesAndNamesInEveryLanguage() {
    QFETCH(QString, code);
    checkRolesAndNames(code, {Place::Alerts, Place::AlertEditor});
}

void TestKeyboardAndReader::checkRolesAndNames(const QString& code, const QList<Place>& places) {
    auto* app = ControllerRegistry::instance().find<ZolvekAppController>();
    app->changeLocale(code);
    QTRY_COMPARE(AppLocale::instance().currentLocale(), code);
    const AppLocalizations catalogue(code);

    for (const Place place : places) {
        goTo(place);
        // The board makes its rows beyond the view a few at a time: a row still being made has
        // no name yet. What is checked is the page once its rows are made.
        QStringList problems;
        QTRY_VERIFY2((problems = readerProblems(catalogue)).isEmpty(),
                     qPrintable(code + u" on the "_s + QString::fromLatin1(nameOf(place)) +
                                u": "_s + problems.join(u"; "_s)));
        backToTheBoard();
    }

    // The compact board, a window of its own: named by its title, its controls as above.
    app->openCompactBoard();
    QQuickWindow* compact = nullptr;
    QTRY_VERIFY((compact = compactBoard()) && compact->isExposed());
    QTRY_COMPARE(compact->title(), catalogue.compactBoard());
    QStringList problems;
    QTRY_VERIFY2((problems = readerProblems(catalogue, compact)).isEmpty(),
                 qPrintable(code + u" on the compact board: "_s + problems.join(u"; "_s)));
    compact->close();
    QTRY_VERIFY(!compact->isVisible());
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    app->changeLocale(u"en"_s);
    QTRY_COMPARE(AppLocale::instance().currentLocale(), u"en"_s);
}

QTEST_MAIN(TestKeyboardAndReader)

#include "tst_keyboard_and_reader_e2e.moc"
