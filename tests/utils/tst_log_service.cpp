/*
 * Checks the log file app_logs.txt that LogService writes in the documents folder: its header, the
 * layout of the entries, and what happens when the file or folder is missing or blocked. HOME
 * points to a temporary folder before the service is first used, so the user's own log stays
 * untouched. The service keeps its state between slots, so init() resets it and deletes the folder
 * before each one. The slots write through LogService, read the file back and compare it with the
 * timestamps replaced.
 */
#include "utils/log_service.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestLogService : public QObject {
    Q_OBJECT

private:
    // Must live as long as the test object: its destructor deletes the folder that HOME points to.
    QTemporaryDir m_home;

    [[nodiscard]] QString documentsLog() const {
        return m_home.path() + u"/Documents/app_logs.txt"_s;
    }

    // A file that cannot be opened reads as an empty text, so a missing log shows up as a failed
    // comparison.
    [[nodiscard]] QString readLog() const {
        QFile file(documentsLog());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }

    // Everything after the first "] " of an entry: the timestamp differs on every run.
    [[nodiscard]] static QString withoutTimestamps(const QString& text) {
        // Matches at the start of any line, so several entries are handled in one pass. An entry
        // tagged API then begins with "[T][API]", while later lines of a multi-line message have
        // no stamp and stay as they are.
        static const QRegularExpression stamp(
            u"^\\[\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.\\d{3}(\\d{3})?\\]"_s,
            QRegularExpression::MultilineOption);
        QString copy = text;
        return copy.replace(stamp, u"[T]"_s);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        // With this variable gone, Qt looks for user-dirs.dirs below the new HOME, finds none
        // there and falls back to the folder Documents. Otherwise the machine's own settings could
        // lead the log elsewhere.
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DOCUMENTS_DIR");
    }

    void init() {
        // Without the reset the service would still count as initialized from the slot before and
        // would not write a new header.
        LogService::resetForTesting();
        QDir(m_home.path() + u"/Documents"_s).removeRecursively();
    }

    void startsWithTwoHeaderLinesInAFreshDocumentsFolder() {
        QVERIFY(LogService::initialize());
        QCOMPARE(LogService::logFilePath(), documentsLog());
        const QStringList lines = readLog().split(u'\n');
        QCOMPARE(lines.size(), 3); // two lines and the final line feed
        QCOMPARE(withoutTimestamps(lines.at(0)), u"[T] === App Started ==="_s);
        // The header names the platform, which ties this test to Linux.
        QVERIFY2(withoutTimestamps(lines.at(1)).startsWith(u"[T] Device: linux "_s),
                 qPrintable(lines.at(1)));
        QVERIFY(lines.at(2).isEmpty());
    }

    void emptiesTheFileOfAnEarlierRun() {
        // init() has deleted the folder, and QFile does not create missing folders when it opens a
        // file.
        QDir().mkpath(m_home.path() + u"/Documents"_s);
        QFile stale(documentsLog());
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("stale entry from yesterday\n");
        // Closing flushes the stale line to disk, so that initialize() really finds it there.
        stale.close();

        QVERIFY(LogService::initialize());
        QVERIFY(!readLog().contains(u"stale"_s));
        QVERIFY(readLog().contains(u"=== App Started ==="_s));
    }

    void logBeforeInitializeWritesTheHeaderFirst() {
        LogService::log(u"early"_s);
        const QStringList lines = withoutTimestamps(readLog()).split(u'\n');
        QCOMPARE(lines.at(0), u"[T] === App Started ==="_s);
        QCOMPARE(lines.at(2), u"[T] early"_s);
    }

    void entries_data() {
        // The calls are stored as functions and not made here: Qt Test runs this slot before
        // init(), so anything written now would be deleted again.
        QTest::addColumn<std::function<void()>>("write");
        QTest::addColumn<QString>("expected");

        QTest::addRow("plain") << std::function<void()>([] { LogService::log(u"hello"_s); })
                               << u"[T] hello\n"_s;
        QTest::addRow("tagged") << std::function<void()>([] { LogService::log(u"x"_s, u"API"_s); })
                                << u"[T][API] x\n"_s;
        QTest::addRow("multi-line message keeps its lines")
            << std::function<void()>([] { LogService::log(u"one\ntwo"_s); }) << u"[T] one\ntwo\n"_s;
        // The third argument is the response. No request is passed, hence "Request: None". The
        // entry ends in two blank lines that set it apart from the next one.
        QTest::addRow("api object compact")
            << std::function<void()>([] {
                   LogService::logApi(u"https://h/FinanceApi/pref-lang"_s, u"GET"_s,
                                      QJsonObject{{u"lang"_s, u"fa"_s}}, 200);
               })
            << u"[T][API] API Call: https://h/FinanceApi/pref-lang\nMethod: GET\nRequest: None\n"
               "Status: 200\nResponse: {\"lang\":\"fa\"}\n\n\n"_s;
        QTest::addRow("api array, no status")
            << std::function<void()>([] {
                   LogService::logApi(u"e"_s, u"GET"_s, QJsonArray{1, u"a"_s}, std::nullopt);
               })
            << u"[T][API] API Call: e\nMethod: GET\nRequest: None\nStatus: Unknown\n"
               "Response: [1,\"a\"]\n\n\n"_s;
        // A body that is a plain string is written as it is, without the quotes that JSON would
        // put around it.
        QTest::addRow("api text body")
            << std::function<void()>(
                   [] { LogService::logApi(u"e"_s, u"GET"_s, QJsonValue(u"<html/>"_s), 500); })
            << u"[T][API] API Call: e\nMethod: GET\nRequest: None\nStatus: 500\n"
               "Response: <html/>\n\n\n"_s;
        QTest::addRow("error without stack")
            << std::function<void()>([] { LogService::logError(u"UNKNOWN ERROR"_s, u"boom"_s); })
            << u"[T][ERROR] ERROR: UNKNOWN ERROR\nError details: boom\n\n\n"_s;
        // The stack brings its own line feed, yet the entry ends in the same three line feeds as
        // one without a stack.
        QTest::addRow("error with stack")
            << std::function<void()>([] {
                   LogService::logError(u"API ERROR [Attempt 2]"_s, u"refused"_s, u"#0 f\n"_s);
               })
            << u"[T][ERROR] ERROR: API ERROR [Attempt 2]\nError details: refused\n"
               "Stack trace:\n#0 f\n\n\n"_s;
    }

    void entries() {
        QFETCH(std::function<void()>, write);
        QFETCH(QString, expected);
        QVERIFY(LogService::initialize());
        // Remembers where the header ends, so that the comparison covers just what write() adds.
        const qsizetype headerLength = readLog().size();
        write();
        QCOMPARE(withoutTimestamps(readLog().mid(headerLength)), expected);
    }

    void timestampHasMillisecondsAndMicrosecondsOnlyWhenNotZero() {
        const QRegularExpression form(
            u"^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}\\.(\\d{3})(\\d{3})?$"_s);
        // One stamp would prove little, since the microseconds differ from call to call. When they
        // are zero they must be left out, as in ".120" and not ".120000".
        for (int i = 0; i < 200; ++i) {
            const auto match = form.match(LogService::timestamp());
            QVERIFY(match.hasMatch());
            if (match.hasCaptured(2))
                QVERIFY(match.captured(2) != u"000"_s);
        }
    }

    void recreatesADeletedFileWithoutHeader() {
        QVERIFY(LogService::initialize());
        QVERIFY(QFile::remove(documentsLog()));
        LogService::log(u"after deletion"_s);
        // The file is created again by the append, but the service still counts as initialized, so
        // no header is written.
        QCOMPARE(withoutTimestamps(readLog()), u"[T] after deletion\n"_s);
    }

    void aFailedWriteGoesToTheConsoleAndTheProgramGoesOn() {
        QVERIFY(LogService::initialize());
        // A folder where the file was: every append fails.
        QVERIFY(QFile::remove(documentsLog()));
        // A folder cannot be opened for writing whatever the user's rights are, so this fails
        // reliably even for root.
        QVERIFY(QDir().mkpath(documentsLog()));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"^Failed to write to log file: .+"_s));
        LogService::log(u"lost"_s);
        // Each ignoreMessage() call covers one warning and fails the test if it does not come, so
        // the second write needs its own.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(u"^Failed to write to log file: .+"_s));
        LogService::logError(u"also lost"_s, u"e"_s);
        QVERIFY(QDir(documentsLog()).removeRecursively());
        LogService::log(u"back"_s);
        // The failed entries are dropped and not written later: once the path is free again, the
        // file holds only the new entry.
        QCOMPARE(withoutTimestamps(readLog()), u"[T] back\n"_s);
    }

    void initializeFailsWhenTheDocumentsFolderCannotBeMade() {
        // A file where the folder should be.
        QFile blocker(m_home.path() + u"/Documents"_s);
        // init() has removed the folder, so the name is free for this file.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString reason;
        QVERIFY(!LogService::initialize(&reason));
        QVERIFY(!reason.isEmpty());
        // A failed start must not leave the service marked as ready.
        QVERIFY(!LogService::isInitialized());
        // The file has to go here, because init() removes a folder of that name but not a file,
        // and later slots need the name.
        QVERIFY(blocker.remove());
    }
};

QTEST_GUILESS_MAIN(TestLogService)
#include "tst_log_service.moc"
