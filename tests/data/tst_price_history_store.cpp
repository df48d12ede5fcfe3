/*
 * Tests the recorded price history at two levels: PriceHistoryDatabase called directly on the
 * test's thread, and PriceHistoryStore, whose coroutines are awaited. Each test, and each row of a
 * data table, gets a temporary folder of its own, so every case starts without a file. The usual
 * path is to record answers at times counted back from one fixed moment, roll them up, and then
 * compare what the class reads back with what a separate SQLite connection finds in the file.
 * Faults reach the tests by three ways: the callback list, the store's signal and the log.
 */
#include "data/history/price_history_database.h"
#include "data/history/price_history_store.h"
#include "support/test_log.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QDateTime now(QDate(2026, 12, 17), QTime(12, 0), Qt::UTC);

// Rates in Toman for one unit of each currency, all derived from the dollar: 90000 gives 99000 for
// the euro and about 24523 for the dirham. One changed argument therefore changes every rate but
// the Toman's own.
DisplayRates rates(double dollar) {
    DisplayRates result;
    result.setRate(CurrencyConvertorType::toman, 1);
    result.setRate(CurrencyConvertorType::euro, dollar * 1.1);
    result.setRate(CurrencyConvertorType::aed, dollar / 3.67);
    result.setRate(CurrencyConvertorType::tether, dollar);
    result.setRate(CurrencyConvertorType::dollar, dollar);
    return result;
}

// An answer of one row, USD, at that time.
HistoryAnswer answer(const QDateTime& at, double price, std::optional<double> buy = std::nullopt,
                     double dollar = 90000) {
    // The sell price stays empty, so each answer of this kind also covers a quote with a missing
    // value.
    return {.receivedAt = at,
            .quotes = {{.symbol = u"USD"_s,
                        .title = u"US dollar"_s,
                        .price = price,
                        .buy = buy,
                        .sell = std::nullopt}},
            .rates = rates(dollar)};
}

// An answer of `rows` rows named R0, R1, ….
HistoryAnswer wideAnswer(const QDateTime& at, int rows, double price) {
    HistoryAnswer result{.receivedAt = at, .quotes = {}, .rates = rates(90000)};
    // Prices differ from row to row and buy and sell lie half a unit either side: with a price of
    // 1000, R2 has 1002, 1002.5 and 1001.5.
    for (int i = 0; i < rows; ++i)
        result.quotes.append({.symbol = u"R%1"_s.arg(i),
                              .title = u"Row number %1 with a longer title"_s.arg(i),
                              .price = price + i,
                              .buy = price + i + 0.5,
                              .sell = price + i - 0.5});
    return result;
}

// Reads one number with a connection of the test's own.
qint64 count(const QString& path, const QString& sql) {
    // A connection separate from the one under test, so the count shows what was really committed
    // to the file. The result stays -1 if the file cannot be opened or the query fails, which no
    // expected count equals.
    const QString name = u"check"_s;
    qint64 value = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        // Without this option SQLite would create a missing file, and the check itself would alter
        // what it looks at.
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0).toLongLong();
        }
    }
    // The block above ends first because removeDatabase() needs every QSqlDatabase and QSqlQuery
    // of the connection gone; otherwise Qt warns that it is still in use. Removing it also frees
    // the name for the next call.
    QSqlDatabase::removeDatabase(name);
    return value;
}

// Gives the first row of SQLite's own check, which is "ok" for a sound file and a description of
// the first problem otherwise. An empty string means that the file could not be opened or the
// check could not run.
QString integrity(const QString& path) {
    const QString name = u"integrity"_s;
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(u"PRAGMA integrity_check"_s) && query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// A missing file, an unreadable one and an empty one all give an empty array, so callers that
// compare contents need to know that there was something to read.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs an event loop until the task is done, so that results and signals from the worker thread
// can be delivered to this one meanwhile. The task is moved in because a QCoro task cannot be
// copied.
template <typename T>
T await(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

// The values of a list of candles, for comparing with a table.
QList<HistoryOhlc> prices(const QList<HistoryCandle>& candles) {
    // Leaves out start, closing time, rates and buy and sell; the order of the candles is kept, so
    // the comparison also checks their order.
    QList<HistoryOhlc> result;
    for (const auto& candle : candles)
        result.append(candle.price);
    return result;
}

// Prices recorded in this order: hours before now, price.
using Recorded = QList<QPair<double, double>>;

} // namespace

// The data tables carry their values in QVariants, which need these types known to the meta-type
// system.
Q_DECLARE_METATYPE(HistoryOhlc)
Q_DECLARE_METATYPE(std::optional<double>)

// Recorded prices: one row per answer for 48 hours, hourly candles for a year, daily ones after,
// read back as the pages need them; faults of the file never stop the program.
class TestPriceHistoryStore : public QObject {
    Q_OBJECT

private:
    // Made once for the whole run and emptied before each test, so that a count of log entries
    // concerns the current test alone.
    std::unique_ptr<TestLog> m_log;
    // Replacing the pointer deletes the previous folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Filled only by databases made through openDatabase(); a PriceHistoryStore reports its
    // problems by signal instead.
    QList<PriceHistoryDatabase::Fault> m_faults;

    [[nodiscard]] QString path() const { return m_dir->filePath(u"Zolvek/history.sqlite"_s); }

    // The callback holds a pointer to this test object and appends to m_faults, so the database
    // must not outlive it. The result of open() is not returned: tests that depend on it ask
    // isOpen(). Only the test of a full disk passes a page cap.
    std::unique_ptr<PriceHistoryDatabase> openDatabase(int maxPageCount = 0) {
        auto db = std::make_unique<PriceHistoryDatabase>(
            PriceHistoryDatabase::Options{.path = path(), .maxPageCount = maxPageCount},
            [this](const PriceHistoryDatabase::Fault& fault) { m_faults.append(fault); });
        db->open(now);
        return db;
    }

    // Replaces the whole content, since WriteOnly truncates. A failing QVERIFY here records the
    // failure but returns only from this helper, not from the test that called it.
    void writeFile(const QByteArray& bytes) {
        QVERIFY(QDir().mkpath(QFileInfo(path()).path()));
        QFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A store of version 1 with one answer, closed again.
    QByteArray goodFile() {
        {
            // The inner block closes the database before the file is read. With a write-ahead
            // journal, committed rows may still sit in the -wal file; closing the last connection
            // moves them into the main file.
            auto db = openDatabase();
            db->record(answer(now, 100));
        }
        return contents(path());
    }

private Q_SLOTS:
    void initTestCase() { m_log = std::make_unique<TestLog>(); }

    // Runs before every data row too, not just once per test function.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Never the user's data, whatever the code under test asks for.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path()));
        m_faults.clear();
        m_log->clear();
    }

    // Gives back the write permission that the read-only case of faults() takes away. It runs
    // after a failed test as well, which is why it is not the last step of that test.
    void cleanup() { QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner); }

    // Relies on init() having pointed XDG_DATA_HOME at the temporary folder; the path is looked up
    // after that, so it has to follow the variable.
    void defaultPathIsInTheUsersDataFolder() {
        QCOMPARE(PriceHistoryStore::defaultPath(), m_dir->filePath(u"Zolvek/history.sqlite"_s));
    }

    void aNewFileGetsTheSchemaInAWriteAheadJournal() {
        {
            // The block closes the first database, so the checks after it see the file as the next
            // start of the program would.
            auto db = openDatabase();
            QVERIFY(db->isOpen());
            QCOMPARE(db->userVersion(), PriceHistoryDatabase::schemaVersion);
            QCOMPARE(db->record(answer(now, 100, 99)), PriceHistoryDatabase::WriteResult::written);
        }
        // The number is written out here, while the check above uses the constant. Raising
        // schemaVersion therefore makes this line fail until it is changed too.
        QCOMPARE(count(path(), u"PRAGMA user_version"_s), 1);
        QCOMPARE(count(path(), u"SELECT count(*) FROM quotes"_s), 1);
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Bytes 18 and 19 of the header are 2 in a file with a write-ahead journal.
        QCOMPARE(file.read(20).at(18), '\2');

        // Opened again, nothing is migrated twice and nothing is lost.
        auto db = openDatabase();
        QVERIFY(db->isOpen());
        QCOMPARE(db->nearest({u"USD"_s}, now).value(u"USD"_s).price, 100.0);
        // Covers both openings, because the list is emptied only in init().
        QVERIFY(m_faults.isEmpty());
    }

    // The constraints turn away what can never be true.
    void constraintsHold_data() {
        // Symbol 1 and answer 1 exist, since goodFile() records one answer of one row into a new
        // file. Symbol 99 does not.
        QTest::addColumn<QString>("statement");
        QTest::addRow("quote of an unknown row")
            << u"INSERT INTO quotes (symbol_id, answer_id, price) VALUES (99, 1, 1)"_s;
        QTest::addRow("quote without a price")
            << u"INSERT INTO quotes (symbol_id, answer_id, price) VALUES (1, 1, NULL)"_s;
        // The start of 3600 is a whole hour, so the fault lies in the prices: low is 6 and high is
        // 5. The next case turns this round, with four equal prices and a start of 100, which 3600
        // does not divide.
        QTest::addRow("low above high")
            << u"INSERT INTO candles (resolution, symbol_id, start_s, open_ms, close_ms, open,"
               " high, low, close) VALUES (3600, 1, 3600, 0, 0, 5, 5, 6, 5)"_s;
        QTest::addRow("candle of no whole hour")
            << u"INSERT INTO candles (resolution, symbol_id, start_s, open_ms, close_ms, open,"
               " high, low, close) VALUES (3600, 1, 100, 0, 0, 5, 5, 5, 5)"_s;
        QTest::addRow("rate of zero") << u"INSERT INTO answers (at_ms, rate_usd) VALUES (0, 0)"_s;
        QTest::addRow("empty symbol") << u"INSERT INTO symbols (symbol) VALUES ('')"_s;
    }
    void constraintsHold() {
        QFETCH(QString, statement);
        // Needed only for the file it leaves behind; the returned bytes are not used.
        goodFile();
        const QString name = u"constraints"_s;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(path());
            QVERIFY(db.open());
            QSqlQuery query(db);
            // SQLite enforces foreign keys per connection and has them off by default. Without
            // this line the quote of symbol 99 would be accepted.
            QVERIFY(query.exec(u"PRAGMA foreign_keys = ON"_s));
            // It is not enough that the statement fails: a misspelt one would fail too, with code
            // 1. A broken foreign key, for example, has the extended code 787, and 787 & 0xff is
            // 19.
            QVERIFY2(!query.exec(statement), "the statement was accepted");
            // SQLITE_CONSTRAINT, in the low byte of the extended code
            QCOMPARE(query.lastError().nativeErrorCode().toInt() & 0xff, 19);
        }
        QSqlDatabase::removeDatabase(name);
    }

    // A file of the first version (as its steps made it, with data) is taken up as it is.
    void aFirstVersionFileKeepsItsData() {
        const QString name = u"v1"_s;
        {
            // SQLite creates a missing file but not a missing folder, and here the file is made
            // without the class under test.
            QVERIFY(QDir().mkpath(QFileInfo(path()).path()));
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
            db.setDatabaseName(path());
            QVERIFY(db.open());
            // The order of the statements matters: tables come before the rows that go into them,
            // and the version is set at the end. The answer has a dollar rate only, so the other
            // rates are NULL when it is read back.
            QSqlQuery query(db);
            // What a program of the first version writes, by hand.
            for (const auto& sql :
                 {u"CREATE TABLE symbols (id INTEGER PRIMARY KEY, symbol TEXT NOT NULL UNIQUE"
                  " CHECK (length(symbol) BETWEEN 1 AND 64), title TEXT NOT NULL DEFAULT '')"_s,
                  u"CREATE TABLE answers (id INTEGER PRIMARY KEY, at_ms INTEGER NOT NULL,"
                  " rate_tmn REAL, rate_eur REAL, rate_aed REAL, rate_usdt REAL, rate_usd REAL)"_s,
                  u"CREATE TABLE quotes (symbol_id INTEGER NOT NULL, answer_id INTEGER NOT NULL,"
                  " price REAL NOT NULL, buy REAL, sell REAL, PRIMARY KEY (symbol_id,"
                  " answer_id)) WITHOUT ROWID"_s,
                  u"CREATE TABLE candles (resolution INTEGER NOT NULL, symbol_id INTEGER NOT"
                  " NULL, start_s INTEGER NOT NULL, open_ms INTEGER NOT NULL, close_ms INTEGER"
                  " NOT NULL, open REAL NOT NULL, high REAL NOT NULL, low REAL NOT NULL, close"
                  " REAL NOT NULL, buy_open REAL, buy_high REAL, buy_low REAL, buy_close REAL,"
                  " sell_open REAL, sell_high REAL, sell_low REAL, sell_close REAL, rate_tmn"
                  " REAL, rate_eur REAL, rate_aed REAL, rate_usdt REAL, rate_usd REAL, PRIMARY"
                  " KEY (resolution, symbol_id, start_s)) WITHOUT ROWID"_s,
                  u"INSERT INTO symbols VALUES (1, 'USD', 'US dollar')"_s,
                  u"INSERT INTO answers (id, at_ms, rate_usd) VALUES (1, %1, 90000)"_s.arg(
                      now.addSecs(-24 * 3600).toMSecsSinceEpoch()),
                  u"INSERT INTO quotes VALUES (1, 1, 88000, NULL, NULL)"_s,
                  u"PRAGMA user_version = 1"_s}) {
                QVERIFY2(query.exec(sql), qPrintable(query.lastError().text()));
            }
        }
        QSqlDatabase::removeDatabase(name);
        // The connection that wrote the file by hand is gone by now, so the database opens it as a
        // fresh start of the program would.
        auto db = openDatabase();
        QVERIFY(db->isOpen());
        QCOMPARE(db->userVersion(), PriceHistoryDatabase::schemaVersion);
        // The row was stored at exactly this moment, so both its price and the rates of its answer
        // have to come back through the join of quotes and answers.
        const HistoryPoint point = db->nearest({u"USD"_s}, now.addSecs(-24 * 3600)).value(u"USD"_s);
        QCOMPARE(point.price, 88000.0);
        QCOMPARE(point.rates.rate(CurrencyConvertorType::dollar), 90000.0);
        // USD already has an entry in symbols from the hand-written file, and recording has to
        // work with it there.
        QCOMPARE(db->record(answer(now, 100)), PriceHistoryDatabase::WriteResult::written);
    }

    // Whether an answer counts as unchanged depends on prices, rates and the time since the last
    // one written. After 60 seconds the same values are skipped; 300 seconds after the last
    // written answer they are stored again.
    void unchangedAnswerIsWrittenOnceInAWhile() {
        auto db = openDatabase();
        QCOMPARE(db->record(answer(now, 100)), PriceHistoryDatabase::WriteResult::written);
        QCOMPARE(db->record(answer(now.addSecs(60), 100)),
                 PriceHistoryDatabase::WriteResult::unchanged);
        QCOMPARE(db->record(answer(now.addSecs(120), 101)),
                 PriceHistoryDatabase::WriteResult::written);
        QCOMPARE(db->record(answer(now.addSecs(180), 101, std::nullopt, 91000)),
                 PriceHistoryDatabase::WriteResult::written); // a rate changed
        // The same prices after a while are written again, so that a lookup finds them.
        QCOMPARE(db->record(answer(now.addSecs(180 + 5 * 60), 101, std::nullopt, 91000)),
                 PriceHistoryDatabase::WriteResult::written);
        // Five answers were offered and the one at 60 seconds was skipped, which leaves four.
        QCOMPARE(count(path(), u"SELECT count(*) FROM answers"_s), 4);
    }

    // Each case: prices recorded (hours before now, price, buy), then the roll-ups as of now.
    void rollUps_data() {
        // The first column is what goes in, the next two are what a read of that range gives, and
        // the last three count the rows that remain in the file. A candle can be read without
        // being stored, because reading also builds candles from answers that are not rolled up
        // yet.
        QTest::addColumn<Recorded>("recorded"); // hours ago, price
        QTest::addColumn<HistoryRange>("range");
        QTest::addColumn<QList<HistoryOhlc>>("candles");
        QTest::addColumn<int>("answersLeft");
        QTest::addColumn<int>("hourlyRows");
        QTest::addColumn<int>("dailyRows");

        // Both times, 12:30 and 12:48, lie in one hour, so the read gives one candle although both
        // answers are still rows and no candle is stored.
        QTest::addRow("younger than 48 hours: kept as answers")
            << Recorded{{47.5, 10}, {47.2, 12}} << HistoryRange::sevenDays
            << QList<HistoryOhlc>{{10, 12, 10, 12}} << 2 << 0 << 0;
        // The first four answers fall between 09:06 and 09:54, which gives open 10, high 30, low 5
        // and close 20. The fifth is at 10:30 and makes a candle of its own.
        QTest::addRow("older than 48 hours: one candle per hour")
            << Recorded{{50.9, 10}, {50.6, 30}, {50.3, 5}, {50.1, 20}, {49.5, 7}}
            << HistoryRange::sevenDays << QList<HistoryOhlc>{{10, 30, 5, 20}, {7, 7, 7, 7}} << 0
            << 2 << 0;
        // Recorded in the order 1, 2, 3 but dated 09:48, 09:12 and 09:30. By time the prices run
        // 2, 3, 1, so the candle opens at 2 and closes at 1.
        QTest::addRow("clock set backwards: open and close by time")
            << Recorded{{50.2, 1}, {50.8, 2}, {50.5, 3}} << HistoryRange::sevenDays
            << QList<HistoryOhlc>{{2, 3, 1, 1}} << 0 << 1 << 0;
        // No candle is invented for the hours between. The youngest answer stays a row, while the
        // other two become hourly candles.
        QTest::addRow("a gap stays a gap")
            << Recorded{{60.5, 10}, {55.5, 11}, {1.5, 12}} << HistoryRange::sevenDays
            << QList<HistoryOhlc>{{10, 10, 10, 10}, {11, 11, 11, 11}, {12, 12, 12, 12}} << 1 << 2
            << 0;
        // The answers are dated 11:30, 12:30 and 13:30 of one UTC day. Three hourly candles are
        // stored, and the range of thirty days joins them into one: open 10, high 40, low 5, close
        // 5.
        QTest::addRow("hourly candles and answers make one day")
            << Recorded{{72.5, 10}, {71.5, 40}, {70.5, 5}} << HistoryRange::thirtyDays
            << QList<HistoryOhlc>{{10, 40, 5, 5}} << 0 << 3 << 0;
        // These answers pass through hourly candles into daily ones, and no hourly row may remain.
        // The first three share a day and by time run 20, 30, 10. Both days lie before the range
        // of one year, so the read gives nothing, and rollUps() checks them through pricesSince()
        // instead.
        QTest::addRow("older than a year: one candle per day")
            << Recorded{{400 * 24 + 0.5, 10},
                        {400 * 24 + 2.5, 30},
                        {400 * 24 + 4.5, 20},
                        {370 * 24 + 0.5, 8}}
            << HistoryRange::oneYear << QList<HistoryOhlc>{} << 0 << 0 << 2;
        // The two older answers are still under a year old, so they are stored as hourly candles
        // and joined into days only when read.
        QTest::addRow("a year of days in the year's range")
            << Recorded{{300 * 24 + 0.5, 10}, {100 * 24 + 0.5, 20}, {0.5, 30}}
            << HistoryRange::oneYear
            << QList<HistoryOhlc>{{10, 10, 10, 10}, {20, 20, 20, 20}, {30, 30, 30, 30}} << 1 << 2
            << 0;
    }
    void rollUps() {
        QFETCH(Recorded, recorded);
        QFETCH(HistoryRange, range);
        QFETCH(QList<HistoryOhlc>, candles);
        QFETCH(int, answersLeft);
        QFETCH(int, hourlyRows);
        QFETCH(int, dailyRows);

        auto db = openDatabase();
        // Different rates serve two ends: no answer can be skipped as unchanged, and the rates of
        // a candle show which answer they were taken from.
        double dollar = 90000;
        for (const auto& [hoursAgo, price] : recorded) {
            dollar += 100; // every answer has rates of its own
            QCOMPARE(
                db->record(answer(now.addSecs(qint64(-hoursAgo * 3600)), price, price + 1, dollar)),
                PriceHistoryDatabase::WriteResult::written);
        }
        // Steps of two answers, to go through the bounded steps too.
        while (db->rollUpStep(now, 2)) {
        }
        // rollUpStep() returned false, so nothing is left to do and the counts are final. Each
        // answer holds one quote, so both tables must shrink alike; a quote left without its
        // answer would show here.
        QCOMPARE(count(path(), u"SELECT count(*) FROM answers"_s), answersLeft);
        QCOMPARE(count(path(), u"SELECT count(*) FROM quotes"_s), answersLeft);
        QCOMPARE(count(path(), u"SELECT count(*) FROM candles WHERE resolution = 3600"_s),
                 hourlyRows);
        QCOMPARE(count(path(), u"SELECT count(*) FROM candles WHERE resolution = 86400"_s),
                 dailyRows);

        // Reads after the roll-up, so the result has to join stored candles with the answers that
        // are still rows.
        const QList<HistoryCandle> built = db->candles(u"USD"_s, range, now);
        QCOMPARE(prices(built), candles);
        for (const HistoryCandle& candle : built) {
            // Buy went along, one above the price; the rates are those of the close.
            QVERIFY(candle.buy);
            QCOMPARE(candle.buy->close, candle.price.close + 1);
            QCOMPARE_LE(candle.start, candle.closedAt);
            // The list is newest first and reaches back to closedAt inclusive, so its last entry
            // is the point at the close itself.
            const HistoryPoint close = db->pricesSince(u"USD"_s, candle.closedAt).constLast();
            QCOMPARE(close.at, candle.closedAt);
            QCOMPARE(candle.rates, close.rates);
        }
        // For the case with daily rows the list of candles was empty and the loop above checked
        // nothing, so the stored days are checked here.
        if (dailyRows > 0) {
            // What was rolled up twice still gives its day's open, high, low and close.
            const QList<HistoryPoint> all = db->pricesSince(u"USD"_s, now.addYears(-5));
            // One point per stored day, its price being that day's close. The older day closed at
            // 10, recorded half an hour before noon, although 30 and 20 were recorded after it
            // with earlier times.
            QCOMPARE(all.size(), dailyRows);
            QCOMPARE(all.constLast().price, 10.0); // the first day closed at 10
            QCOMPARE(all.constFirst().price, 8.0);
        }
    }

    // The recorded price nearest to 24 hours ago, within an hour either side.
    void nearest_data() {
        // The order of the list is the order of recording, which in the last two cases is not the
        // order of time.
        QTest::addColumn<Recorded>("recorded"); // hours ago, price, in order
        QTest::addColumn<std::optional<double>>("expected");

        QTest::addRow("no history") << Recorded{} << std::optional<double>();
        QTest::addRow("exactly 24 hours")
            << Recorded{{25, 1}, {24, 2}, {23.5, 3}, {0, 4}} << std::optional<double>(2);
        // The distances from the target are 0.6, 0.2 and 0.8 hours, so the second price wins.
        QTest::addRow("nearest of two within the hour")
            << Recorded{{24.6, 1}, {23.8, 2}, {23.2, 3}} << std::optional<double>(2);
        // The neighbours are 2 and 1.1 hours away, both outside the hour, so there is no result
        // rather than a distant one.
        QTest::addRow("a gap over the target")
            << Recorded{{26, 1}, {22.9, 2}, {1, 3}} << std::optional<double>();
        QTest::addRow("only younger than 23 hours")
            << Recorded{{22, 1}, {0, 2}} << std::optional<double>();
        // The last record is 0.05 hours from the target and the first 0.3, so the time decides and
        // not the order of recording.
        QTest::addRow("clock set backwards: a later record with an earlier time")
            << Recorded{{23.7, 1}, {1, 2}, {24.05, 3}} << std::optional<double>(3);
        // Two records share one time, so distance cannot decide between them; the one recorded
        // last has to win.
        QTest::addRow("clock set backwards onto the same moment: the later record")
            << Recorded{{24, 1}, {0, 2}, {24, 3}} << std::optional<double>(3);
    }
    void nearest() {
        QFETCH(Recorded, recorded);
        QFETCH(std::optional<double>, expected);
        auto db = openDatabase();
        for (const auto& [hoursAgo, price] : recorded)
            db->record(answer(now.addSecs(qint64(-hoursAgo * 3600)), price));
        // EUR is asked for but never recorded. It must be absent from the hash, not present with
        // an empty point, because callers tell "no price" by the missing key.
        const QHash<QString, HistoryPoint> found =
            db->nearest({u"USD"_s, u"EUR"_s}, now.addSecs(-24 * 3600));
        QVERIFY(!found.contains(u"EUR"_s));
        QCOMPARE(found.contains(u"USD"_s), expected.has_value());
        if (expected)
            QCOMPARE(found.value(u"USD"_s).price, *expected);
    }

    // A point converts as the board converts: the Toman rows show the rate itself.
    void displayRatesConvertAsTheBoard_data() {
        // The price handed in is 90000 in every case, the same as the dollar rate. A dollar row in
        // dollars is thus 90000 / 90000 = 1, and the rial row gives ten times the rate, there
        // being ten rials to a Toman.
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<CurrencyConvertorType>("currency");
        QTest::addColumn<std::optional<double>>("expected");
        QTest::addRow("dollar row in dollars")
            << u"USD"_s << CurrencyConvertorType::dollar << std::optional<double>(1.0);
        QTest::addRow("dollar row in Toman")
            << u"USD"_s << CurrencyConvertorType::toman << std::optional<double>(90000);
        QTest::addRow("Toman row in dollars")
            << u"TMN"_s << CurrencyConvertorType::dollar << std::optional<double>(90000);
        QTest::addRow("rial row in dollars")
            << u"IRR"_s << CurrencyConvertorType::dollar << std::optional<double>(900000);
        QTest::addRow("no rate: stays in Toman")
            << u"USD"_s << CurrencyConvertorType::aed << std::optional<double>(90000);
    }
    void displayRatesConvertAsTheBoard() {
        QFETCH(QString, symbol);
        QFETCH(CurrencyConvertorType, currency);
        QFETCH(std::optional<double>, expected);
        // Hides the helper function of the same name, which sets every rate. Here the euro and
        // tether stay unset and the dirham is zero, which must neither divide nor yield an empty
        // value: the price stays in Toman.
        DisplayRates rates;
        rates.setRate(CurrencyConvertorType::toman, 1);
        rates.setRate(CurrencyConvertorType::dollar, 90000);
        rates.setRate(CurrencyConvertorType::aed, 0); // as missing
        QCOMPARE(rates.convert(symbol, 90000, currency), expected);
    }

    void pricesSinceAreNewestFirstAndForgetEmptiesAll() {
        auto db = openDatabase();
        db->record(answer(now.addSecs(-3 * 24 * 3600), 1));
        db->record(answer(now.addSecs(-3600), 2, 2.5));
        db->record(answer(now, 3));
        while (db->rollUpStep(now)) {
        }
        // The oldest answer is 72 hours old and has become an hourly candle by now, while the
        // other two are still rows. One list has to join both sources.
        const QList<HistoryPoint> points = db->pricesSince(u"USD"_s, now.addDays(-7));
        QCOMPARE(points.size(), 3);
        QCOMPARE(points.at(0).price, 3.0);
        QCOMPARE(points.at(1).buy, 2.5);
        QCOMPARE(points.at(2).price, 1.0); // the close of its hour
        QCOMPARE(db->pricesSince(u"USD"_s, now.addSecs(-1800)).size(), 1);
        // The lookup ignores case and returns the spelling that was stored; an unknown symbol
        // gives no value.
        QCOMPARE(db->knownSymbol(u"usd"_s), u"USD"_s);
        QCOMPARE(db->knownSymbol(u"EUR"_s), std::nullopt);

        // Forgetting must also clear what the database remembers of the last answer. The answer
        // recorded at the end of this test equals the last one before it, and would otherwise be
        // taken for unchanged.
        QVERIFY(db->forgetAll());
        QVERIFY(db->pricesSince(u"USD"_s, now.addYears(-10)).isEmpty());
        QCOMPARE(db->knownSymbol(u"USD"_s), std::nullopt);
        for (const auto& table : {u"symbols"_s, u"answers"_s, u"quotes"_s, u"candles"_s})
            QCOMPARE(count(path(), u"SELECT count(*) FROM "_s + table), 0);
        // Recording starts again at once.
        QCOMPARE(db->record(answer(now, 3)), PriceHistoryDatabase::WriteResult::written);
    }

    // A file that cannot serve as the history: the program goes on without one or with a new
    // one, and never loses the user's file.
    void faults_data() {
        // kind selects how a good file is spoilt. A file that is not readable as a database is
        // renamed and a new one started (restarted); one that may be fine but cannot be used here
        // is left in place, and nothing is recorded (unavailable).
        QTest::addColumn<QString>("kind");
        QTest::addColumn<HistoryProblem>("problem");
        QTest::addColumn<bool>("setAside");
        QTest::addRow("truncated") << u"truncated"_s << HistoryProblem::restarted << true;
        QTest::addRow("garbage") << u"garbage"_s << HistoryProblem::restarted << true;
        QTest::addRow("newer version") << u"newer"_s << HistoryProblem::unavailable << false;
        QTest::addRow("directory") << u"directory"_s << HistoryProblem::unavailable << false;
        QTest::addRow("read-only") << u"read-only"_s << HistoryProblem::unavailable << false;
    }
    void faults() {
        QFETCH(QString, kind);
        QFETCH(HistoryProblem, problem);
        QFETCH(bool, setAside);
        if (kind == u"read-only"_s && geteuid() == 0)
            QSKIP("root writes into read-only files");
        // A real store of some size, so that truncation cuts into its pages.
        {
            // Closed at the end of the block, so that the main file holds all pages before its
            // bytes are read and changed.
            auto db = openDatabase();
            for (int i = 0; i < 50; ++i)
                db->record(wideAnswer(now.addSecs(-i * 3600), 30, 1000 + i));
        }
        QByteArray bytes = contents(path());
        // The half that is kept in the truncated case is then more than 8192 bytes: the header of
        // 100 bytes is intact, but pages that it counts are missing.
        QVERIFY(bytes.size() > 16384);
        if (kind == u"truncated"_s) {
            bytes.truncate(bytes.size() / 2);
            writeFile(bytes);
        } else if (kind == u"garbage"_s) {
            bytes = QByteArray(8000, 'x');
            writeFile(bytes);
        } else if (kind == u"newer"_s) {
            // The header's user version (bytes 60 to 63) raised past this program's.
            bytes[63] = char(PriceHistoryDatabase::schemaVersion + 1);
            // The version is stored with its highest byte first, so byte 63 is the lowest one and
            // changing it alone is enough: 1 becomes 2.
            writeFile(bytes);
        } else if (kind == u"directory"_s) {
            // A directory has no contents to compare, so bytes is emptied and the comparison
            // further down is left out.
            QVERIFY(QFile::remove(path()));
            QVERIFY(QDir().mkpath(path()));
            bytes.clear();
        } else if (kind == u"read-only"_s) {
            QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner));
        }
        // A journal left from the good store could be replayed into the changed file and hide the
        // damage. Where none exists, remove() just returns false.
        for (const auto& suffix : {u"-wal"_s, u"-shm"_s})
            QFile::remove(path() + suffix);

        PriceHistoryStore store(PriceHistoryStore::Options{.path = path()});
        // Connected before opened() is called, since the file is opened only then and the signal
        // would otherwise be missed.
        QSignalSpy found(&store, &PriceHistoryStore::problemFound);
        QCOMPARE(await(store.opened()), problem);
        QCOMPARE(store.problem(), problem);
        // The signal may be delivered after the awaited answer, so the check waits for it. The
        // size of exactly one also rules out a repeat.
        QTRY_COMPARE(found.size(), 1);
        QCOMPARE(found.at(0).at(0).value<HistoryProblem>(), problem);
        // The program goes on: writes and reads answer, with or without a history.
        const bool written = await(store.record(answer(now, 5)));
        // Only a restarted history has a file to write to. With an unavailable one record()
        // answers false instead of failing or hanging.
        QCOMPARE(written, problem == HistoryProblem::restarted);
        QCOMPARE(await(store.nearest({u"USD"_s}, now)).size(), written ? 1 : 0);
        // R1 was in every answer of the old file. It must not show up again: the new file starts
        // empty, and an unavailable one is not read.
        QVERIFY(await(store.candles(u"R1"_s, HistoryRange::sevenDays, now)).isEmpty());

        const QStringList aside =
            QDir(QFileInfo(path()).path()).entryList({u"history.sqlite.damaged-*"_s}, QDir::Files);
        if (setAside) {
            QCOMPARE(aside.size(), 1);
            QVERIFY(aside.constFirst().startsWith(u"history.sqlite.damaged-20"_s));
            // The user's file as it was, beside the new one.
            QCOMPARE(contents(QFileInfo(path()).dir().filePath(aside.constFirst())), bytes);
            QCOMPARE(integrity(path()), u"ok"_s);
        } else {
            QVERIFY(aside.isEmpty());
            // For the newer and the read-only file every byte must be as before, although opening
            // and recording were both tried.
            if (!bytes.isEmpty())
                QCOMPARE(contents(path()), bytes);
        }
        // Said once in the log.
        QTRY_COMPARE(m_log->entriesStartingWith(u"[ERROR]"_s).size(), 1);
        const QString entry = m_log->entriesStartingWith(u"[ERROR]"_s).constFirst();
        QVERIFY2(entry.contains(u"price history"_s), qPrintable(entry));
    }

    // Out of room (a cap on the file's pages stands in for a full disk): the answer that does
    // not fit is dropped whole, the next one is tried, and the log says so once.
    void fullDiskDropsTheAnswerOnly() {
        // Room for the tables and a few answers of 30 rows.
        auto db = openDatabase(24);
        QVERIFY(db->isOpen());
        // Kept apart because an answer could also be reported as unchanged; prices rise with i, so
        // that does not happen here.
        int written = 0;
        int dropped = 0;
        for (int i = 0; i < 200; ++i) {
            const auto result = db->record(wideAnswer(now.addSecs(i * 60), 30, 1000 + i));
            written += result == PriceHistoryDatabase::WriteResult::written;
            dropped += result == PriceHistoryDatabase::WriteResult::dropped;
        }
        // Both outcomes must occur, or the cap was too tight or too wide for the test to show
        // anything.
        QCOMPARE_GT(written, 0);
        QCOMPARE_GT(dropped, 0);
        // Every answer in the file is whole.
        QCOMPARE(count(path(), u"SELECT count(*) FROM answers"_s), written);
        // Thirty quotes for each stored answer show that a failed write was rolled back as a
        // whole, with no part of its rows left.
        QCOMPARE(count(path(), u"SELECT count(*) FROM quotes"_s), 30 * written);
        // A small answer still fits in the room left by the dropped ones.
        QCOMPARE(db->record(answer(now.addSecs(3600), 5)),
                 PriceHistoryDatabase::WriteResult::written);
        // Many answers were dropped and a later one was written, yet the fault is reported a
        // single time.
        QCOMPARE(m_faults.size(), 1);
        QCOMPARE(m_faults.constFirst().kind, u"full"_s);
        QCOMPARE(integrity(path()), u"ok"_s);
    }

    // Through the worker thread, as the program uses it.
    void storeWritesAndReadsOnItsWorker() {
        PriceHistoryStore store(PriceHistoryStore::Options{.path = path()});
        QVERIFY(!QFile::exists(path())); // nothing before open() or a first call
        QCOMPARE(await(store.opened()), HistoryProblem::none);
        // The second answer is older than the first, so the times are not in the order of
        // recording.
        QVERIFY(await(store.record(answer(now.addSecs(-24 * 3600), 80))));
        QVERIFY(await(store.record(answer(now.addSecs(-3 * 24 * 3600), 70))));
        QVERIFY(await(store.record(answer(now, 100))));
        await(store.rollUp(now));
        // Only the answer of three days ago is past 48 hours, so it alone becomes a candle.
        QCOMPARE(count(path(), u"SELECT count(*) FROM candles"_s), 1);
        const auto found = await(store.nearest({u"USD"_s}, now.addSecs(-24 * 3600)));
        QCOMPARE(found.value(u"USD"_s).price, 80.0);
        QCOMPARE(found.value(u"USD"_s).at, now.addSecs(-24 * 3600));
        // One day comes from the stored candle and two from answers that are still rows, and they
        // come in order of time.
        QCOMPARE(prices(await(store.candles(u"USD"_s, HistoryRange::thirtyDays, now))),
                 (QList<HistoryOhlc>{{70, 70, 70, 70}, {80, 80, 80, 80}, {100, 100, 100, 100}}));
        QCOMPARE(await(store.pricesSince(u"USD"_s, now.addDays(-2))).size(), 2);

        QSignalSpy forgotten(&store, &PriceHistoryStore::forgotten);
        QVERIFY(await(store.forgetAll()));
        // Checked without waiting: the signal has to be out by the time the awaited call returns.
        QCOMPARE(forgotten.size(), 1);
        QVERIFY(await(store.pricesSince(u"USD"_s, now.addYears(-1))).isEmpty());
    }

    // Two programs at once: each writes through its own store, and neither breaks the other.
    void twoStoresShareTheFile() {
        PriceHistoryStore first(PriceHistoryStore::Options{.path = path()});
        PriceHistoryStore second(PriceHistoryStore::Options{.path = path()});
        QCOMPARE(await(first.opened()), HistoryProblem::none);
        QCOMPARE(await(second.opened()), HistoryProblem::none);
        // QCoro tasks start when they are called, so all forty writes are under way before the
        // first is awaited and the two stores really compete for SQLite's single write lock.
        std::vector<QCoro::Task<bool>> writes;
        for (int i = 0; i < 20; ++i) {
            // The stores use different prices and times half a minute apart, so no answer repeats
            // another and none may be skipped as unchanged.
            writes.push_back(first.record(wideAnswer(now.addSecs(i * 60), 30, i)));
            writes.push_back(second.record(wideAnswer(now.addSecs(i * 60 + 30), 30, 100 + i)));
        }
        // A write that meets the other store's lock has to wait and then succeed; a false result
        // here would mean a lost answer.
        for (auto& write : writes)
            QVERIFY(await(std::move(write)));
        QCOMPARE(count(path(), u"SELECT count(*) FROM answers"_s), 40);
        QCOMPARE(count(path(), u"SELECT count(*) FROM quotes"_s), 40 * 30);
    }
};

// Gives a QCoreApplication without a GUI, which the event loops behind await() and the waiting
// checks need. The moc output is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_GUILESS_MAIN(TestPriceHistoryStore)
#include "tst_price_history_store.moc"
