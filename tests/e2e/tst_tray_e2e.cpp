// The program beside its window, on a private session bus: its tray item as Debian's
// status-notifier-watcher takes it and a tray reads and uses it over D-Bus, closing the window
// into the tray while refreshes go on, a second start of the real program raising the first,
// quitting, and a start into the tray.
#include "running_program.h"

#include "core/service_registry/service_registry.h"
#include "data/alerts/alert_book.h"
#include "data/alerts/alert_rule_store.h"
#include "l10n/l10n.h"
#include "platform/controller_registry.h"
#include "platform/session_autostart.h"
#include "platform/single_instance.h"
#include "platform/tray_item.h"
#include "platform/tray_item_dbus.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/tray_presence.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "utils/log_service.h"

#include <QAccessible>
#include <QCoro/QCoroTask>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString watcherService = QString::fromLatin1(TrayItem::watcherService);
// What the event loop returns once the hidden program has refreshed: not 0, a quit's.
constexpr int refreshedStatus = 7;

const AppLocalizations& texts() {
    return *L10n::instance().localizations();
}

} // namespace

class TestTrayE2e : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run on a session bus of its own");
        m_client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"tray"_s);
        QVERIFY(m_client.isConnected());
    }

    void cleanup() {
        m_program.reset();
        stopWatcher();
    }

    void theItemShowsThePinnedRowsAndItsMenuWorks() {
        startWatcher();
        QVERIFY(startProgram());
        QTRY_VERIFY_WITH_TIMEOUT(TrayPresence::instance().trayShown(), 10'000);
        const QString item = TrayPresence::instance().trayItem()->serviceName();
        QVERIFY(watcherProperty(u"RegisteredStatusNotifierItems"_s)
                    .toStringList()
                    .join(u' ')
                    .contains(item));
        QCOMPARE(itemProperty(item, u"IconName"_s).toString(), u"app.zolvek.Zolvek"_s);

        // None pinned: the first three rows of the board, each as the board shows its price,
        // then the age line.
        CurrencyBoardPageController* board = m_program->board();
        QTRY_VERIFY_WITH_TIMEOUT(toolTipShows(item, firstSymbols(3)), 10'000);
        QCOMPARE(toolTip(item).title, u"Zolvek"_s);
        // A change of display currency reaches it.
        board->onCurrencyChanged(CurrencyConvertorType::toman);
        QTRY_VERIFY_WITH_TIMEOUT(toolTipShows(item, firstSymbols(3)), 10'000);
        QVERIFY2(toolTip(item).text.contains(texts().currencyToman()),
                 qPrintable(toolTip(item).text));
        // The rows pinned in the sheet, as soon as they are chosen: two of them, in board order.
        const QStringList rows = firstSymbols(5);
        board->savePinnedSymbols({rows.at(4), rows.at(1)});
        QTRY_VERIFY_WITH_TIMEOUT(toolTipShows(item, {rows.at(1), rows.at(4)}), 10'000);

        QCOMPARE(menuLabels(item), (QStringList{texts().trayOpen(), texts().compactBoard(),
                                                texts().pauseAlerts(), texts().quit()}));
        QCOMPARE(menuProperty(item, u"TextDirection"_s).toString(), u"ltr"_s);

        // Pause alerts: every rule, kept in the preferences; the menu then offers to resume.
        const std::shared_ptr<AlertBook> book = serviceRegistry().get<AlertBook>();
        const std::shared_ptr<QSettings> preferences = serviceRegistry().get<QSettings>();
        click(item, 3);
        QTRY_VERIFY(book->allPaused());
        QCOMPARE(preferences->value(u"alerts_paused"_s).toBool(), true);
        QTRY_COMPARE(menuLabels(item).value(2), texts().resumeAlerts());
        click(item, 3);
        QTRY_VERIFY(!book->allPaused());
        QCOMPARE(preferences->value(u"alerts_paused"_s).toBool(), false);
        QTRY_COMPARE(menuLabels(item).value(2), texts().pauseAlerts());

        // In Persian: its texts, its digits and its direction.
        ControllerRegistry::instance().find<ZolvekAppController>()->changeLocale(u"fa"_s);
        QTRY_COMPARE(menuLabels(item).value(0), texts().trayOpen());
        QCOMPARE(texts().trayOpen(), u"باز کردن زولوک"_s);
        QCOMPARE(menuProperty(item, u"TextDirection"_s).toString(), u"rtl"_s);
        QTRY_VERIFY_WITH_TIMEOUT(toolTipShows(item, {rows.at(1), rows.at(4)}), 10'000);
        QVERIFY2(toolTip(item).text.contains(u'۰') || toolTip(item).text.contains(u'۱'),
                 qPrintable(toolTip(item).text));
    }

    void closingHidesTheWindowAndRefreshesGoOn() {
        startWatcher();
        m_program = std::make_unique<RunningProgram>(QStringList{});
        m_program->runOptions().refreshPeriod = std::chrono::seconds(2);
        QString error;
        QVERIFY2(m_program->start(&error), qPrintable(error));
        QTRY_VERIFY_WITH_TIMEOUT(TrayPresence::instance().trayShown(), 10'000);
        const QString item = TrayPresence::instance().trayItem()->serviceName();
        QQuickWindow* window = m_program->window();

        // Closed, with the event loop run as main() runs it: the program does not quit, and the
        // board is still asked for at its period.
        QSignalSpy answers(m_program->board(),
                           &CurrencyBoardPageController::boardCurrenciesChanged);
        QTimer twoAnswers;
        connect(&twoAnswers, &QTimer::timeout, qApp, [&answers] {
            if (answers.size() >= 2)
                QCoreApplication::exit(refreshedStatus);
        });
        twoAnswers.start(100);
        QCOMPARE(runUntilQuit([window] { window->close(); }), refreshedStatus);
        twoAnswers.stop();
        QVERIFY(!window->isVisible());

        // "Open Zolvek" brings it back, raised and active.
        click(item, 1);
        QTRY_VERIFY(window->isVisible());
        QTRY_VERIFY(window->isActive());

        // As does a click on the item.
        window->close();
        QVERIFY(!window->isVisible());
        call(item, u"/StatusNotifierItem"_s, u"org.kde.StatusNotifierItem"_s, u"Activate"_s,
             {0, 0});
        QTRY_VERIFY(window->isVisible());

        // The tray goes away while the window is hidden: the window comes back.
        window->close();
        QVERIFY(!window->isVisible());
        stopWatcher();
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 10'000);
    }

    void aSecondStartRaisesTheFirstAndLeavesItsLog() {
        startWatcher();
        // The log in this program's home, as a start of its own makes it.
        LogService::resetForTesting();
        QVERIFY(startProgram());
        QTRY_VERIFY_WITH_TIMEOUT(TrayPresence::instance().trayShown(), 10'000);
        QQuickWindow* window = m_program->window();
        window->close();
        QVERIFY(!window->isVisible());
        const QByteArray logBefore = readLog();
        QVERIFY(logBefore.startsWith('['));

        // The real program, with the same bus, home and folders.
        QProcess second;
        second.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
        second.start(QStringLiteral(ZOLVEK_PATH), {});
        QVERIFY2(second.waitForStarted(), qPrintable(second.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 60'000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardOutput(), QByteArray());

        QTRY_VERIFY(window->isVisible());
        QTRY_VERIFY(window->isActive());
        const QByteArray logAfter = readLog();
        QVERIFY2(logAfter.startsWith(logBefore), "the second start touched the log");
        QCOMPARE(logAfter.count("=== App Started ==="), 1);
        // The first still holds the name.
        QVERIFY(m_client.interface()->isServiceRegistered(
            QString::fromLatin1(SingleInstance::busName)));
    }

    void startWithTheSessionFromTheSideMenu() {
        QVERIFY(startProgram());
        QQuickWindow* window = m_program->window();
        const QString entryFile = SessionAutostart::path();
        QVERIFY2(entryFile.startsWith(m_program->home()), qPrintable(entryFile));
        QVERIFY(!QFile::exists(entryFile));

        QTest::keyClick(window, Qt::Key_F10);
        QTRY_VERIFY(Ui::visibleItem(window, u"startWithSessionEntry"_s));
        QQuickItem* entry = Ui::visibleItem(window, u"startWithSessionEntry"_s);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(entry);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), texts().startWithSession());
        QVERIFY(reader->state().checkable);
        QVERIFY(!reader->state().checked);

        const auto choose = [window, entry] {
            entry->forceActiveFocus();
            QTest::keyClick(window, Qt::Key_Return);
        };
        choose();
        QTRY_VERIFY(QFile::exists(entryFile));
        QFile written(entryFile);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY2(written.readAll().contains(" --hidden\n"), qPrintable(entryFile));
        QTRY_VERIFY(reader->state().checked);
        QVERIFY(Ui::visibleItem(window, u"entrySwitch"_s)->property("checked").toBool());

        choose();
        QTRY_VERIFY(!QFile::exists(entryFile));
        QTRY_VERIFY(!reader->state().checked);
    }

    void startedHidden_data() {
        QTest::addColumn<bool>("tray");
        QTest::addRow("with a tray: stays in it") << true;
        QTest::addRow("without a tray: shows") << false;
    }

    void startedHidden() {
        QFETCH(bool, tray);
        if (tray)
            startWatcher();
        m_program = std::make_unique<RunningProgram>(QStringList{});
        m_program->runOptions().hidden = true;
        // A rule in the file: read once start-up has ended, as after a first frame.
        const QString alerts = m_program->dataHome() + u"/Zolvek/alerts.json"_s;
        QVERIFY(QCoro::waitFor(AlertRuleStore(alerts).save({AlertRule{
            .id = u"r"_s,
            .symbol = u"USD"_s,
            .kind = AlertKind::above,
            .unit = CurrencyConvertorType::toman,
            .line = 1'000'000,
            .createdAt = QDateTime::currentDateTimeUtc(),
            .state = {},
        }})));
        QString error;
        QVERIFY2(m_program->start(&error), qPrintable(error));
        QQuickWindow* window = m_program->window();
        if (tray) {
            QTRY_VERIFY_WITH_TIMEOUT(TrayPresence::instance().trayShown(), 10'000);
            QTRY_COMPARE(serviceRegistry().get<AlertBook>()->rules().size(), 1);
            QVERIFY(!window->isVisible());
            QVERIFY(!m_program->board()->displayCurrencies().isEmpty());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 10'000);
            QTRY_COMPARE(serviceRegistry().get<AlertBook>()->rules().size(), 1);
        }
    }

    // Last: these run the event loop until the program quits.
    void theCompactBoardFromTheTrayWhileTheWindowIsClosed() {
        startWatcher();
        QVERIFY(startProgram());
        QTRY_VERIFY_WITH_TIMEOUT(TrayPresence::instance().trayShown(), 10'000);
        const QString item = TrayPresence::instance().trayItem()->serviceName();
        QQuickWindow* window = m_program->window();
        window->close();
        QVERIFY(!window->isVisible());

        // Opened from the tray's menu, the window staying in the tray.
        click(item, 2);
        QQuickWindow* compact = nullptr;
        QTRY_VERIFY((compact = compactBoard()) && compact->isVisible());
        QVERIFY(!window->isVisible());

        // Closed, the last window shown: the program goes on, in the tray.
        QTimer stillRunning;
        stillRunning.setSingleShot(true);
        connect(&stillRunning, &QTimer::timeout, qApp,
                [] { QCoreApplication::exit(refreshedStatus); });
        QCOMPARE(runUntilQuit([&stillRunning, compact] {
                     compact->close();
                     stillRunning.start(1500);
                 }),
                 refreshedStatus);
        QVERIFY(!compact->isVisible());
        QVERIFY(TrayPresence::instance().trayShown());
    }

    void withoutATrayClosingQuits() {
        QVERIFY(!m_client.interface()->isServiceRegistered(watcherService));
        QVERIFY(startProgram());
        QQuickWindow* window = m_program->window();
        QCOMPARE(runUntilQuit([window] { window->close(); }), 0);

        // The compact board open too: closing the window still ends the program.
        QVERIFY(startProgram());
        window = m_program->window();
        QTRY_VERIFY(window->isExposed());
        ControllerRegistry::instance().find<ZolvekAppController>()->openCompactBoard();
        QQuickWindow* compact = nullptr;
        QTRY_VERIFY((compact = compactBoard()) && compact->isVisible());
        QCOMPARE(runUntilQuit([window] { window->close(); }), 0);
    }

    void quittingAlwaysQuits_data() {
        QTest::addColumn<QString>("how");
        QTest::addRow("the tray's Quit, hidden") << u"tray"_s;
        QTest::addRow("Ctrl+Q") << u"keys"_s;
    }

    void quittingAlwaysQuits() {
        QFETCH(QString, how);
        startWatcher();
        QVERIFY(startProgram());
        QTRY_VERIFY_WITH_TIMEOUT(TrayPresence::instance().trayShown(), 10'000);
        const QString item = TrayPresence::instance().trayItem()->serviceName();
        QQuickWindow* window = m_program->window();
        if (how == u"tray"_s) {
            window->close();
            QVERIFY(!window->isVisible());
            QCOMPARE(
                runUntilQuit([this, item] {
                    QDBusMessage event = QDBusMessage::createMethodCall(
                        item, u"/MenuBar"_s, u"com.canonical.dbusmenu"_s, u"Event"_s);
                    event.setArguments({4, u"clicked"_s, QVariant::fromValue(QDBusVariant(0)), 0u});
                    m_client.asyncCall(event);
                }),
                0);
        } else {
            QCOMPARE(
                runUntilQuit([window] { QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier); }),
                0);
        }
    }

private:
    bool startProgram() {
        m_program = std::make_unique<RunningProgram>(QStringList{});
        QString error;
        const bool started = m_program->start(&error);
        if (!started)
            qWarning().noquote() << error;
        return started;
    }

    // Runs the event loop as main() does; what `act` starts must end it (a quit returns 0). One
    // that never ends it is ended with 99 after a while.
    static int runUntilQuit(const std::function<void()>& act) {
        QTimer::singleShot(0, qApp, act);
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        guard.start(30'000);
        return QCoreApplication::exec();
    }

    [[nodiscard]] static QByteArray readLog() {
        QFile log(LogService::logFilePath());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    }

    // The symbols of the board's first rows.
    [[nodiscard]] QStringList firstSymbols(int count) const {
        QStringList symbols;
        for (const CurrenciesBoardResponse& row : m_program->board()->displayCurrencies())
            symbols.append(row.symbol().value_or(QString()));
        return symbols.mid(0, count);
    }

    [[nodiscard]] QQuickWindow* compactBoard() const {
        return qobject_cast<QQuickWindow*>(
            m_program->window()->property("compactBoard").value<QObject*>());
    }

    // Those rows in that order, each by its name and as the board writes its price, and the
    // age line last.
    bool toolTipShows(const QString& item, const QStringList& symbols) {
        CurrencyBoardPageController* board = m_program->board();
        const QStringList lines = toolTip(item).text.split(u'\n');
        if (symbols.isEmpty() || lines.size() != symbols.size() + 1)
            return false;
        for (int i = 0; i < symbols.size(); ++i) {
            const QString title = board->rowTitle(symbols[i]);
            if (title.isEmpty())
                return false;
            // Marked with the language's direction, the name and the price each isolated.
            const QString mark =
                L10n::instance().languageCode() == u"fa"_s ? u"\u200F"_s : u"\u200E"_s;
            if (!lines[i].startsWith(mark + u'\u2068' + title + u'\u2069' + u": "_s) ||
                !lines[i].contains(shownPrice(title)) || shownPrice(title).isEmpty())
                return false;
        }
        return lines.last() == board->priceAge()->text() && !lines.last().isEmpty();
    }

    // The price text of the board's card of that row.
    QString shownPrice(const QString& title) {
        const auto items = Ui::visibleItems(m_program->window());
        for (QQuickItem* card : items) {
            if (card->objectName() != u"boardRow"_s)
                continue;
            // What a screen reader is told starts with the row's name and its price.
            const QString price = card->property("priceText").toString();
            if (card->property("spokenText").toString().startsWith(title + u", "_s + price))
                return price;
        }
        return {};
    }

    void startWatcher() {
        m_watcher.setProcessChannelMode(QProcess::ForwardedChannels);
        m_watcher.start(u"status-notifier-watcher"_s, {});
        QVERIFY2(m_watcher.waitForStarted(), qPrintable(m_watcher.errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(m_client.interface()->isServiceRegistered(watcherService), 10'000);
    }

    void stopWatcher() {
        if (m_watcher.state() == QProcess::NotRunning)
            return;
        m_watcher.terminate();
        m_watcher.waitForFinished(5000);
        QTRY_VERIFY(!m_client.interface()->isServiceRegistered(watcherService));
    }

    // A tray's calls, from its own connection; the program answers on the event loop meanwhile.
    QDBusMessage call(const QString& service, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        return m_client.call(message, QDBus::BlockWithGui, 5000);
    }

    void click(const QString& item, int id) {
        call(item, u"/MenuBar"_s, u"com.canonical.dbusmenu"_s, u"Event"_s,
             {id, u"clicked"_s, QVariant::fromValue(QDBusVariant(0)), 0u});
    }

    QVariant itemProperty(const QString& item, const QString& name) {
        const QDBusMessage reply =
            call(item, u"/StatusNotifierItem"_s, u"org.freedesktop.DBus.Properties"_s, u"Get"_s,
                 {u"org.kde.StatusNotifierItem"_s, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    QVariant menuProperty(const QString& item, const QString& name) {
        const QDBusMessage reply = call(item, u"/MenuBar"_s, u"org.freedesktop.DBus.Properties"_s,
                                        u"Get"_s, {u"com.canonical.dbusmenu"_s, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    TrayToolTip toolTip(const QString& item) {
        return qdbus_cast<TrayToolTip>(itemProperty(item, u"ToolTip"_s));
    }

    QStringList menuLabels(const QString& item) {
        const QDBusMessage reply = call(item, u"/MenuBar"_s, u"com.canonical.dbusmenu"_s,
                                        u"GetLayout"_s, {0, -1, QStringList()});
        const auto layout = qdbus_cast<DBusMenuLayoutItem>(reply.arguments().value(1));
        QStringList labels;
        for (const DBusMenuLayoutItem& child : layout.children)
            labels.append(child.properties.value(u"label"_s).toString());
        return labels;
    }

    QVariant watcherProperty(const QString& name) {
        const QDBusMessage reply =
            call(watcherService, u"/StatusNotifierWatcher"_s, u"org.freedesktop.DBus.Properties"_s,
                 u"Get"_s, {u"org.kde.StatusNotifierWatcher"_s, name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    QDBusConnection m_client{u"unset"_s};
    QProcess m_watcher;
    std::unique_ptr<RunningProgram> m_program;
};

QTEST_MAIN(TestTrayE2e)
#include "tst_tray_e2e.moc"
