// The instance check on the private session bus the test runs on, and by the lock file when
// there is no bus.
#include "platform/single_instance.h"
#include "support/test_log.h"

#include <QDBusConnectionInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run on a session bus of its own");
        QVERIFY(m_dir.isValid());
    }

    void aSecondStartActivatesTheFirst() {
        SingleInstance first(m_dir.path());
        QSignalSpy activations(&first, &SingleInstance::activationRequested);
        QCOMPARE(first.claim(), SingleInstance::Claim::first);
        QVERIFY(bus()->isServiceRegistered(QString::fromLatin1(SingleInstance::busName)));

        // A second program: its own connection to the same bus.
        {
            QDBusConnection other =
                QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"second"_s);
            SingleInstance second(other, m_dir.path());
            QCOMPARE(second.claim(), SingleInstance::Claim::handedOver);
            QCOMPARE(activations.size(), 1);
        }
        QDBusConnection::disconnectFromBus(u"second"_s);
        // The first still holds the name.
        QVERIFY(bus()->isServiceRegistered(QString::fromLatin1(SingleInstance::busName)));

        // Released (as start-up's end does), the name is free for the next start.
        first.release();
        QTRY_VERIFY(!bus()->isServiceRegistered(QString::fromLatin1(SingleInstance::busName)));
        QDBusConnection third =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"third"_s);
        {
            SingleInstance next(third, m_dir.path());
            QCOMPARE(next.claim(), SingleInstance::Claim::first);
        }
        QDBusConnection::disconnectFromBus(u"third"_s);
    }

    void theDesktopActivatesItThroughTheStandardInterface() {
        SingleInstance running(m_dir.path());
        QSignalSpy activations(&running, &SingleInstance::activationRequested);
        QCOMPARE(running.claim(), SingleInstance::Claim::first);
        // As a shell would: gdbus on the same bus.
        QProcess gdbus;
        gdbus.start(u"gdbus"_s, {u"call"_s, u"--session"_s, u"--dest"_s, u"app.zolvek.Zolvek"_s,
                                 u"--object-path"_s, u"/app/zolvek/Zolvek"_s, u"--method"_s,
                                 u"org.freedesktop.Application.Activate"_s, u"{}"_s});
        QVERIFY(gdbus.waitForStarted());
        QTRY_COMPARE(activations.size(), 1);
        QTRY_COMPARE(gdbus.state(), QProcess::NotRunning);
        QCOMPARE(gdbus.exitCode(), 0);
    }

    void withoutABusTheLockFileDecides() {
        const QDBusConnection none(u"no bus"_s);
        QVERIFY(!none.isConnected());
        const QString folder = m_dir.filePath(u"nobus"_s);
        SingleInstance first(none, folder);
        QCOMPARE(first.claim(), SingleInstance::Claim::first);
        {
            SingleInstance second(none, folder);
            QCOMPARE(second.claim(), SingleInstance::Claim::refused);
        }
        first.release();
        SingleInstance after(none, folder);
        QCOMPARE(after.claim(), SingleInstance::Claim::first);
    }

    void aLockLeftByAKilledProgramIsStale() {
        const QString folder = m_dir.filePath(u"stale"_s);
        QVERIFY(QDir().mkpath(folder));
        // A program that took the lock and was killed: its process is gone.
        QProcess holder;
        holder.start(u"sleep"_s, {u"30"_s});
        QVERIFY(holder.waitForStarted());
        const qint64 pid = holder.processId();
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QFile lock(folder + u'/' + QString::fromLatin1(SingleInstance::lockFileName));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // As QLockFile writes it: pid, program, host, machine.
        lock.write(QByteArray::number(pid) + "\nzolvek\n" + QSysInfo::machineHostName().toUtf8() +
                   '\n' + QSysInfo::machineUniqueId() + '\n');
        lock.close();
        const QDBusConnection none(u"no bus"_s);
        SingleInstance next(none, folder);
        QCOMPARE(next.claim(), SingleInstance::Claim::first);
    }

private:
    static QDBusConnectionInterface* bus() { return QDBusConnection::sessionBus().interface(); }

    TestLog m_log;
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
