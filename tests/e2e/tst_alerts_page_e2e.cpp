// Price alerts as a person sets them, end to end: Zolvek started as main() starts it
// (AppStartup) against zolvek-demo-service. The Alerts page is opened from the side menu by
// keyboard, a rule is added for a row in the editor and found in alerts.json, then paused and
// deleted; "Alert me" on a row's detail page opens the editor on that row with its current price.

#include "data/alerts/alert_rule_store.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/alert_editor_page_controller.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/tray_presence.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "running_program.h"
#include "utils/formatters.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

class TestAlertsPageEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void aRuleIsAddedPausedAndDeletedByKeyboard();
    void alertMeOpensTheEditorOnItsRow();
    void thePauseOfEveryAlertIsSaidAndEndedOnThePage();

private:
    [[nodiscard]] QQuickWindow* window() const { return m_program->window(); }
    [[nodiscard]] QQuickItem* item(const QString& objectName) const {
        return Ui::visibleItem(window(), objectName);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window(), key, modifiers);
    }
    // Types text as a keyboard of its script does, a character at a time.
    void type(const QString& text) {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(c), {});
    }
    // The control with the keyboard's focus, by its name or its nearest named ancestor's.
    [[nodiscard]] QString focusStop() const {
        for (QQuickItem* up = window()->activeFocusItem(); up; up = up->parentItem()) {
            if (!up->objectName().isEmpty() && up->objectName() != u"boardRow"_s)
                return up->objectName();
        }
        return {};
    }
    // Tabs forward until that control has the focus; false when it is not in the chain.
    [[nodiscard]] bool tabTo(const QString& stop) {
        for (int step = 0; step < 20 && focusStop() != stop; ++step)
            key(Qt::Key_Tab);
        return focusStop() == stop;
    }
    // The delete question is open (or still fading out, when it takes the keys still).
    [[nodiscard]] bool deleteQuestionShown() const { return item(u"deleteAlertRule"_s); }
    [[nodiscard]] QString alertsFile() const {
        return m_program->dataHome() + u"/Zolvek/alerts.json"_s;
    }
    [[nodiscard]] QList<AlertRule> kept() const {
        AlertRuleStore store(alertsFile());
        return store.load(QDateTime::currentDateTimeUtc()).value;
    }
    [[nodiscard]] const CurrenciesBoardResponse* shownRow(const QString& symbol) const {
        for (const auto& row : m_program->board()->displayCurrencies()) {
            if (row.symbol() == symbol)
                return &row;
        }
        return nullptr;
    }

    std::unique_ptr<RunningProgram> m_program;
};

void TestAlertsPageEndToEnd::initTestCase() {
    m_program = std::make_unique<RunningProgram>(QStringList{u"--pref-lang"_s, u"en"_s});
    QString error;
    QVERIFY2(m_program->start(&error), qPrintable(error));
    window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    QTRY_COMPARE(focusStop(), u"leadingButton"_s);
}

void TestAlertsPageEndToEnd::cleanupTestCase() {
    m_program.reset();
}

void TestAlertsPageEndToEnd::cleanup() {
    // Escape closes what is on top, one step at a time: the menu, a page.
    for (int step = 0; step < 5; ++step) {
        if (Navigator::instance().currentRoute() == u"/currency_board_page"_s &&
            !item(u"sideMenu"_s) && m_program->pagesAtRest())
            return;
        key(Qt::Key_Escape);
        QTest::qWait(400);
    }
}

void TestAlertsPageEndToEnd::aRuleIsAddedPausedAndDeletedByKeyboard() {
    // The side menu's entry, by keyboard.
    key(Qt::Key_F10);
    QTRY_COMPARE(focusStop(), u"languageField"_s);
    QVERIFY(tabTo(u"alertsEntry"_s));
    key(Qt::Key_Return);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/alerts_page"_s);
    QTRY_VERIFY(m_program->pagesAtRest());
    // No rules yet: the page says so and opens on its add button.
    QVERIFY(item(u"alertsEmptyText"_s));
    QTRY_COMPARE(focusStop(), u"addAlertButton"_s);

    key(Qt::Key_Return);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/alert_editor_page"_s);
    QTRY_VERIFY(m_program->pagesAtRest());
    QTRY_COMPARE(focusStop(), u"rowChoice"_s);
    auto* editor = ControllerRegistry::instance().find<AlertEditorPageController>();
    QVERIFY(editor);
    QTRY_VERIFY(editor->rowNames().size() > 1);
    // The second row, chosen by the arrow key.
    key(Qt::Key_Down);
    QTRY_COMPARE(editor->rowIndex(), 1);
    const QString symbol = *m_program->board()->boardCurrencies()[1].symbol();

    // A line that is refused first, then one that is taken; Enter in the field saves.
    QVERIFY(tabTo(u"lineField"_s));
    key(Qt::Key_A, Qt::ControlModifier);
    type(u"abc"_s);
    key(Qt::Key_Return);
    QTRY_VERIFY(item(u"refusal"_s));
    QCOMPARE(Navigator::instance().currentRoute(), u"/alert_editor_page"_s);
    QVERIFY(!QFile::exists(alertsFile()));
    key(Qt::Key_A, Qt::ControlModifier);
    type(u"۱۲۳۴۵۶"_s);
    QVERIFY(!item(u"refusal"_s));
    key(Qt::Key_Return);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/alerts_page"_s);

    // In the file, on the chosen row, in the display currency of the moment.
    QTRY_COMPARE(kept().size(), 1);
    const AlertRule made = kept().first();
    QCOMPARE(made.symbol, symbol);
    QCOMPARE(made.kind, AlertKind::above);
    QCOMPARE(made.line, 123456.0);
    auto* app = ControllerRegistry::instance().find<ZolvekAppController>();
    QCOMPARE(made.unit, app->selectedCurrency());
    // Back on the page, the focus where it was: the add button, below the new rule.
    QTRY_VERIFY(m_program->pagesAtRest());
    QTRY_COMPARE(focusStop(), u"addAlertButton"_s);
    QVERIFY(item(u"alertRule_"_s + made.id));
    QVERIFY(!item(u"alertsEmptyText"_s));

    // Paused by keyboard: in the file and on the page.
    QVERIFY(tabTo(u"pauseAlertButton"_s));
    key(Qt::Key_Space);
    QTRY_VERIFY(!kept().isEmpty() && kept().first().paused);
    QTRY_COMPARE(item(u"statusText"_s)->property("text").toString(), u"Paused"_s);
    QCOMPARE(item(u"pauseAlertButton"_s)->property("text").toString(), u"Resume"_s);
    QCOMPARE(focusStop(), u"pauseAlertButton"_s);

    // Deleted: the question opens on Cancel, so that a stray Enter deletes nothing.
    QVERIFY(tabTo(u"deleteAlertButton"_s));
    key(Qt::Key_Return);
    QTRY_COMPARE(focusStop(), u"cancelDeleteAlertButton"_s);
    QVERIFY(deleteQuestionShown());
    key(Qt::Key_Return);
    QTRY_VERIFY(!deleteQuestionShown());
    QTRY_COMPARE(focusStop(), u"deleteAlertButton"_s);
    QCOMPARE(kept().size(), 1);
    key(Qt::Key_Return);
    QTRY_COMPARE(focusStop(), u"cancelDeleteAlertButton"_s);
    key(Qt::Key_Tab);
    QCOMPARE(focusStop(), u"confirmDeleteAlertButton"_s);
    key(Qt::Key_Return);
    QTRY_VERIFY(!deleteQuestionShown());
    QTRY_VERIFY(kept().isEmpty());
    QTRY_VERIFY(item(u"alertsEmptyText"_s));
    QTRY_COMPARE(focusStop(), u"addAlertButton"_s);

    // Back: to the menu's entry, the menu still open over the board.
    key(Qt::Key_Escape);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    QTRY_COMPARE(focusStop(), u"alertsEntry"_s);
}

void TestAlertsPageEndToEnd::alertMeOpensTheEditorOnItsRow() {
    const CurrenciesBoardResponse* row = shownRow(u"USD"_s);
    QVERIFY(row);
    const QString title = row->title().value_or(QString());
    auto* app = ControllerRegistry::instance().find<ZolvekAppController>();
    const bool toman = app->selectedCurrency() == CurrencyConvertorType::toman;
    const QString price = formatPrice(row->price().value_or(0), toman);
    const auto& shown = m_program->board()->displayCurrencies();
    m_program->board()->openRow(static_cast<int>(row - shown.data()));
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_detail_page"_s);
    QTRY_VERIFY(m_program->pagesAtRest());

    QVERIFY(tabTo(u"alertMeButton"_s));
    key(Qt::Key_Return);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/alert_editor_page"_s);
    QTRY_VERIFY(m_program->pagesAtRest());
    auto* editor = ControllerRegistry::instance().find<AlertEditorPageController>();
    QVERIFY(editor);
    QVERIFY(editor->isNew());
    QCOMPARE(editor->rowNames().value(editor->rowIndex()), title);
    // The field shows the row's price as the board shows it, in the display currency.
    QQuickItem* lineField = item(u"lineField"_s);
    QVERIFY(lineField);
    QTRY_COMPARE(lineField->property("text").toString(), price);
    QCOMPARE(item(u"unitName"_s)->property("text").toString(), editor->unitName());

    // Escape leaves the alerts as they were, and the focus on the button.
    key(Qt::Key_Escape);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_detail_page"_s);
    QTRY_COMPARE(focusStop(), u"alertMeButton"_s);
    QVERIFY(kept().isEmpty());
}

void TestAlertsPageEndToEnd::thePauseOfEveryAlertIsSaidAndEndedOnThePage() {
    // Paused from the tray's menu: the page says so above the rules, and ends it.
    TrayPresence& presence = TrayPresence::instance();
    Navigator::instance().toNamed(u"/alerts_page"_s);
    QTRY_COMPARE(Navigator::instance().currentRoute(), u"/alerts_page"_s);
    QTRY_VERIFY(m_program->pagesAtRest());
    QVERIFY(!item(u"allAlertsPausedText"_s));
    presence.setAlertsPaused(true);
    QTRY_VERIFY(item(u"allAlertsPausedText"_s));
    QCOMPARE(item(u"allAlertsPausedText"_s)->property("text").toString(),
             u"All alerts are paused"_s);

    QVERIFY(tabTo(u"resumeAllAlertsButton"_s));
    key(Qt::Key_Return);
    QTRY_VERIFY(!presence.alertsPaused());
    QTRY_VERIFY(!item(u"allAlertsPausedText"_s));
    // The button gone, the focus stays on the page: on its first rule, or its add button.
    QTRY_VERIFY2(focusStop() == u"addAlertButton"_s || focusStop().startsWith(u"alertRule_"_s),
                 qPrintable(focusStop()));
}

QTEST_MAIN(TestAlertsPageEndToEnd)

#include "tst_alerts_page_e2e.moc"
