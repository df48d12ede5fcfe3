#include "core/service_registry/module/app_module.h"
#include "preferences_writer_protocol.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;
using namespace PreferencesWriterProtocol;

// A program killed while it writes its preferences must leave a store that loads and that holds
// every value of every write it had finished.
class TestPreferencesUnderKill : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_configHome.isValid());
        // Before the first QSettings of this process: it keeps the configuration path it found.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));
    }

    // A writer killed after creating the store's lock file but before writing its process id
    // into it leaves an empty lock, which QSettings would wait out for 30 s on every write.
    void emptyLockLeftByAKilledWriterIsCleared() {
        const QString lockFile = m_configHome.filePath(u"Zolvek/Zolvek.conf.lock"_s);
        QVERIFY(QDir().mkpath(QFileInfo(lockFile).path()));
        QFile lock(lockFile);
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.close();

        const std::shared_ptr<QSettings> store = AppModule().preferences();
        QVERIFY(store);
        QCOMPARE(store->fileName(), m_configHome.filePath(u"Zolvek/Zolvek.conf"_s));
        QVERIFY(!QFile::exists(lockFile));
        store->setValue(u"writer/probe"_s, 1);
        store->sync();
        QCOMPARE(store->status(), QSettings::NoError);
        QVERIFY(!QFile::exists(lockFile));
    }

    void killedWriterLosesNoFinishedWrite() {
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qInfo("kill moments drawn with seed %u", seed);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_CONFIG_HOME"_s, m_configHome.path());

        qint64 finished = 0; // the last write the writer reported, over all rounds
        int roundsKilledMidWrite = 0;
        for (int round = 0; round < 30; ++round) {
            QProcess writer;
            writer.setProcessEnvironment(environment);
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(QStringLiteral(ZOLVEK_PREFERENCES_WRITER), {});
            QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
            // The first finished write shows the writer is in its loop (and that the store
            // a killed writer left behind can be written again).
            QByteArray output;
            while (!output.contains('\n') && writer.waitForReadyRead(10000))
                output += writer.readAllStandardOutput();
            QVERIFY2(output.contains('\n'),
                     qPrintable(u"round %1: the writer wrote nothing"_s.arg(round)));
            QThread::usleep(random.bounded(30000));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            output += writer.readAllStandardOutput();

            // Only whole lines count: a write is finished once its line is out.
            const QList<QByteArray> lines = output.left(output.lastIndexOf('\n') + 1).split('\n');
            for (const QByteArray& line : lines) {
                if (line.isEmpty())
                    continue;
                QVERIFY2(line.startsWith("written "), line.constData());
                const qint64 n = line.mid(8).toLongLong();
                QCOMPARE_GT(n, finished);
                finished = n;
            }

            QString problem;
            const std::shared_ptr<QSettings> store = AppModule().preferences(&problem);
            QVERIFY2(store, qPrintable(u"round %1: %2"_s.arg(round).arg(problem)));
            QCOMPARE(store->status(), QSettings::NoError);
            bool isNumber = false;
            const qint64 stored = store->value(counterKey).toLongLong(&isNumber);
            QVERIFY(isNumber);
            // The write under way when the kill came may have landed or not, but not in part.
            QVERIFY2(stored == finished || stored == finished + 1,
                     qPrintable(u"round %1: the store holds write %2, the writer had finished %3"_s
                                    .arg(round)
                                    .arg(stored)
                                    .arg(finished)));
            if (stored == finished + 1)
                ++roundsKilledMidWrite;
            finished = stored;
            QCOMPARE(store->value(symbolsKey).toStringList(), symbols(stored));
            for (int slot = 0; slot < slotCount; ++slot) {
                // The last write that went to this slot.
                const qint64 last = stored - ((stored - slot) % slotCount + slotCount) % slotCount;
                if (last >= 1)
                    QCOMPARE(store->value(slotKey(slot)).toString(), slotValue(last));
            }
        }
        qInfo("%lld writes in all; %d kills came after a write reached the file but before it "
              "was reported",
              finished, roundsKilledMidWrite);
    }

private:
    QTemporaryDir m_configHome;
};

QTEST_GUILESS_MAIN(TestPreferencesUnderKill)
#include "tst_preferences_under_kill.moc"
