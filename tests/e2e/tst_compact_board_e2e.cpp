// The compact board of the running program (RunningProgram, as main() starts it) against
// zolvek-demo-service: opened from the side menu as a person opens it, its rows and prices
// against the board's, through a refresh and a change of display currency, in Persian, from the
// keyboard, and where it stood after a restart.

#include "http_exchange.h"
#include "l10n/l10n.h"
#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "running_program.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Ui::click;
using Ui::collectVisible;
using Ui::visibleItem;
using Ui::visibleItems;

// One row as a person reads it: its name and its price, and where they stand.
struct ShownRow {
    QString title;
    QString price;
    qreal titleX = 0;
    qreal priceX = 0;
    qreal y = 0;
};

// The visible rows named rowName, top to bottom.
QList<ShownRow> shownRows(QQuickWindow* window, const QString& rowName) {
    QList<ShownRow> rows;
    const auto items = visibleItems(window);
    for (QQuickItem* item : items) {
        if (item->objectName() != rowName)
            continue;
        ShownRow row;
        row.y = item->mapToScene(QPointF()).y();
        QList<QQuickItem*> parts;
        collectVisible(item, parts);
        for (QQuickItem* part : std::as_const(parts)) {
            if (part->objectName() == u"title"_s) {
                row.title = part->property("text").toString();
                row.titleX = part->mapToScene(QPointF()).x();
            } else if (part->objectName() == u"price"_s) {
                row.price = part->property("text").toString();
                row.priceX = part->mapToScene(QPointF()).x();
            }
        }
        rows.append(row);
    }
    std::sort(rows.begin(), rows.end(),
              [](const ShownRow& a, const ShownRow& b) { return a.y < b.y; });
    return rows;
}

bool hasDigitsOf(const QString& text, char16_t zero) {
    return std::any_of(text.cbegin(), text.cend(),
                       [zero](QChar c) { return c.unicode() >= zero && c.unicode() <= zero + 9; });
}

} // namespace

class TestCompactBoardEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void openedFromTheMenuItShowsThePinnedRowsAsTheBoardDoes();
    void itsPricesFollowARefreshAndTheDisplayCurrency();
    void itFollowsPersianAndItsDirection();
    void theKeyboardReachesEverythingAndEscapeClosesIt();
    void itStandsWhereItWasAfterARestart();

private:
    [[nodiscard]] QQuickWindow* window() const { return m_program->window(); }
    [[nodiscard]] QQuickWindow* compact() const {
        return qobject_cast<QQuickWindow*>(window()->property("compactBoard").value<QObject*>());
    }
    [[nodiscard]] CurrencyBoardPageController* board() const { return m_program->board(); }
    [[nodiscard]] static QList<ShownRow> rowsOf(QQuickWindow* window) {
        return shownRows(window, u"compactRow"_s);
    }
    // Where the keyboard is in the compact board: its rows (one stop) or the way back.
    [[nodiscard]] QString focusedStop() const {
        for (const QString& stop : {u"compactRows"_s, u"openFullWindow"_s}) {
            QQuickItem* item = visibleItem(compact(), stop);
            if (item && item->hasActiveFocus())
                return stop;
        }
        return compact()->activeFocusItem() ? compact()->activeFocusItem()->objectName()
                                            : QString();
    }
    [[nodiscard]] static ZolvekAppController* app() {
        return ControllerRegistry::instance().find<ZolvekAppController>();
    }
    [[nodiscard]] bool menuOpenAtRest() const {
        QQuickItem* menu = visibleItem(window(), u"sideMenu"_s);
        QQuickItem* panel = visibleItem(window(), u"sideMenuPanel"_s);
        return menu && panel && menu->property("opened").toBool() && qFuzzyIsNull(panel->x());
    }
    // The titles of the board's first rows shown, with their prices as the board writes them.
    [[nodiscard]] QStringList boardsFirstRows(int count) const {
        QStringList rows;
        const auto shown = shownRows(window(), u"boardRow"_s);
        for (const QString& symbol : board()->pinnedSymbols()) {
            const QString title = board()->rowTitle(symbol);
            const auto found = std::find_if(shown.cbegin(), shown.cend(), [&](const ShownRow& row) {
                return row.title == title;
            });
            rows.append(title + u": "_s + (found != shown.cend() ? found->price : u"?"_s));
        }
        return rows.mid(0, count);
    }
    [[nodiscard]] QStringList compactRows() const {
        QStringList rows;
        if (!compact() || !compact()->isVisible())
            return rows;
        for (const ShownRow& row : shownRows(compact(), u"compactRow"_s))
            rows.append(row.title + u": "_s + row.price);
        return rows;
    }
    // Holds a row of the demo service at a Toman price; the next answer carries it.
    [[nodiscard]] bool holdPrice(const QString& symbol, int toman) const {
        QNetworkAccessManager manager;
        HttpExchange http(&manager);
        return http.send("POST", m_program->service().url(u"/_control/prices"_s),
                         QJsonDocument(QJsonObject{{u"symbol"_s, symbol}, {u"toman"_s, toman}})
                             .toJson(QJsonDocument::Compact))
                   .status == 200;
    }
    void openFromTheMenu() {
        click(window(), visibleItem(window(), u"leadingButton"_s));
        QTRY_VERIFY(menuOpenAtRest());
        click(window(), visibleItem(window(), u"compactBoardEntry"_s));
        QTRY_VERIFY(compact() && compact()->isExposed());
        QTRY_VERIFY(!visibleItem(window(), u"sideMenu"_s));
    }

    std::unique_ptr<RunningProgram> m_program;
};

void TestCompactBoardEndToEnd::initTestCase() {
    m_program = std::make_unique<RunningProgram>(
        QStringList{u"--pref-lang"_s, u"en"_s, u"--letter"_s, u"1"_s});
    QString error;
    QVERIFY2(m_program->start(&error), qPrintable(error));
}

void TestCompactBoardEndToEnd::cleanupTestCase() {
    m_program.reset();
}

void TestCompactBoardEndToEnd::openedFromTheMenuItShowsThePinnedRowsAsTheBoardDoes() {
    // Not made before it is asked for.
    QVERIFY(!compact());
    openFromTheMenu();
    QCOMPARE(compact()->title(), u"Compact board"_s);
    // A window of its own, not a dialog of the full one: it stays when that one hides.
    QCOMPARE(compact()->transientParent(), nullptr);
    QVERIFY(compact()->flags().testFlag(Qt::Window));

    // Nothing pinned yet: the board's first three rows, with the board's prices.
    QCOMPARE(board()->pinnedSymbols().size(), 3);
    QCOMPARE(board()->pinnedSymbols(), QStringList(board()->displayedSymbols().mid(0, 3)));
    QTRY_COMPARE(compactRows().size(), 3);
    QCOMPARE(compactRows(), boardsFirstRows(3));
    QTRY_VERIFY(visibleItem(compact(), u"compactPriceAge"_s));
    QCOMPARE(visibleItem(compact(), u"compactPriceAge"_s)->property("text").toString(),
             visibleItem(window(), u"priceAge"_s)->property("text").toString());

    // In the sheet, from the keyboard: the second row unpinned (Ctrl+P on its entry), the
    // change saved. The compact board shows the first and the third row at once.
    const QStringList shown = board()->displayedSymbols();
    QVERIFY(shown.size() >= 3);
    const auto& all = board()->boardCurrencies();
    const int second =
        int(std::find_if(all.cbegin(), all.cend(),
                         [&](const auto& row) { return row.symbol() == shown.at(1); }) -
            all.cbegin());
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTest::keyClick(window(), Qt::Key_M, Qt::ControlModifier);
    QQuickItem* entries = nullptr;
    QTRY_VERIFY((entries = visibleItem(window(), u"sheetList"_s)) && entries->hasActiveFocus());
    for (int i = 0; i < second; ++i)
        QTest::keyClick(window(), Qt::Key_Down);
    QCOMPARE(entries->property("currentIndex").toInt(), second);
    QTest::keyClick(window(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(board()->pinnedSymbols().size(), 3); // nothing is stored before the save
    click(window(), visibleItem(window(), u"sheetSave"_s));
    QTRY_VERIFY(!visibleItem(window(), u"sheetList"_s));
    QCOMPARE(board()->pinnedSymbols(), (QStringList{shown.at(0), shown.at(2)}));
    QTRY_COMPARE(compactRows().size(), 2);
    QCOMPARE(compactRows(), boardsFirstRows(2));
    QVERIFY(compactRows().first().startsWith(board()->rowTitle(shown.at(0))));
    QVERIFY(compactRows().last().startsWith(board()->rowTitle(shown.at(2))));
}

void TestCompactBoardEndToEnd::itsPricesFollowARefreshAndTheDisplayCurrency() {
    QVERIFY(compact() && compact()->isVisible());
    const QString symbol = board()->pinnedSymbols().first();
    const QStringList before = compactRows();
    QVERIFY(holdPrice(symbol, 123'456));
    QSignalSpy done(board(), &CurrencyBoardPageController::refreshingChanged);
    board()->pullToRefresh();
    QTRY_VERIFY(done.size() >= 2 && !board()->refreshing());
    QTRY_VERIFY(compactRows() != before);
    QTRY_COMPARE(compactRows(), boardsFirstRows(2));

    // In Toman the held price shows whole, on both windows alike.
    board()->onCurrencyChanged(CurrencyConvertorType::toman);
    QTRY_VERIFY(compactRows().first().endsWith(u"123,456"_s));
    QCOMPARE(compactRows(), boardsFirstRows(2));
    board()->onCurrencyChanged(CurrencyConvertorType::dollar);
    QTRY_VERIFY(!compactRows().first().endsWith(u"123,456"_s));
    QCOMPARE(compactRows(), boardsFirstRows(2));
}

void TestCompactBoardEndToEnd::itFollowsPersianAndItsDirection() {
    QVERIFY(compact() && compact()->isVisible());
    app()->changeLocale(u"fa"_s);
    QTRY_COMPARE(AppLocale::instance().currentLocale(), u"fa"_s);
    QTRY_COMPARE(compact()->title(), L10n::instance().compactBoard());
    QCOMPARE(visibleItem(compact(), u"compactTitle"_s)->property("text").toString(),
             u"تابلوی کوچک"_s);
    // Mirrored: every name at the right, its price to the left of it, in Persian digits.
    QTRY_VERIFY(!compactRows().isEmpty());
    QTRY_VERIFY(std::all_of(rowsOf(compact()).cbegin(), rowsOf(compact()).cend(),
                            [](const ShownRow& row) { return row.priceX < row.titleX; }));
    for (const ShownRow& row : rowsOf(compact())) {
        QVERIFY2(hasDigitsOf(row.price, 0x06F0) && !hasDigitsOf(row.price, u'0'),
                 qPrintable(row.price));
    }
    // The way back stands at the left, where the title's line ends.
    QTRY_VERIFY(visibleItem(compact(), u"openFullWindow"_s)->mapToScene(QPointF()).x() <
                visibleItem(compact(), u"compactTitle"_s)->mapToScene(QPointF()).x());
    QCOMPARE(compactRows(), boardsFirstRows(2));

    app()->changeLocale(u"en"_s);
    QTRY_COMPARE(compact()->title(), u"Compact board"_s);
    QTRY_VERIFY(std::all_of(rowsOf(compact()).cbegin(), rowsOf(compact()).cend(),
                            [](const ShownRow& row) { return row.titleX < row.priceX; }));
}

void TestCompactBoardEndToEnd::theKeyboardReachesEverythingAndEscapeClosesIt() {
    QQuickWindow* small = compact();
    QVERIFY(small && small->isVisible());
    small->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(small));
    // It opens on its rows, read as one list; Tab goes on to the way back, and round again.
    QTRY_COMPARE(focusedStop(), u"compactRows"_s);
    QQuickItem* list = visibleItem(small, u"compactRows"_s);
    QCOMPARE(list->property("count").toInt(), 2);
    // A screen reader hears each row the arrow keys reach, named and priced as shown.
    const QList<ShownRow> rows = rowsOf(small);
    QCOMPARE(small->activeFocusItem()->objectName(), u"compactRow"_s);
    QCOMPARE(small->activeFocusItem()
                 ->property("spokenText")
                 .toString()
                 .left(rows.first().title.size() + 2 + rows.first().price.size()),
             rows.first().title + u", "_s + rows.first().price);
    QTest::keyClick(small, Qt::Key_Down);
    QCOMPARE(list->property("currentIndex").toInt(), 1);
    QVERIFY(small->activeFocusItem()
                ->property("spokenText")
                .toString()
                .startsWith(rows.at(1).title + u", "_s + rows.at(1).price));
    QTest::keyClick(small, Qt::Key_Tab);
    QCOMPARE(focusedStop(), u"openFullWindow"_s);
    QTest::keyClick(small, Qt::Key_Tab);
    QCOMPARE(focusedStop(), u"compactRows"_s);

    // The way back shows the full window when it was hidden.
    window()->hide();
    QTest::keyClick(small, Qt::Key_Tab);
    QTest::keyClick(small, Qt::Key_Return);
    QTRY_VERIFY(window()->isVisible());
    QVERIFY(small->isVisible());

    small->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(small));
    QTest::keyClick(small, Qt::Key_Escape);
    QTRY_VERIFY(!small->isVisible());
    QVERIFY(window()->isVisible());
}

void TestCompactBoardEndToEnd::itStandsWhereItWasAfterARestart() {
    openFromTheMenu();
    const QRect placed(40, 50, 300, 220);
    compact()->setGeometry(placed);
    QTRY_COMPARE(compact()->geometry(), placed);
    // Kept once it has stood still a moment.
    QTRY_COMPARE(app()->compactBoardGeometry(), placed);
    const QStringList pins = board()->pinnedSymbols();

    QString error;
    QVERIFY2(m_program->restart(&error), qPrintable(error));
    // The service's rows, not only those the run before kept (whose rate groups may still be
    // on their way).
    QTRY_VERIFY(!board()->priceAge()->isOld() && !board()->isLoading());
    QVERIFY(!compact());
    // Asked for from C++, as the tray's menu does.
    app()->openCompactBoard();
    QTRY_VERIFY(compact() && compact()->isExposed());
    QCOMPARE(compact()->geometry(), placed);
    // The pins were kept too.
    QCOMPARE(board()->pinnedSymbols(), pins);
    QTRY_COMPARE(compactRows(), boardsFirstRows(2));
}

QTEST_MAIN(TestCompactBoardEndToEnd)

#include "tst_compact_board_e2e.moc"
