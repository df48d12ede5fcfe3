/*
 * Saves a board of rows and rate groups, loads it back, and then gives the store files broken in
 * one way each, which must load as nothing and leave a log entry saying why. The tests share one
 * path in a temporary cache folder, which init clears before each of them. The log is a single
 * growing file, so a test notes its contents before the step and looks at what was added after.
 */
#include "data/local/last_known_board_store.h"
#include "utils/json/json_reader.h"
#include "utils/log_service.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The 250 ms are there so that a format which drops milliseconds fails the round trip.
const QDateTime answeredAt(QDate(2026, 12, 16), QTime(14, 5, 30, 250), Qt::UTC);

// Two rows, one registered with a cash quote, and two rate groups.
LastKnownBoard sampleBoard() {
    LastKnownBoard board;
    board.answeredAt = answeredAt;
    // Read from JSON by the records' own readers, so repeated calls give equal boards and a test
    // can use a new one as the expected value. The second row lacks the fields the first one has,
    // which checks that absent values stay absent.
    board.rows = CurrenciesBoardResponse::listFromJson(JsonReader::parse(R"([
          {"title":"Euro","symbol":"EUR","order":3,"price":1.085,"buyPrice":1000000,
           "sellPrice":1050000,"isRegister":true,"cashs":[{"title":"Cash","price":1000000}]},
          {"title":"درهم","symbol":"AED","order":5,"price":0.2723}
        ])")
                                                           .toList());
    board.rateGroups = RateGroups::fromJson(JsonReader::parse(R"({
      "TMN":[{"title":"Toman","symbol":"TMN","price":1,"current":1,"buyPrice":1,"sellPrice":1,
              "isRegister":true,"cashGroupId":1,"subCash":false,"exFee":0}],
      "USD_IST":[{"title":"Dollar","symbol":"USD","price":50000,"current":50000,"buyPrice":50000,
                  "sellPrice":50000,"isRegister":true,"cashGroupId":1,"subCash":false,"exFee":0}]
    })")
                                                .toObject());
    return board;
}

QByteArray writtenJson(const LastKnownBoard& board) {
    return LastKnownBoardStore::encode(board);
}

// The sample's file with one text replaced.
QByteArray sampleWith(const char* from, const char* to) {
    // The text must match the encoder's output exactly, spacing included. If it is not found the
    // file stays sound, load succeeds, and the test that expects a refusal fails.
    return writtenJson(sampleBoard()).replace(from, to);
}

// Reads the file anew on each call; a log that cannot be opened counts as empty.
QString readLog() {
    QFile file(LogService::logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestLastKnownBoardStore : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    QTemporaryDir m_cache;

    // The Zolvek folder is not made here: save has to create it, and a test that writes the file
    // itself must do so first.
    [[nodiscard]] QString path() const {
        return m_cache.filePath(u"Zolvek/last_known_board.json"_s);
    }

private Q_SLOTS:
    void initTestCase() {
        // Set before the log service starts, so that what it derives from HOME lies in the
        // temporary folder.
        qputenv("HOME", m_home.path().toLocal8Bit());
        QVERIFY(LogService::initialize());
    }

    // Qt Test runs this before each test function and each data row. Both removals are needed: the
    // first clears a folder, the second the plain file that anUnwritableFolderIsLoggedNotThrown
    // leaves under the same name.
    void init() {
        QDir(m_cache.filePath(u"Zolvek"_s)).removeRecursively();
        QFile::remove(m_cache.filePath(u"Zolvek"_s));
    }

    void keepsTheBoardAsItWas() {
        LastKnownBoardStore store(path());
        QCoro::waitFor(store.save(sampleBoard()));
        // Written whole, in a folder made for it, with nothing left beside it.
        QCOMPARE(QDir(m_cache.filePath(u"Zolvek"_s)).entryList(QDir::Files),
                 QStringList{u"last_known_board.json"_s});

        // The time passed in is the clock load compares with; it must not lie before answeredAt,
        // or the board is refused as future-dated.
        const auto read = store.load(answeredAt.addSecs(60));
        QVERIFY(read);
        QCOMPARE(read->answeredAt, answeredAt);
        QCOMPARE(read->rows.size(), 2);
        for (qsizetype i = 0; i < read->rows.size(); ++i)
            QCOMPARE(read->rows.at(i).toJson(), sampleBoard().rows.at(i).toJson());
        QCOMPARE(read->rateGroups.toJson(), sampleBoard().rateGroups.toJson());

        // Nothing but the board: no address, no token.
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Pins the start of the file: the format number first, then the time in UTC with its
        // milliseconds, without spaces between.
        QVERIFY(
            bytes.startsWith(R"({"format":1,"answeredAt":"2026-12-16T14:05:30.250Z","rows":[)"));
        QVERIFY(!bytes.contains("http"));
        QVERIFY(!bytes.toLower().contains("token"));
    }

    void aNewerSaveReplacesTheFile() {
        LastKnownBoardStore store(path());
        QCoro::waitFor(store.save(sampleBoard()));
        LastKnownBoard later = sampleBoard();
        later.answeredAt = answeredAt.addSecs(60);
        // One row fewer makes the second file shorter, so remains of the first would show as a
        // wrong row count or a file that cannot be read.
        later.rows.removeLast();
        QCoro::waitFor(store.save(later));
        const auto read = store.load(answeredAt.addSecs(120));
        QVERIFY(read);
        QCOMPARE(read->answeredAt, later.answeredAt);
        QCOMPARE(read->rows.size(), 1);
    }

    void brokenFilesAreIgnoredWithOneLogEntry_data() {
        QTest::addColumn<QByteArray>("content"); // nothing written when null
        QTest::addColumn<QString>("logged");

        QTest::addRow("missing") << QByteArray() << u"No last known board"_s;
        // QByteArray("") is empty but not null, so a file of no bytes is written; the null array
        // in the row above means no file at all.
        QTest::addRow("empty") << QByteArray("") << u"the file is empty"_s;
        QTest::addRow("blank") << QByteArray(" \n") << u"the file is empty"_s;
        // Without its last 40 bytes the JSON is never closed.
        QTest::addRow("truncated")
            << writtenJson(sampleBoard()).chopped(40) << u"The last known board is ignored"_s;
        QTest::addRow("not JSON") << QByteArray("\x89PNG\r\n")
                                  << u"The last known board is ignored"_s;
        QTest::addRow("a list") << QByteArray("[]") << u"not an object"_s;
        QTest::addRow("no format")
            << sampleWith(R"("format":1,)", "") << u"\"format\" is missing"_s;
        QTest::addRow("another version") << sampleWith(R"("format":1)", R"("format":2)")
                                         << u"format 2, where this version reads 1"_s;
        QTest::addRow("format as text")
            << sampleWith(R"("format":1)", R"("format":"1")") << u"\"format\" is a text"_s;
        // A year ahead of the sample, while the test loads with a clock one day after it.
        QTest::addRow("future-dated")
            << sampleWith("2026-12-16T", "2027-12-16T") << u"after the clock's"_s;
        QTest::addRow("not a time")
            << sampleWith("2026-12-16T14", "yesterday at 14") << u"\"answeredAt\" is not a time"_s;
        // The 7 is put in front of the sound rows and so becomes row 0.
        QTest::addRow("a row that is not an object")
            << sampleWith(R"("rows":[)", R"("rows":[7,)") << u"board row 0 is"_s;
        QTest::addRow("a price as text")
            << sampleWith(R"("price":1.085)", R"("price":"cheap")") << u"board row 0"_s;
        QTest::addRow("a broken rate group")
            << sampleWith(R"("TMN":[)", R"("TMN":[1,)") << u"rate group \"TMN\"[0]"_s;
        // Renaming the key leaves valid JSON that merely lacks "rows".
        QTest::addRow("no rows") << sampleWith(R"("rows":[)", R"("other":[)")
                                 << u"\"rows\" is missing"_s;
    }

    void brokenFilesAreIgnoredWithOneLogEntry() {
        QFETCH(QByteArray, content);
        QFETCH(QString, logged);
        if (!content.isNull()) {
            // init has removed the folder, and opening a file does not create one.
            QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        const QString logBefore = readLog();
        const LastKnownBoardStore store(path());
        QVERIFY(!store.load(answeredAt.addDays(1)));
        // Text from the old end of the log onwards, so entries of earlier rows cannot satisfy the
        // check.
        const QString entry = readLog().mid(logBefore.size());
        QVERIFY2(entry.contains(logged), qPrintable(entry));
        // One entry, in the log's own form: untagged, or tagged ERROR.
        static const QRegularExpression entryStart(u"^\\[[0-9T:.-]+\\](\\[[A-Z ]+\\])? "_s,
                                                   QRegularExpression::MultilineOption);
        QStringList tags;
        // With the multiline option ^ matches at each line start, so each line that opens with a
        // bracketed time counts as an entry. The captured tag is empty for an untagged one.
        for (auto it = entryStart.globalMatch(entry); it.hasNext();)
            tags.append(it.next().captured(1));
        // A list of exactly one, so a second entry fails as well. A missing file is logged
        // untagged, since a first start has none; a file that cannot be used is an ERROR.
        QCOMPARE(tags, QStringList{content.isNull() ? QString() : u"[ERROR]"_s});
    }

    void anUnwritableFolderIsLoggedNotThrown() {
        // A file where the folder should be: the folder cannot be made.
        QFile blocker(m_cache.filePath(u"Zolvek"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString logBefore = readLog();
        LastKnownBoardStore store(path());
        // Reaching the next line is part of the test: the failed save must end normally and report
        // itself in the log.
        QCoro::waitFor(store.save(sampleBoard()));
        QVERIFY(readLog().mid(logBefore.size()).contains(u"could not be written"_s));
        // Nothing can exist below a plain file, so load finds no board either.
        QVERIFY(!store.load(answeredAt.addDays(1)));
    }
};

QTEST_GUILESS_MAIN(TestLastKnownBoardStore)
#include "tst_last_known_board_store.moc"
