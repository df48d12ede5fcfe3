// The tray item against Debian's StatusNotifierWatcher (status-notifier-watcher), started by the
// test on the private session bus it runs on; a second connection reads the item as a tray would.
#include "platform/tray_item.h"
#include "platform/tray_item_dbus.h"
#include "support/test_log.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The menu numbers its entries from 1 in this order, so "pause" is id 2 and "quit" is id 4. The
// underscore in the second label and the disabled third entry are there for the label and click
// checks.
const QList<TrayItem::MenuEntry> entries{
    {.key = u"open"_s, .label = u"Open Zolvek"_s, .enabled = true},
    {.key = u"pause"_s, .label = u"Pause_alerts"_s, .enabled = true},
    {.key = u"compact"_s, .label = u"Compact board"_s, .enabled = false},
    {.key = u"quit"_s, .label = u"Quit"_s, .enabled = true},
};

} // namespace

// The item and the pretended tray live in one process but on two bus connections. Tests drive the
// item directly, read it back through m_client, and start or stop the watcher process to make a
// tray come and go.
class TestTrayItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run on a session bus of its own");
        m_client = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"tray"_s);
        QVERIFY(m_client.isConnected());
    }

    // Runs after each test, failed ones included, so a watcher left running cannot reach the next
    // test.
    void cleanup() { stopWatcher(); }

    void withoutAWatcherTheItemIsNotShown() {
        TrayItem item(u"app.zolvek.Zolvek"_s);
        // Publishing succeeds without a watcher: being offered on the bus and being shown are
        // separate states.
        QVERIFY(item.publish());
        // Offered on the bus, readable, but no tray has taken it.
        QCOMPARE(property(item, u"org.kde.StatusNotifierItem"_s, u"IconName"_s).toString(),
                 u"app.zolvek.Zolvek"_s);
        QVERIFY(!item.isShown());
    }

    void aWatcherShowsItAndATrayReadsAndUsesIt() {
        TrayItem item(u"app.zolvek.Zolvek"_s);
        // The spies are connected before publish(), so that their counts include every change from
        // the start.
        QSignalSpy shown(&item, &TrayItem::shownChanged);
        QSignalSpy activated(&item, &TrayItem::activated);
        QSignalSpy chosen(&item, &TrayItem::menuEntryChosen);
        item.setToolTip(u"Zolvek"_s, u"US dollar 90,412\nEuro 97,880\nUpdated 14:05"_s);
        item.setMenu(entries);
        QVERIFY(item.publish());

        startWatcher();
        // The item was published before the watcher existed, so it has to notice the new service
        // and register without another publish().
        QTRY_VERIFY_WITH_TIMEOUT(item.isShown(), 10'000);
        QCOMPARE(shown.size(), 1);
        const QStringList registered =
            watcherProperty(u"RegisteredStatusNotifierItems"_s).toStringList();
        QVERIFY2(registered.join(u' ').contains(item.serviceName()),
                 qPrintable(registered.join(u' ')));

        // What a tray reads.
        const TrayToolTip toolTip =
            qdbus_cast<TrayToolTip>(property(item, u"org.kde.StatusNotifierItem"_s, u"ToolTip"_s));
        QCOMPARE(toolTip.title, u"Zolvek"_s);
        QCOMPARE(toolTip.text, u"US dollar 90,412\nEuro 97,880\nUpdated 14:05"_s);
        QCOMPARE(toolTip.iconName, u"app.zolvek.Zolvek"_s);
        QCOMPARE(property(item, u"org.kde.StatusNotifierItem"_s, u"Menu"_s)
                     .value<QDBusObjectPath>()
                     .path(),
                 u"/MenuBar"_s);
        QCOMPARE(property(item, u"com.canonical.dbusmenu"_s, u"Version"_s).toUInt(), 3u);

        const DBusMenuLayoutItem layout = menuLayout(item);
        QCOMPARE(layout.children.size(), entries.size());
        QStringList labels;
        for (const DBusMenuLayoutItem& child : layout.children)
            labels.append(child.properties.value(u"label"_s).toString());
        // In dbusmenu labels a single underscore marks the access key, so a literal one is sent
        // doubled: "Pause_alerts" arrives as "Pause__alerts".
        QCOMPARE(labels, (QStringList{u"Open Zolvek"_s, u"Pause__alerts"_s, u"Compact board"_s,
                                      u"Quit"_s}));
        QCOMPARE(layout.children[2].properties.value(u"enabled"_s).toBool(), false);

        // What a tray does: a click on the item, and on entries of its menu.
        call(item, itemPath(), u"org.kde.StatusNotifierItem"_s, u"Activate"_s, {0, 0});
        // call() returns only once the reply is in, so the count is compared without waiting.
        QCOMPARE(activated.size(), 1);
        // The arguments of Event are the entry's id, the kind of event, its data and a timestamp.
        // The data is wrapped in QDBusVariant and the timestamp is unsigned because D-Bus matches
        // methods by their exact argument types.
        const auto click = [&](int id) {
            call(item, menuPath(), u"com.canonical.dbusmenu"_s, u"Event"_s,
                 {id, u"clicked"_s, QVariant::fromValue(QDBusVariant(0)), 0u});
        };
        click(2);
        click(3); // disabled: nothing
        click(9); // no such entry: nothing
        click(4);
        // Of the four clicks, only those on ids 2 and 4 count.
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen[0][0].toString(), u"pause"_s);
        QCOMPARE(chosen[1][0].toString(), u"quit"_s);

        // A new menu is a new layout revision.
        const uint revision = menuRevision(item);
        QList<TrayItem::MenuEntry> resumed = entries;
        resumed[1].label = u"Resume alerts"_s;
        item.setMenu(resumed);
        QVERIFY(menuRevision(item) > revision);
        QCOMPARE(menuLayout(item).children[1].properties.value(u"label"_s).toString(),
                 u"Resume alerts"_s);

        // The tray goes away and comes back: the item follows.
        stopWatcher();
        QTRY_VERIFY_WITH_TIMEOUT(!item.isShown(), 10'000);
        startWatcher();
        QTRY_VERIFY_WITH_TIMEOUT(item.isShown(), 10'000);
        // One change for each step: shown, hidden when the watcher stopped, and shown again.
        QCOMPARE(shown.size(), 3);

        item.withdraw();
        QVERIFY(!item.isShown());
        // The bus is asked whether the service name is gone, and that may take a moment after
        // withdraw() returns.
        QTRY_VERIFY(
            !QDBusConnection::sessionBus().interface()->isServiceRegistered(item.serviceName()));
    }

private:
    static QString itemPath() { return QString::fromLatin1(TrayItem::itemPath); }
    static QString menuPath() { return QString::fromLatin1(TrayItem::menuPath); }

    void startWatcher() {
        m_watcher.setProcessChannelMode(QProcess::ForwardedChannels);
        m_watcher.start(u"status-notifier-watcher"_s, {});
        QVERIFY2(m_watcher.waitForStarted(), qPrintable(m_watcher.errorString()));
        // A started process has not necessarily claimed its name yet. Waiting for the name means
        // that callers find a watcher that can be reached.
        QTRY_VERIFY_WITH_TIMEOUT(QDBusConnection::sessionBus().interface()->isServiceRegistered(
                                     QString::fromLatin1(TrayItem::watcherService)),
                                 10'000);
    }

    void stopWatcher() {
        // Makes a second call harmless, as when cleanup() follows a test that has already stopped
        // the watcher.
        if (m_watcher.state() == QProcess::NotRunning)
            return;
        m_watcher.terminate();
        // Waiting for the end matters because m_watcher is used again: QProcess refuses to start
        // while its earlier process is still running.
        m_watcher.waitForFinished(5000);
    }

    // Calls from the tray's own connection; the item answers on the event loop meanwhile.
    QDBusMessage call(const TrayItem& item, const QString& path, const QString& interface,
                      const QString& method, const QVariantList& arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(item.serviceName(), path, interface, method);
        message.setArguments(arguments);
        // The item being called lives in this same thread. With plain QDBus::Block its event loop
        // would stand still, no answer could be given, and the call would run into its 5000 ms
        // timeout.
        const QDBusMessage reply = m_client.call(message, QDBus::BlockWithGui, 5000);
        if (reply.type() == QDBusMessage::ErrorMessage)
            qWarning().noquote() << method << reply.errorMessage();
        return reply;
    }

    QVariant property(const TrayItem& item, const QString& interface, const QString& name) {
        // The item and its menu are separate objects under one service name, so the interface
        // decides which path to ask.
        const QString path = interface == u"com.canonical.dbusmenu"_s ? menuPath() : itemPath();
        const QDBusMessage reply =
            call(item, path, u"org.freedesktop.DBus.Properties"_s, u"Get"_s, {interface, name});
        // Get returns its value inside a D-Bus variant, which is unwrapped here. value(0)
        // tolerates a reply without arguments, so a failed read gives an invalid QVariant and the
        // caller's comparison fails.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    // Addresses the watcher's service and not the item's, which is why it does not go through
    // call().
    QVariant watcherProperty(const QString& name) {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QString::fromLatin1(TrayItem::watcherService), u"/StatusNotifierWatcher"_s,
            u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
        message << u"org.kde.StatusNotifierWatcher"_s << name;
        const QDBusMessage reply = m_client.call(message, QDBus::BlockWithGui, 5000);
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }

    // Parent 0 is the root, depth -1 asks for all levels, and the empty list asks for all
    // properties. The reply holds the revision first and the layout second, hence value(1).
    DBusMenuLayoutItem menuLayout(const TrayItem& item) {
        const QDBusMessage reply = call(item, menuPath(), u"com.canonical.dbusmenu"_s,
                                        u"GetLayout"_s, {0, -1, QStringList()});
        return qdbus_cast<DBusMenuLayoutItem>(reply.arguments().value(1));
    }

    // The same request with depth 0, which leaves out the children, since only the revision in
    // front is wanted.
    uint menuRevision(const TrayItem& item) {
        const QDBusMessage reply = call(item, menuPath(), u"com.canonical.dbusmenu"_s,
                                        u"GetLayout"_s, {0, 0, QStringList()});
        return reply.arguments().value(0).toUInt();
    }

    TestLog m_log;
    // QDBusConnection has no default constructor, so the member starts on an unconnected name
    // until initTestCase() assigns the real connection.
    QDBusConnection m_client{u"unset"_s};
    QProcess m_watcher;
};

QTEST_GUILESS_MAIN(TestTrayItem)
#include "tst_tray_item.moc"
