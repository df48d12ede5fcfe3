// What a screen reader is told, read from the program's own accessibility events: the real
// program (AppStartup) against zolvek-demo-service, driven by keys. A reader speaks what these
// events tell it (a focus event: the focused item's role and name; a notification appearing: its
// text), so each case checks the events a person's keys cause, not the tree at rest.

#include "l10n/app_localizations.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_chart_page_controller.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/price_age.h"
#include "running_program.h"

#include <QAccessible>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
// The platform's switch of accessibility events: a screen reader's bridge turns it on; with
// none, the test does (QAccessible::setActive only tells observers).
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using namespace Qt::StringLiterals;

namespace {

// One event as a reader receives it.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
    QString description;
    QObject* object;
};

QList<Heard> g_heard;

void hear(QAccessibleEvent* event) {
    if (event->type() != QAccessible::Focus && event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface* reader = event->accessibleInterface();
    if (!reader || !reader->isValid())
        return;
    // A focus event also comes for the item that lost the focus; readers go by the item's
    // state and read only the one that has it.
    // A focus event also comes for the item that lost the focus, and for items left out of the
    // reader's tree; readers read only an item of the tree that has the focus.
    if (event->type() == QAccessible::Focus) {
        QAccessibleInterface* parent = reader->parent();
        if (!reader->state().focused || !parent || parent->indexOfChild(reader) < 0)
            return;
    }
    g_heard.append({event->type(), reader->role(), reader->text(QAccessible::Name),
                    reader->text(QAccessible::Description), event->object()});
}

} // namespace

class TestScreenReaderEvents : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void arrowKeysTellEachRow();
    void theListSaysItsTrueSizeAndName();
    void backFocusesTheRowThatOpenedThePage_data();
    void backFocusesTheRowThatOpenedThePage();
    void aCopyIsSpokenAsANotification();
    void anAskedRefreshIsAnsweredAndKeepsTheFocus();
    void theComboBoxesTellTheirValue();

private:
    [[nodiscard]] QQuickWindow* window() const { return m_program->window(); }
    [[nodiscard]] QQuickItem* item(const QString& objectName) const {
        return Ui::visibleItem(window(), objectName);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window(), key, modifiers);
    }
    [[nodiscard]] const QList<CurrenciesBoardResponse>& rows() const {
        return m_program->board()->displayCurrencies();
    }
    [[nodiscard]] int currentRow() const {
        return item(u"boardList"_s)->property("currentIndex").toInt();
    }
    // The focus events heard since the last call, and the notifications shown.
    [[nodiscard]] QList<Heard> focusEvents() const;
    [[nodiscard]] QStringList notifications() const;
    // A press of key, and the one focus event it caused.
    [[nodiscard]] Heard focusAfter(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // The rows on the board, focused, on the current row.
    void focusTheRows();
    [[nodiscard]] QString titleOf(int row) const {
        return rows().value(row).title().value_or(QString());
    }

    std::unique_ptr<RunningProgram> m_program;
    QString m_chartSymbol;
    AppLocalizations m_catalogue{u"en"_s};
};

void TestScreenReaderEvents::initTestCase() {
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QAccessible::installUpdateHandler(hear);
    m_program = std::make_unique<RunningProgram>(
        QStringList{u"--pref-lang"_s, u"en"_s, u"--letter"_s, u"3"_s});
    QString error;
    QVERIFY2(m_program->start(&error), qPrintable(error));
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));

    // A row without quotes too, which opens a chart, last on the board.
    const auto& all = m_program->board()->boardCurrencies();
    const auto plain = std::find_if(all.cbegin(), all.cend(), [](const auto& row) {
        return !row.isRegister().value_or(false) && row.symbol();
    });
    QVERIFY(plain != all.cend());
    m_chartSymbol = *plain->symbol();
    QStringList shown = m_program->board()->displayedSymbols();
    m_program->board()->saveCurrencySelection(shown << m_chartSymbol);
    QTRY_VERIFY(rows().size() == shown.size());
}

void TestScreenReaderEvents::cleanupTestCase() {
    m_program.reset();
    QAccessible::installUpdateHandler(nullptr);
}

void TestScreenReaderEvents::init() {
    focusTheRows();
    g_heard.clear();
}

void TestScreenReaderEvents::cleanup() {
    const QList<Heard> heard = focusEvents();
    for (int step = 0;
         step < 4 && Navigator::instance().currentRoute() != u"/currency_board_page"_s; ++step) {
        key(Qt::Key_Escape);
        QTest::qWait(400);
    }
    QTRY_VERIFY(m_program->pagesAtRest());
    // Whatever happened, no focus went to something a reader reads as nothing or as the page
    // stack ("layered pane").
    for (const Heard& focus : heard) {
        QVERIFY2(focus.role != QAccessible::LayeredPane, "focus on the page stack");
        QVERIFY2(!focus.name.isEmpty(),
                 qPrintable(u"focus on an unnamed item of role %1"_s.arg(int(focus.role))));
    }
}

QList<Heard> TestScreenReaderEvents::focusEvents() const {
    QList<Heard> focus;
    for (const Heard& heard : std::as_const(g_heard)) {
        if (heard.type == QAccessible::Focus)
            focus.append(heard);
    }
    return focus;
}

QStringList TestScreenReaderEvents::notifications() const {
    QStringList said;
    for (const Heard& heard : std::as_const(g_heard)) {
        if (heard.type == QAccessible::ObjectShow && heard.role == QAccessible::Notification)
            said.append(heard.name);
    }
    return said;
}

Heard TestScreenReaderEvents::focusAfter(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    g_heard.clear();
    this->key(key, modifiers);
    QTest::qWait(50);
    const QList<Heard> focus = focusEvents();
    if (focus.size() != 1) {
        QString names;
        for (const Heard& heard : focus)
            names += u" ["_s + heard.name + u"]"_s;
        qWarning("%lld focus events:%s", qint64(focus.size()), qPrintable(names));
        return {QAccessible::Focus, QAccessible::NoRole, {}, {}, nullptr};
    }
    return focus.first();
}

void TestScreenReaderEvents::focusTheRows() {
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    QTRY_VERIFY(m_program->pagesAtRest());
    QQuickItem* list = item(u"boardList"_s);
    QVERIFY(list);
    for (int step = 0; step < 4 && !list->hasActiveFocus(); ++step)
        key(Qt::Key_Tab);
    QTRY_VERIFY(list->hasActiveFocus());
}

void TestScreenReaderEvents::arrowKeysTellEachRow() {
    // From the first row: the banner (a link between the first two rows), then row by row
    // down and back up, and the two ends. Each key: one focus event, on that row, by its name
    // and price.
    key(Qt::Key_Home);
    QTRY_COMPARE(currentRow(), 0);
    const QString high = m_catalogue.text(u"high"_s);

    const Heard banner = focusAfter(Qt::Key_Down);
    QCOMPARE(banner.object, item(u"letterBanner"_s));

    struct Step {
        Qt::Key key;
        int row;
    };
    const int last = int(rows().size()) - 1;
    for (const Step step : {Step{Qt::Key_Down, 1}, Step{Qt::Key_Down, 2}, Step{Qt::Key_Up, 1},
                            Step{Qt::Key_End, last}, Step{Qt::Key_Home, 0}}) {
        const Heard heard = focusAfter(step.key);
        QCOMPARE(currentRow(), step.row);
        QCOMPARE(heard.role, QAccessible::ListItem);
        QVERIFY2(heard.name.startsWith(titleOf(step.row) + u", "_s), qPrintable(heard.name));
        // A registered row is read with its high and low.
        QCOMPARE(heard.name.contains(high), rows().at(step.row).isRegister().value_or(false));
    }
}

void TestScreenReaderEvents::theListSaysItsTrueSizeAndName() {
    // The reader counts the list's items: every row, not only those in sight.
    QQuickItem* list = item(u"boardList"_s);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::List);
    QCOMPARE(reader->text(QAccessible::Name), m_catalogue.text(u"boardListName"_s));
    int items = 0;
    for (int i = 0; i < reader->childCount(); ++i)
        items += reader->child(i)->role() == QAccessible::ListItem ? 1 : 0;
    QVERIFY(rows().size() > 8); // more than fit in the window
    QTRY_COMPARE(items, int(rows().size()));
}

void TestScreenReaderEvents::backFocusesTheRowThatOpenedThePage_data() {
    QTest::addColumn<bool>("registered");
    QTest::addColumn<int>("backKey");
    QTest::addRow("detail page, Escape") << true << int(Qt::Key_Escape);
    QTest::addRow("chart page, Alt+Left") << false << int(Qt::Key_Left);
}

void TestScreenReaderEvents::backFocusesTheRowThatOpenedThePage() {
    QFETCH(bool, registered);
    QFETCH(int, backKey);
    // The last row of the kind, reached with the keys.
    int index = -1;
    for (int i = 0; i < rows().size(); ++i) {
        if (rows().at(i).isRegister().value_or(false) == registered)
            index = i;
    }
    QVERIFY(index >= 0);
    for (int step = 0; step < 40 && currentRow() != index; ++step) {
        const Qt::Key towards = currentRow() < index ? Qt::Key_Down : Qt::Key_Up;
        key(towards);
        // The banner between the first two rows is a step of its own.
        if (item(u"letterBanner"_s) && item(u"letterBanner"_s)->hasActiveFocus())
            key(towards);
    }
    QCOMPARE(currentRow(), index);

    // Opening says which currency: the page's first focus is on the row's prices (the detail
    // page) or the chart in words (the chart page), by the row's name.
    g_heard.clear();
    key(Qt::Key_Return);
    QTRY_VERIFY(m_program->pagesAtRest() &&
                Navigator::instance().currentRoute() != u"/currency_board_page"_s);
    if (!registered) {
        auto* chart = ControllerRegistry::instance().find<CurrencyBoardChartPageController>();
        QVERIFY(chart);
        QTRY_VERIFY(!chart->isLoading() && chart->candleCount() > 0);
    }
    // (The detail page's header is named once its row has arrived; a reader hears the new name
    // of what has the focus.)
    QTRY_VERIFY(!focusEvents().isEmpty());
    QCOMPARE(focusEvents().constLast().object, window()->activeFocusItem());
    QAccessibleInterface* opened =
        QAccessible::queryAccessibleInterface(window()->activeFocusItem());
    QTRY_VERIFY2(opened->text(QAccessible::Name).startsWith(titleOf(index)),
                 qPrintable(opened->text(QAccessible::Name)));

    g_heard.clear();
    key(Qt::Key(backKey), backKey == Qt::Key_Left ? Qt::AltModifier : Qt::NoModifier);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    QTRY_VERIFY(m_program->pagesAtRest());
    // The last focus event is on the row that opened the page, and Tab goes on from there.
    QTRY_VERIFY(!focusEvents().isEmpty());
    QTRY_COMPARE(focusEvents().constLast().role, QAccessible::ListItem);
    QVERIFY2(focusEvents().constLast().name.startsWith(titleOf(index) + u", "_s),
             qPrintable(focusEvents().constLast().name));
    QCOMPARE(currentRow(), index);
}

void TestScreenReaderEvents::aCopyIsSpokenAsANotification() {
    const int usd = m_program->board()->displayedSymbols().indexOf(u"USD"_s);
    QVERIFY(usd >= 0);
    m_program->board()->openRow(usd);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_detail_page"_s);
    QTRY_VERIFY(m_program->pagesAtRest());
    // "Alert me" first, which says the row it is for.
    const Heard alertMe = focusAfter(Qt::Key_Tab);
    QCOMPARE(alertMe.role, QAccessible::Button);
    QCOMPARE(alertMe.name, m_catalogue.text(u"alertMe"_s));
    QCOMPARE(alertMe.description, titleOf(usd));
    // The copy button says the prices it copies.
    const Heard share = focusAfter(Qt::Key_Tab);
    QCOMPARE(share.role, QAccessible::Button);
    QVERIFY2(share.description.contains(m_catalogue.text(u"high"_s)),
             qPrintable(share.description));

    g_heard.clear();
    key(Qt::Key_Return);
    QTRY_COMPARE(notifications(), QStringList{m_catalogue.text(u"copiedToClipboard"_s)});
    // Said again on a second copy, though the first notice may still stand.
    key(Qt::Key_Return);
    QTRY_COMPARE(notifications().size(), 2);
}

void TestScreenReaderEvents::anAskedRefreshIsAnsweredAndKeepsTheFocus() {
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    QQuickItem* focused = window()->activeFocusItem();
    QVERIFY(focused && focused->objectName() == u"boardRow"_s);
    const QPointer<QQuickItem> row(focused);

    QSignalSpy boards(m_program->board(), &CurrencyBoardPageController::boardCurrenciesChanged);
    g_heard.clear();
    key(Qt::Key_F5);
    QTRY_VERIFY(!boards.isEmpty() && !m_program->board()->refreshing() &&
                !m_program->board()->isLoading());
    // "Updating…" at once, then the age line, and nothing else: no focus moved, no row re-read.
    const QString age = m_program->board()->priceAge()->accessibleText();
    QTRY_COMPARE(notifications(), (QStringList{m_catalogue.text(u"updating"_s), age}));
    QCOMPARE(focusEvents().size(), 0);
    QVERIFY(row);
    QCOMPARE(window()->activeFocusItem(), row.data());
}

void TestScreenReaderEvents::theComboBoxesTellTheirValue() {
    g_heard.clear();
    key(Qt::Key_F10);
    QTRY_VERIFY(!focusEvents().isEmpty());
    QTRY_COMPARE(focusEvents().constLast().name, m_catalogue.text(u"language"_s));
    QCOMPARE(focusEvents().constLast().role, QAccessible::ComboBox);
    QCOMPARE(focusEvents().constLast().description, u"EN"_s);
    const Heard currency = focusAfter(Qt::Key_Tab);
    QCOMPARE(currency.name, m_catalogue.text(u"showCurrenciesBy"_s));
    QCOMPARE(currency.description, m_catalogue.text(u"currencyDollar"_s));
    key(Qt::Key_Escape);
    QTRY_VERIFY(!item(u"sideMenu"_s));
}

QTEST_MAIN(TestScreenReaderEvents)
#include "tst_screen_reader_events_e2e.moc"
