#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

// A program killed while it records answers leaves a price history that passes SQLite's
// integrity check and holds every answer it had finished, each whole; at most the answer under
// way is lost.
class TestPriceHistoryUnderKill : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedWriterLosesAtMostTheAnswerUnderWay() {
        QTemporaryDir dataHome;
        QVERIFY(dataHome.isValid());
        const QString path = dataHome.filePath(u"Zolvek/history.sqlite"_s);
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qInfo("kill moments drawn with seed %u", seed);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"XDG_DATA_HOME"_s, dataHome.path());
        // The writer needs no log file; keep its home out of the user's.
        environment.insert(u"HOME"_s, dataHome.path());

        qint64 finished = 0; // the last answer the writer reported, over all rounds
        int roundsKilledMidWrite = 0;
        for (int round = 0; round < 30; ++round) {
            QProcess writer;
            writer.setProcessEnvironment(environment);
            writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            writer.start(QStringLiteral(ZOLVEK_PRICE_HISTORY_WRITER), {});
            QVERIFY2(writer.waitForStarted(), qPrintable(writer.errorString()));
            // The first finished answer shows the writer is in its loop, and that the file a
            // killed writer left behind opens and takes answers again.
            QByteArray output;
            while (!output.contains('\n') && writer.waitForReadyRead(20000))
                output += writer.readAllStandardOutput();
            QVERIFY2(output.contains('\n'),
                     qPrintable(u"round %1: the writer wrote nothing"_s.arg(round)));
            QThread::usleep(random.bounded(50000));
            writer.kill();
            QVERIFY(writer.waitForFinished(10000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            output += writer.readAllStandardOutput();

            // Only whole lines count: an answer is finished once its line is out.
            const QList<QByteArray> lines = output.left(output.lastIndexOf('\n') + 1).split('\n');
            for (const QByteArray& line : lines) {
                if (line.isEmpty())
                    continue;
                QVERIFY2(line.startsWith("written "), line.constData());
                const qint64 n = line.mid(8).toLongLong();
                QCOMPARE_GT(n, finished);
                finished = n;
            }

            const QString name = u"round%1"_s.arg(round);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
                db.setDatabaseName(path);
                QVERIFY(db.open());
                QSqlQuery query(db);
                QVERIFY(query.exec(u"PRAGMA integrity_check"_s) && query.next());
                QCOMPARE(query.value(0).toString(), u"ok"_s);
                // The newest answer, and how many answers and rows there are.
                QVERIFY(query.exec(u"SELECT (SELECT max(price) FROM quotes) / 100,"
                                   " (SELECT count(*) FROM answers),"
                                   " (SELECT count(*) FROM quotes)"_s) &&
                        query.next());
                const qint64 stored = query.value(0).toLongLong();
                QVERIFY2(stored == finished || stored == finished + 1,
                         qPrintable(u"round %1: the file holds answer %2, the writer had "
                                    "finished %3"_s.arg(round)
                                        .arg(stored)
                                        .arg(finished)));
                if (stored == finished + 1)
                    ++roundsKilledMidWrite;
                finished = stored;
                // Every answer up to it, each with all its rows.
                QCOMPARE(query.value(1).toLongLong(), stored);
                QCOMPARE(query.value(2).toLongLong(), 30 * stored);
            }
            QSqlDatabase::removeDatabase(name);
        }
        qInfo("%lld answers in all; %d kills came after an answer reached the file but before it "
              "was reported",
              finished, roundsKilledMidWrite);
    }
};

QTEST_GUILESS_MAIN(TestPriceHistoryUnderKill)
#include "tst_price_history_under_kill.moc"
