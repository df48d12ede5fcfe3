// Desktop notifications against a real notification server: Debian's dunst, started by the test on
// the private session bus the test runs on (and in its own X server, which dunst draws in).
#include "platform/desktop_notifications.h"
#include "support/dunst_server.h"
#include "support/test_log.h"
#include "support/wait_for_task.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using test_support::DunstServer;
using test_support::waitForTask;

namespace {

const QString serverName = u"org.freedesktop.Notifications"_s;
const QString serverPath = u"/org/freedesktop/Notifications"_s;

// A server that takes every call and never answers it.
class SilentServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public Q_SLOTS:
    uint Notify(const QString&, uint, const QString&, const QString&, const QString&,
                const QStringList&, const QVariantMap&, int) {
        setDelayedReply(true);
        ++calls;
        return 0;
    }

public:
    int calls = 0;
};

DesktopNotifications::Message message(const QString& key, const QString& summary,
                                      const QString& body = u"Now 90,412 Toman, 14:05"_s) {
    return {.key = key, .summary = summary, .body = body, .actionLabel = u"Open"_s};
}

} // namespace

class TestDesktopNotifications : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run on a session bus of its own");
        // Never the desktop's own bus: the test starts a notification server on it.
        QVERIFY(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_PID") ||
                qgetenv("DBUS_SESSION_BUS_ADDRESS").contains("/tmp/"));
    }

    void withoutAServerTheCallerIsToldAndTheLogSaysSoOnce() {
        QVERIFY(!bus()->isServiceRegistered(serverName));
        m_log.clear();
        DesktopNotifications notifications(QDBusConnection::sessionBus(), 5s);
        QVERIFY(!waitForTask(notifications.show(message(u"a"_s, u"US dollar above 90,000"_s))));
        QVERIFY(!waitForTask(notifications.show(message(u"a"_s, u"US dollar above 90,000"_s))));
        const QStringList entries = m_log.entries();
        QCOMPARE(entries.filter(u"shown in the window instead"_s).size(), 1);
        QVERIFY2(entries.join(u'\n').contains(u"ServiceUnknown"_s),
                 qPrintable(entries.join(u'\n')));
    }

    void aServerThatDoesNotAnswerHoldsNothingUp() {
        QDBusConnection serverBus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"silent"_s);
        SilentServer server;
        QVERIFY(serverBus.registerObject(serverPath, &server, QDBusConnection::ExportAllSlots));
        QVERIFY(serverBus.registerService(serverName));

        DesktopNotifications notifications(QDBusConnection::sessionBus(), 700ms);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(50ms);
        QElapsedTimer waited;
        waited.start();
        QVERIFY(!waitForTask(notifications.show(message(u"a"_s, u"Silence"_s))));
        QCOMPARE(server.calls, 1);
        QVERIFY(waited.elapsed() >= 600);
        // The event loop went on while the call was out.
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));

        serverBus.unregisterService(serverName);
        QDBusConnection::disconnectFromBus(u"silent"_s);
    }

    void dunstReceivesReplacesAndReportsBack() {
        DunstServer dunst;
        QVERIFY2(dunst.start(DunstServer::Display::shared), qPrintable(dunst.error()));

        DesktopNotifications notifications;
        QSignalSpy activated(&notifications, &DesktopNotifications::activated);
        QSignalSpy closed(&notifications, &DesktopNotifications::closed);

        // One notification per key: a later one under the same key replaces it.
        QVERIFY(
            waitForTask(notifications.show(message(u"usd"_s, u"US dollar above 89,000 Toman"_s))));
        QVERIFY(
            waitForTask(notifications.show(message(u"usd"_s, u"US dollar above 90,000 Toman"_s))));
        QTRY_COMPARE(DunstServer::ctl({u"count"_s, u"displayed"_s}), u"1"_s);

        // Another client on the bus sends the server's signal for every likely id: it is not the
        // server, so nothing is taken from it.
        QDBusConnection other =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"other"_s);
        for (uint id = 1; id <= 5; ++id) {
            QDBusMessage forged =
                QDBusMessage::createSignal(serverPath, serverName, u"ActionInvoked"_s);
            forged << id << u"default"_s;
            QVERIFY(other.send(forged));
        }
        QDBusConnection::disconnectFromBus(u"other"_s);

        // The person chooses the notification.
        QCOMPARE(DunstServer::ctl({u"action"_s, u"0"_s}), QString());
        QTRY_COMPARE(activated.size(), 1);
        QCOMPARE(activated.first().first().toString(), u"usd"_s);

        QVERIFY(waitForTask(notifications.show(message(u"eur"_s, u"Euro below 95,000 Toman"_s))));
        QTRY_COMPARE(DunstServer::ctl({u"count"_s, u"displayed"_s}), u"2"_s);

        QCOMPARE(DunstServer::ctl({u"close-all"_s}), QString());
        QTRY_COMPARE(closed.size(), 2);
        QStringList closedKeys{closed[0][0].toString(), closed[1][0].toString()};
        closedKeys.sort();
        QCOMPARE(closedKeys, (QStringList{u"eur"_s, u"usd"_s}));
        // By now every signal sent before the closing has arrived: the forged ones were not taken.
        QCOMPARE(activated.size(), 1);

        // What dunst received: the replaced summary, never the first one.
        const QList<QJsonObject> received = DunstServer::history();
        QCOMPARE(received.size(), 2);
        QStringList summaries;
        for (const QJsonObject& entry : received) {
            summaries.append(entry.value(u"summary"_s).toString());
            QCOMPARE(entry.value(u"appname"_s).toString(), u"Zolvek"_s);
            QCOMPARE(entry.value(u"body"_s).toString(), u"Now 90,412 Toman, 14:05"_s);
            QCOMPARE(entry.value(u"default_action_name"_s).toString(), u"default"_s);
        }
        summaries.sort();
        QCOMPARE(summaries,
                 (QStringList{u"Euro below 95,000 Toman"_s, u"US dollar above 90,000 Toman"_s}));
        qInfo().noquote() << "dunst received:" << DunstServer::ctl({u"history"_s});

        // After its closing a key starts a new notification.
        QVERIFY(
            waitForTask(notifications.show(message(u"usd"_s, u"US dollar above 91,000 Toman"_s))));
        QTRY_COMPARE(DunstServer::ctl({u"count"_s, u"displayed"_s}), u"1"_s);
    }

private:
    static QDBusConnectionInterface* bus() { return QDBusConnection::sessionBus().interface(); }

    TestLog m_log;
};

QTEST_GUILESS_MAIN(TestDesktopNotifications)
#include "tst_desktop_notifications.moc"
