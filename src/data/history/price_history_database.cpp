/*
 * Records price answers in an SQLite file and reads them back as points and candles. open() checks
 * the file, moves a damaged one aside, brings the tables up to date and prepares the insert
 * statements; before it succeeds, recording and reading do nothing. record() adds raw answers, and
 * rollUpStep() folds old ones into hourly and later daily candles. candles() and pricesSince()
 * merge both forms, while nearest() looks at raw answers alone. Qt ties a connection to the thread
 * that made it, so open(), later calls and destruction belong on one thread.
 */
#include "data/history/price_history_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace {

// SQLite's primary result codes; Qt's driver gives the extended ones in nativeErrorCode(), whose
// low byte is the primary one.
constexpr int sqliteCorrupt = 11;
constexpr int sqliteFull = 13;
constexpr int sqliteNotADatabase = 26;

// Keeps the low byte of the extended code: 267 is 256 + 11, so it counts as 11. Text that is no
// number gives 0, which matches none of the codes above.
int primaryCode(const QString& nativeCode) {
    return nativeCode.toInt() & 0xff;
}

// Decides whether open() may move the file aside, so it holds for these two codes alone. A locked
// file or a failed read must not cost the user the history.
bool isDamage(const QSqlError& error) {
    const int code = primaryCode(error.nativeErrorCode());
    return code == sqliteCorrupt || code == sqliteNotADatabase;
}

constexpr qint64 hourMs = 3600LL * 1000;
constexpr qint64 dayMs = 24 * hourMs;

// The rate columns, in the order of CurrencyConvertorType.
const QString rateColumns = u"rate_tmn, rate_eur, rate_aed, rate_usdt, rate_usd"_s;

// Each step takes the tables from the version before it to its own; step i makes version i + 1.
const QStringList migrations = {
    uR"(
CREATE TABLE symbols (
    id INTEGER PRIMARY KEY,
    symbol TEXT NOT NULL UNIQUE CHECK (length(symbol) BETWEEN 1 AND 64),
    title TEXT NOT NULL DEFAULT ''
);
CREATE TABLE answers (
    id INTEGER PRIMARY KEY,
    at_ms INTEGER NOT NULL,
    rate_tmn REAL CHECK (rate_tmn > 0),
    rate_eur REAL CHECK (rate_eur > 0),
    rate_aed REAL CHECK (rate_aed > 0),
    rate_usdt REAL CHECK (rate_usdt > 0),
    rate_usd REAL CHECK (rate_usd > 0)
);
CREATE INDEX answers_by_time ON answers (at_ms);
CREATE TABLE quotes (
    symbol_id INTEGER NOT NULL REFERENCES symbols (id) ON DELETE CASCADE,
    answer_id INTEGER NOT NULL REFERENCES answers (id) ON DELETE CASCADE,
    price REAL NOT NULL,
    buy REAL,
    sell REAL,
    PRIMARY KEY (symbol_id, answer_id)
) WITHOUT ROWID;
CREATE INDEX quotes_by_answer ON quotes (answer_id);
CREATE TABLE candles (
    resolution INTEGER NOT NULL CHECK (resolution IN (3600, 86400)),
    symbol_id INTEGER NOT NULL REFERENCES symbols (id) ON DELETE CASCADE,
    start_s INTEGER NOT NULL CHECK (start_s % resolution = 0),
    open_ms INTEGER NOT NULL,
    close_ms INTEGER NOT NULL CHECK (open_ms <= close_ms),
    open REAL NOT NULL,
    high REAL NOT NULL,
    low REAL NOT NULL,
    close REAL NOT NULL,
    buy_open REAL, buy_high REAL, buy_low REAL, buy_close REAL,
    sell_open REAL, sell_high REAL, sell_low REAL, sell_close REAL,
    rate_tmn REAL CHECK (rate_tmn > 0),
    rate_eur REAL CHECK (rate_eur > 0),
    rate_aed REAL CHECK (rate_aed > 0),
    rate_usdt REAL CHECK (rate_usdt > 0),
    rate_usd REAL CHECK (rate_usd > 0),
    CHECK (low <= open AND open <= high AND low <= close AND close <= high),
    PRIMARY KEY (resolution, symbol_id, start_s)
) WITHOUT ROWID;
)"_s,
};

// A missing value is bound as a null of type double, which SQLite stores as NULL. Binding 0
// instead would read back as a real price, and for a rate it would fail the table's check.
QVariant optionalValue(std::optional<double> value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

std::optional<double> optionalDouble(const QVariant& value) {
    return value.isNull() ? std::nullopt : std::optional(value.toDouble());
}

// Binds one value per currency type, null where the rate is missing. The order of
// allCurrencyConvertorTypes() must stay that of rateColumns, or rates would land in each other's
// columns without an error.
void bindRates(QSqlQuery& query, const DisplayRates& rates) {
    for (const CurrencyConvertorType type : CurrencyConvertorTypes::allCurrencyConvertorTypes())
        query.addBindValue(optionalValue(rates.rate(type)));
}

// The mirror of bindRates(): reads the rates from consecutive columns starting at first, so the
// query must select rateColumns as one unbroken run.
DisplayRates readRates(const QSqlQuery& query, int first) {
    DisplayRates rates;
    int column = first;
    for (const CurrencyConvertorType type : CurrencyConvertorTypes::allCurrencyConvertorTypes())
        rates.setRate(type, optionalDouble(query.value(column++)));
    return rates;
}

QDateTime fromMs(qint64 ms) {
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// Rounds down to a multiple of unit, also before 1970, where % gives a negative remainder. With
// unit 10, 27 gives 20, and -3 gives -3 - 7 = -10 rather than 0.
qint64 floorTo(qint64 ms, qint64 unit) {
    return ms - ((ms % unit) + unit) % unit;
}

// Open, high, low and close of one value that may be missing.
struct OhlcSum {
    std::optional<HistoryOhlc> ohlc;
    // The two times mean something only once ohlc holds a value; the first add() sets all three
    // together.
    qint64 openMs = 0;
    qint64 closeMs = 0;

    // Adds a stretch that opened and closed at those times; a clock set backwards gives later
    // records earlier times, so the open is the earliest and the close the latest by time.
    void add(const HistoryOhlc& value, qint64 openAt, qint64 closeAt) {
        if (!ohlc) {
            ohlc = value;
            openMs = openAt;
            closeMs = closeAt;
            return;
        }
        // Example: 10 recorded at 12:00, then 12 at 11:59. The high becomes 12, the open becomes
        // 12 because 11:59 is earlier, and the close stays 10.
        ohlc->high = std::max(ohlc->high, value.high);
        ohlc->low = std::min(ohlc->low, value.low);
        if (openAt < openMs) {
            ohlc->open = value.open;
            openMs = openAt;
        }
        // On equal times the stretch added last gives the close, while the open keeps the one
        // added first.
        if (closeAt >= closeMs) {
            ohlc->close = value.close;
            closeMs = closeAt;
        }
    }
    // A missing value leaves the sum as it is, so buy and sell cover just the records that had
    // them and stay empty when none did.
    void add(std::optional<HistoryOhlc> value, qint64 openAt, qint64 closeAt) {
        if (value)
            add(*value, openAt, closeAt);
    }
};

// A single price seen as a stretch whose open, high, low and close are the same, so that points
// and candles go through the same add().
HistoryOhlc flat(double value) {
    return {value, value, value, value};
}

// One candle as it is built up from answers and smaller candles.
struct CandleSum {
    OhlcSum price;
    OhlcSum buy;
    OhlcSum sell;
    DisplayRates rates;

    void add(const HistoryOhlc& p, std::optional<HistoryOhlc> b, std::optional<HistoryOhlc> s,
             const DisplayRates& closeRates, qint64 openAt, qint64 closeAt) {
        // The rates are taken as a whole set from the record that closes last, never mixed from
        // several. A candle's close is thus converted with the rates that came with it.
        if (!price.ohlc || closeAt >= price.closeMs)
            rates = closeRates;
        price.add(p, openAt, closeAt);
        buy.add(b, openAt, closeAt);
        sell.add(s, openAt, closeAt);
    }
    void addPoint(const HistoryPoint& point) {
        const qint64 at = point.at.toMSecsSinceEpoch();
        add(flat(point.price), point.buy ? std::optional(flat(*point.buy)) : std::nullopt,
            point.sell ? std::optional(flat(*point.sell)) : std::nullopt, point.rates, at, at);
    }
    void addCandle(const HistoryCandle& candle, qint64 openMs) {
        add(candle.price, candle.buy, candle.sell, candle.rates, openMs,
            candle.closedAt.toMSecsSinceEpoch());
    }
    // Needs at least one add() before it, since the price is read without a check. The callers
    // keep to this by adding to a sum in the same statement that creates it.
    [[nodiscard]] HistoryCandle candle(qint64 startMs) const {
        return {.start = fromMs(startMs),
                .closedAt = fromMs(price.closeMs),
                .price = *price.ohlc,
                .buy = buy.ohlc,
                .sell = sell.ohlc,
                .rates = rates};
    }
};

// Candles of one symbol by start, as they are summed up.
using CandleSums = std::map<qint64, CandleSum>;

const QString candleColumns =
    u"start_s, open_ms, close_ms, open, high, low, close, buy_open, buy_high, buy_low, "
    "buy_close, sell_open, sell_high, sell_low, sell_close, "_s +
    rateColumns;

// Looks at the open alone to see whether the four columns hold anything. That is enough because
// bindOhlc() writes all four or four nulls.
std::optional<HistoryOhlc> readOhlc(const QSqlQuery& query, int first) {
    if (query.value(first).isNull())
        return std::nullopt;
    return HistoryOhlc{query.value(first).toDouble(), query.value(first + 1).toDouble(),
                       query.value(first + 2).toDouble(), query.value(first + 3).toDouble()};
}

// A row of candleColumns; the open's time comes as the second value.
HistoryCandle readCandle(const QSqlQuery& query, qint64* openMs) {
    *openMs = query.value(1).toLongLong();
    // Column positions follow candleColumns: 0 to 2 are the times, 3 to 6 the price, 7 to 10 buy,
    // 11 to 14 sell, and the rates start at 15. The start is stored in seconds, the open and close
    // times in milliseconds. The price columns are NOT NULL, so the price can be read without a
    // check.
    return {.start = fromMs(query.value(0).toLongLong() * 1000),
            .closedAt = fromMs(query.value(2).toLongLong()),
            .price = *readOhlc(query, 3),
            .buy = readOhlc(query, 7),
            .sell = readOhlc(query, 11),
            .rates = readRates(query, 15)};
}

// Adds exactly four values even when there is no OHLC, because the placeholders are filled by
// position and a skipped one would shift all that follow.
void bindOhlc(QSqlQuery& query, const std::optional<HistoryOhlc>& ohlc) {
    query.addBindValue(optionalValue(ohlc ? std::optional(ohlc->open) : std::nullopt));
    query.addBindValue(optionalValue(ohlc ? std::optional(ohlc->high) : std::nullopt));
    query.addBindValue(optionalValue(ohlc ? std::optional(ohlc->low) : std::nullopt));
    query.addBindValue(optionalValue(ohlc ? std::optional(ohlc->close) : std::nullopt));
}

// Leaves receivedAt out on purpose: record() asks whether an answer brings anything new compared
// with the last one written.
bool sameContent(const HistoryAnswer& a, const HistoryAnswer& b) {
    return a.quotes == b.quotes && a.rates == b.rates;
}

} // namespace

// The statements of every answer, prepared once.
struct PriceHistoryDatabase::Queries {
    // The queries belong to the connection they are made with, so closeConnection() destroys this
    // struct before it removes the connection.
    explicit Queries(const QSqlDatabase& db)
        : insertAnswer(db)
        , insertQuote(db)
        , findSymbol(db)
        , insertSymbol(db)
        , updateTitle(db) {}
    QSqlQuery insertAnswer;
    QSqlQuery insertQuote;
    QSqlQuery findSymbol;
    QSqlQuery insertSymbol;
    QSqlQuery updateTitle;
};

// Opens nothing yet. Connection names are shared by the whole process, so the random part keeps
// two objects, even on the same path, from taking over each other's connection.
PriceHistoryDatabase::PriceHistoryDatabase(Options options, FaultSink faults)
    : m_options(std::move(options))
    , m_faults(std::move(faults))
    , m_connection(u"price-history-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

PriceHistoryDatabase::~PriceHistoryDatabase() {
    closeConnection();
}

// Passes on the first fault of each kind and drops the rest, so a full disk does not call the sink
// again for every answer. The kind is the key, not the message: a second "open" fault stays silent
// even when its reason differs.
void PriceHistoryDatabase::report(const Fault& fault) {
    if (m_reported.contains(fault.kind))
        return;
    m_reported.insert(fault.kind);
    if (m_faults)
        m_faults(fault);
}

// The common way out of open(): closes what was opened, reports under the given kind and returns
// the problem, so that a failed open() leaves no half-open connection.
HistoryProblem PriceHistoryDatabase::unavailable(const QString& kind, const QString& message,
                                                 const QString& detail) {
    closeConnection();
    report({kind, message, detail});
    return HistoryProblem::unavailable;
}

// Success here does not mean that the file is a database: SQLite reads its contents only with the
// first statement, which checkFile() runs.
bool PriceHistoryDatabase::openConnection() {
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
    db.setDatabaseName(m_options.path);
    // Another Zolvek process may hold the write lock for a moment; wait for it.
    QString connectOptions = u"QSQLITE_BUSY_TIMEOUT=5000"_s;
    if (m_options.readOnly)
        connectOptions += u";QSQLITE_OPEN_READONLY"_s;
    db.setConnectOptions(connectOptions);
    return db.open();
}

// Resets all that depends on the open file, cached symbol ids and the last answer included, since
// the next file opened may be a new one. Calling it again, or without a connection, does no harm.
void PriceHistoryDatabase::closeConnection() {
    m_queries.reset();
    m_open = false;
    m_symbols.clear();
    m_lastRecorded.reset();
    if (QSqlDatabase::contains(m_connection)) {
        {
            // The inner block ends the life of this handle before removeDatabase(), which warns
            // and leaves queries unusable when a handle to the connection still exists. The false
            // keeps database() from opening the connection again.
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Runs a prepared query whose values are already bound. On failure it reports the fault but rolls
// nothing back; a caller inside a transaction has to do that itself.
bool PriceHistoryDatabase::exec(QSqlQuery& query, const QString& what) {
    if (query.exec())
        return true;
    writeFailed(what, query.lastError().text(), query.lastError().nativeErrorCode());
    return false;
}

bool PriceHistoryDatabase::exec(const QString& sql, const QString& what) {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (query.exec(sql))
        return true;
    writeFailed(what, query.lastError().text(), query.lastError().nativeErrorCode());
    return false;
}

// A full database has one kind of its own, whichever write met it. Other failures are kept apart
// by what, which also completes the sentence: "The price history could not roll up".
void PriceHistoryDatabase::writeFailed(const QString& what, const QString& detail,
                                       const QString& nativeCode) {
    if (primaryCode(nativeCode) == sqliteFull) {
        report({u"full"_s, u"The price history is full (no space left): an answer was dropped"_s,
                detail});
    } else {
        report({u"write:"_s + what, u"The price history could not "_s + what, detail});
    }
}

// Gives -1 when the version cannot be read, which no schema version uses; migrate() treats it like
// 0.
int PriceHistoryDatabase::userVersion() {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// On success detail receives the new path of the file, on failure the reason. open() uses it in
// its report in either case.
bool PriceHistoryDatabase::moveAside(const QDateTime& now, QString* detail) {
    // The connection must be closed before the renames, or SQLite would go on using the files
    // under their new names.
    closeConnection();
    const QString aside =
        m_options.path + u".damaged-"_s + now.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'"_s);
    // The journal files belong to the file they were written for and go with it.
    for (const QString& suffix : {u""_s, u"-wal"_s, u"-shm"_s}) {
        // A journal left behind would lie beside the new database under the name SQLite expects
        // for it. A file that does not exist is skipped, as a database that was closed in order
        // has no journals.
        const QString from = m_options.path + suffix;
        if (QFile::exists(from) && !QFile::rename(from, aside + suffix)) {
            *detail = u"cannot rename %1 to %2"_s.arg(from, aside + suffix);
            return false;
        }
    }
    *detail = aside;
    return true;
}

// Runs the missing steps and the new version number in one transaction, so the file has either its
// old tables and version or the new ones. On failure detail says why and the transaction is rolled
// back.
bool PriceHistoryDatabase::migrate(QString* detail) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(db);
    // Immediate: two programs starting together must not both create the tables.
    if (!query.exec(u"BEGIN IMMEDIATE"_s)) {
        *detail = query.lastError().text();
        return false;
    }
    // Read again now that the write lock is held: another program may have made the tables since
    // checkFile() looked. In that case the version is already up to date and the loop runs no
    // step.
    const int version = userVersion();
    for (int step = std::max(version, 0); step < int(migrations.size()); ++step) {
        // Qt's SQLite driver runs one statement per call, so each step is split at its semicolons.
        // A migration therefore must not contain a semicolon inside a text, comment or trigger.
        for (const QString& statement : migrations.at(step).split(u';', Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty())
                continue;
            if (!query.exec(statement)) {
                *detail = query.lastError().text();
                db.rollback();
                return false;
            }
        }
    }
    // The version number is part of the transaction, so a rollback takes it back together with the
    // tables.
    if (version < schemaVersion && !query.exec(u"PRAGMA user_version = %1"_s.arg(schemaVersion))) {
        *detail = query.lastError().text();
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        *detail = db.lastError().text();
        db.rollback();
        return false;
    }
    return true;
}

// Sorts the file into usable, empty, newer, damaged or failed without changing it. Only damaged
// lets open() move the file aside; failed covers errors that say nothing about the contents.
PriceHistoryDatabase::Check PriceHistoryDatabase::checkFile(QString* detail) {
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    // This first read of the file is where SQLite notices that it is not a database at all.
    if (!query.exec(u"PRAGMA user_version"_s) || !query.next()) {
        *detail = query.lastError().text();
        return isDamage(query.lastError()) ? Check::damaged : Check::failed;
    }
    const int version = query.value(0).toInt();
    // The version is checked before the contents, so a file of a newer program is left as it is,
    // whatever else quick_check might say about it.
    if (version > schemaVersion) {
        *detail = u"%1 has version %2, this program knows up to %3"_s.arg(m_options.path)
                      .arg(version)
                      .arg(schemaVersion);
        return Check::newer;
    }
    // Version 0 is a file without tables, such as one SQLite has just created. A writer goes on
    // and makes the tables; a reader cannot, so for it the file is empty.
    if (version == 0)
        return m_options.readOnly ? Check::empty : Check::ok;
    // A file that was cut short or overwritten in part fails here rather than later.
    if (!query.exec(u"PRAGMA quick_check"_s) || !query.next()) {
        *detail = query.lastError().text();
        return isDamage(query.lastError()) ? Check::damaged : Check::failed;
    }
    // quick_check can succeed as a query and still find faults: it answers with a single "ok" or
    // with rows that describe them, of which the first is kept as the detail.
    if (query.value(0).toString() != u"ok"_s) {
        *detail = query.value(0).toString();
        return Check::damaged;
    }
    return Check::ok;
}

bool PriceHistoryDatabase::prepareForWriting(QString* detail) {
    {
        QSqlQuery query(QSqlDatabase::database(m_connection, false));
        if (!query.exec(u"PRAGMA journal_mode = WAL"_s) || !query.next() ||
            query.value(0).toString().compare(u"wal"_s, Qt::CaseInsensitive) != 0) {
            *detail = u"no write-ahead journal: "_s + query.lastError().text();
            return false;
        }
        // With the write-ahead journal a killed program loses no committed answer.
        query.exec(u"PRAGMA synchronous = NORMAL"_s);
        // SQLite keeps this setting per connection, not in the file, so it is needed at each open
        // for the ON DELETE CASCADE clauses and references to count.
        query.exec(u"PRAGMA foreign_keys = ON"_s);
        if (m_options.maxPageCount > 0)
            query.exec(u"PRAGMA max_page_count = %1"_s.arg(m_options.maxPageCount));
    }
    if (!migrate(detail))
        return false;
    // Comes after migrate(), because SQLite can only prepare a statement whose tables exist.
    m_queries = std::make_unique<Queries>(QSqlDatabase::database(m_connection, false));
    m_queries->insertAnswer.prepare(u"INSERT INTO answers (at_ms, "_s + rateColumns +
                                    u") VALUES (?, ?, ?, ?, ?, ?)"_s);
    m_queries->insertQuote.prepare(
        u"INSERT INTO quotes (symbol_id, answer_id, price, buy, sell) VALUES (?, ?, ?, ?, ?)"_s);
    m_queries->findSymbol.prepare(u"SELECT id, title FROM symbols WHERE symbol = ?"_s);
    m_queries->insertSymbol.prepare(u"INSERT INTO symbols (symbol, title) VALUES (?, ?)"_s);
    m_queries->updateTitle.prepare(u"UPDATE symbols SET title = ? WHERE id = ?"_s);
    return true;
}

// Makes the history ready for use and says how that went: none, restarted when a damaged file was
// replaced, or unavailable. Only a damaged file leads to a second round; the other failures return
// at once. m_open is set last, so the other methods never see a connection that is only partly set
// up.
HistoryProblem PriceHistoryDatabase::open(const QDateTime& now) {
    const QString cannotOpen = u"The price history cannot be opened"_s;
    HistoryProblem problem = HistoryProblem::none;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QFileInfo file(m_options.path);
        if (file.exists() && file.isDir())
            return unavailable(u"open"_s, cannotOpen, m_options.path + u" is a directory"_s);
        // A reader must not create the file, so a missing one ends here instead of being opened.
        if (m_options.readOnly && !file.exists())
            return unavailable(u"open"_s, u"No price history"_s, m_options.path);
        if (!m_options.readOnly) {
            const QString folder = file.absolutePath();
            if (!QDir().mkpath(folder))
                return unavailable(u"open"_s, cannotOpen, u"cannot make the folder "_s + folder);
            // The journal beside the file needs a writable folder, and every write the file.
            if (!QFileInfo(folder).isWritable() || (file.exists() && !file.isWritable()))
                return unavailable(u"open"_s, cannotOpen, m_options.path + u" is read-only"_s);
        }
        if (!openConnection()) {
            // The error text is fetched while the arguments are built, before unavailable()
            // removes the connection that holds it.
            return unavailable(u"open"_s, cannotOpen,
                               QSqlDatabase::database(m_connection, false).lastError().text());
        }
        QString detail;
        switch (checkFile(&detail)) {
        case Check::ok:
            break;
        case Check::empty:
            return unavailable(u"open"_s, u"The price history cannot be read"_s,
                               m_options.path + u" holds no history"_s);
        case Check::newer:
            return unavailable(u"open"_s,
                               u"The price history is of a newer version; nothing is recorded"_s,
                               detail);
        case Check::failed:
            return unavailable(u"open"_s, cannotOpen, detail);
        case Check::damaged: {
            // A reader leaves the damaged file where it is. In the second round the file was just
            // created, so damage there would not be cured by moving it aside again.
            if (m_options.readOnly || attempt > 0) {
                return unavailable(u"open"_s, u"The price history is damaged"_s,
                                   m_options.path + u": "_s + detail);
            }
            QString aside;
            if (!moveAside(now, &aside)) {
                return unavailable(u"open"_s, u"The price history is damaged"_s,
                                   detail + u"; "_s + aside);
            }
            report(
                {u"damaged"_s,
                 u"The price history was damaged; it is kept as %1 and a new one is started"_s.arg(
                     aside),
                 detail});
            problem = HistoryProblem::restarted;
            // Goes on with the outer loop, not the switch: the next round opens a new file at the
            // now free path, and problem carries "restarted" to the return below.
            continue;
        }
        }
        if (!m_options.readOnly && !prepareForWriting(&detail))
            return unavailable(u"open"_s, cannotOpen, detail);
        m_open = true;
        return problem;
    }
    return unavailable(u"open"_s, cannotOpen, m_options.path);
}

// Gives the id of the quote's symbol, adding the symbol when it is new and storing the title when
// it has changed. Must run inside the transaction of record(), since it may write. Nothing is
// returned when a statement failed; the fault is already reported and the caller has to roll back.
std::optional<qint64> PriceHistoryDatabase::symbolId(const HistoryQuote& quote) {
    auto known = m_symbols.find(quote.symbol);
    if (known == m_symbols.end()) {
        QSqlQuery& find = m_queries->findSymbol;
        find.addBindValue(quote.symbol);
        if (!exec(find, u"record an answer"_s))
            return std::nullopt;
        if (find.next()) {
            // Cached with the stored title, not the quote's, so that the comparison below can
            // still see a change of title.
            known = m_symbols.insert(quote.symbol,
                                     {find.value(0).toLongLong(), find.value(1).toString()});
            // Ends the read so that the prepared query holds no open result while the transaction
            // goes on; it is bound anew for the next symbol.
            find.finish();
        } else {
            find.finish();
            QSqlQuery& insert = m_queries->insertSymbol;
            insert.addBindValue(quote.symbol);
            insert.addBindValue(quote.title);
            if (!exec(insert, u"record an answer"_s))
                return std::nullopt;
            return m_symbols
                .insert(quote.symbol, {insert.lastInsertId().toLongLong(), quote.title})
                ->first;
        }
    }
    // Titles are compared with the cache, so an answer with known symbols and unchanged titles
    // costs no statement on the symbols table.
    if (known->second != quote.title) {
        QSqlQuery& update = m_queries->updateTitle;
        update.addBindValue(quote.title);
        update.addBindValue(known->first);
        if (!exec(update, u"record an answer"_s))
            return std::nullopt;
        known->second = quote.title;
    }
    return known->first;
}

// Writes one answer with its rates and quotes, wholly or not at all. The result tells apart an
// answer that was written, one skipped as unchanged and one dropped because the store is closed,
// read-only or failed, or the time is invalid.
PriceHistoryDatabase::WriteResult PriceHistoryDatabase::record(const HistoryAnswer& answer) {
    if (!m_open || m_options.readOnly || !answer.receivedAt.isValid())
        return WriteResult::dropped;
    const qint64 at = answer.receivedAt.toMSecsSinceEpoch();
    if (m_lastRecorded && sameContent(*m_lastRecorded, answer)) {
        // The time counts from the last answer written, and skipped ones do not move it, so a
        // price that stands still is recorded again once unchangedSkippedFor has passed. A
        // negative span means the clock was set back; the answer is then written.
        const qint64 since = at - m_lastRecorded->receivedAt.toMSecsSinceEpoch();
        if (since >= 0 && since < std::chrono::milliseconds(unchangedSkippedFor).count())
            return WriteResult::unchanged;
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // Takes the write lock at the start, so a wait for another process happens here and not
    // halfway through the inserts. Without a transaction there is nothing to roll back, hence no
    // fail().
    if (!exec(u"BEGIN IMMEDIATE"_s, u"record an answer"_s))
        return WriteResult::dropped;
    const auto fail = [this, &db] {
        db.rollback();
        // Ids handed out inside the transaction are gone with it.
        m_symbols.clear();
        // With no last answer to compare with, the next one is written even if its content is the
        // same.
        m_lastRecorded.reset();
        return WriteResult::dropped;
    };
    QSqlQuery& insertAnswer = m_queries->insertAnswer;
    insertAnswer.addBindValue(at);
    bindRates(insertAnswer, answer.rates);
    if (!exec(insertAnswer, u"record an answer"_s))
        return fail();
    const qint64 answerId = insertAnswer.lastInsertId().toLongLong();
    QSet<QString> written;
    for (const HistoryQuote& quote : answer.quotes) {
        // The first row of a symbol wins. A second insert would break the primary key of symbol
        // and answer and fail the whole answer; an empty symbol would fail the length check.
        if (quote.symbol.isEmpty() || written.contains(quote.symbol))
            continue; // a row repeated in one answer is recorded once
        written.insert(quote.symbol);
        const std::optional<qint64> symbol = symbolId(quote);
        if (!symbol)
            return fail();
        QSqlQuery& insertQuote = m_queries->insertQuote;
        insertQuote.addBindValue(*symbol);
        insertQuote.addBindValue(answerId);
        insertQuote.addBindValue(quote.price);
        insertQuote.addBindValue(optionalValue(quote.buy));
        insertQuote.addBindValue(optionalValue(quote.sell));
        if (!exec(insertQuote, u"record an answer"_s))
            return fail();
    }
    // Until the commit nothing is kept, so a failure here drops the answer like a failed insert
    // does.
    if (!db.commit()) {
        writeFailed(u"record an answer"_s, db.lastError().text(), db.lastError().nativeErrorCode());
        return fail();
    }
    // Set only after the commit, so that an answer is never skipped as a repeat of one that did
    // not reach the file.
    m_lastRecorded = answer;
    return WriteResult::written;
}

// Does a limited part of the rolling up in one transaction: reads old answers and hourly candles,
// sums them in memory, stores the candles and deletes the sources. True asks for another call;
// false means that no more work was seen, or that the step failed and changed nothing.
bool PriceHistoryDatabase::rollUpStep(const QDateTime& now, int budget) {
    if (!m_open || m_options.readOnly)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!exec(u"BEGIN IMMEDIATE"_s, u"roll up"_s))
        return false;
    const qint64 nowMs = now.toMSecsSinceEpoch();
    bool more = false;
    // The sums of each (resolution, symbol) to merge into the candles table.
    std::map<std::pair<int, qint64>, CandleSums> sums;
    // Finds or creates the sum for one candle and lets addTo fill it at once, so no sum stays
    // without a price.
    const auto mergeInto = [&](int resolutionS, qint64 symbol, qint64 startMs, const auto& addTo) {
        addTo(sums[{resolutionS, symbol}][startMs]);
    };

    // Answers older than 48 hours into hourly candles.
    QSqlQuery query(db);
    // The limit sits in the inner query and so counts answers, not joined rows: a budget of 100
    // with 40 quotes each reads up to 4000 rows and never cuts an answer in half.
    query.prepare(u"SELECT a.id, a.at_ms, q.symbol_id, q.price, q.buy, q.sell, "_s + rateColumns +
                  u" FROM (SELECT id, at_ms, "_s + rateColumns +
                  u" FROM answers WHERE at_ms < ? ORDER BY at_ms LIMIT ?) AS a"
                  u" JOIN quotes AS q ON q.answer_id = a.id"_s);
    query.addBindValue(nowMs - std::chrono::milliseconds(rawKept).count());
    query.addBindValue(budget);
    if (!exec(query, u"roll up"_s)) {
        db.rollback();
        return false;
    }
    // A set, because the join gives an answer's id once for each quote, and the next query finds
    // the same ids again.
    QSet<qint64> answers;
    while (query.next()) {
        answers.insert(query.value(0).toLongLong());
        const HistoryPoint point{.at = fromMs(query.value(1).toLongLong()),
                                 .price = query.value(3).toDouble(),
                                 .buy = optionalDouble(query.value(4)),
                                 .sell = optionalDouble(query.value(5)),
                                 .rates = readRates(query, 6)};
        // An answer of 14:37 UTC goes into the hourly candle that starts at 14:00.
        mergeInto(3600, query.value(2).toLongLong(), floorTo(point.at.toMSecsSinceEpoch(), hourMs),
                  [&point](CandleSum& sum) { sum.addPoint(point); });
    }
    query.finish();
    // Answers without a single row are gone as well.
    QSqlQuery empty(db);
    empty.prepare(u"SELECT id FROM answers WHERE at_ms < ? ORDER BY at_ms LIMIT ?"_s);
    empty.addBindValue(nowMs - std::chrono::milliseconds(rawKept).count());
    empty.addBindValue(budget);
    if (!exec(empty, u"roll up"_s)) {
        db.rollback();
        return false;
    }
    while (empty.next())
        answers.insert(empty.value(0).toLongLong());
    empty.finish();
    // A full batch suggests that more is waiting. With a budget of 100 and exactly 100 old answers
    // this asks for one call too many, which then finds nothing.
    more = answers.size() >= budget;

    // Hourly candles older than a year into daily ones, symbol by symbol.
    QSqlQuery symbols(db);
    symbols.prepare(u"SELECT id FROM symbols"_s);
    if (!exec(symbols, u"roll up"_s)) {
        db.rollback();
        return false;
    }
    QList<qint64> symbolIds;
    while (symbols.next())
        symbolIds.append(symbols.value(0).toLongLong());
    symbols.finish();
    // Rounded down to a whole UTC day, so the cutoff never falls inside a day. If 365 days are
    // kept and now is day 800 at 10:00, it is the start of day 435. The division gives seconds,
    // the unit of start_s.
    const qint64 hourlyCutoffS =
        floorTo(nowMs - std::chrono::milliseconds(hourlyKept).count(), dayMs) / 1000;
    QList<std::pair<qint64, qint64>> hourliesRolled;
    int hourlyBudget = budget;
    QSqlQuery hourly(db);
    hourly.prepare(u"SELECT "_s + candleColumns +
                   u" FROM candles WHERE resolution = 3600 AND symbol_id = ? AND start_s < ?"
                   u" ORDER BY start_s LIMIT ?"_s);
    for (const qint64 symbol : std::as_const(symbolIds)) {
        // The symbols share one budget of hourly rows. When it is used up before a symbol's turn,
        // another step is asked for.
        if (hourlyBudget <= 0) {
            more = true;
            break;
        }
        hourly.addBindValue(symbol);
        hourly.addBindValue(hourlyCutoffS);
        hourly.addBindValue(hourlyBudget);
        if (!exec(hourly, u"roll up"_s)) {
            db.rollback();
            return false;
        }
        while (hourly.next()) {
            --hourlyBudget;
            qint64 openMs = 0;
            const HistoryCandle candle = readCandle(hourly, &openMs);
            // Remembered for the deletion at the end; the rows must stay until the daily candles
            // made from them are stored.
            hourliesRolled.append({symbol, candle.start.toMSecsSinceEpoch() / 1000});
            mergeInto(86400, symbol, floorTo(candle.start.toMSecsSinceEpoch(), dayMs),
                      [&candle, openMs](CandleSum& sum) { sum.addCandle(candle, openMs); });
        }
        hourly.finish();
    }

    // Each sum merges with the candle already there, if any.
    QSqlQuery existing(db);
    existing.prepare(u"SELECT "_s + candleColumns +
                     u" FROM candles WHERE resolution = ? AND symbol_id = ? AND start_s = ?"_s);
    QSqlQuery store(db);
    store.prepare(u"INSERT OR REPLACE INTO candles (resolution, symbol_id, "_s + candleColumns +
                  u") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
    for (auto& [key, candles] : sums) {
        for (auto& [startMs, sum] : candles) {
            // An hour that is older than a year already goes on to its day in the next step.
            if (key.first == 3600 && startMs / 1000 < hourlyCutoffS)
                more = true;
            // Resolution, symbol and start are the table's primary key, so at most one stored
            // candle can match.
            existing.addBindValue(key.first);
            existing.addBindValue(key.second);
            existing.addBindValue(startMs / 1000);
            if (!exec(existing, u"roll up"_s)) {
                db.rollback();
                return false;
            }
            if (existing.next()) {
                qint64 openMs = 0;
                sum.addCandle(readCandle(existing, &openMs), openMs);
            }
            existing.finish();
            const HistoryCandle candle = sum.candle(startMs);
            store.addBindValue(key.first);
            store.addBindValue(key.second);
            store.addBindValue(startMs / 1000);
            // The row has room for one pair of times, those of the price. Buy and sell take on the
            // same times when the candle is read again.
            store.addBindValue(sum.price.openMs);
            store.addBindValue(sum.price.closeMs);
            bindOhlc(store, candle.price);
            bindOhlc(store, candle.buy);
            bindOhlc(store, candle.sell);
            bindRates(store, candle.rates);
            // Replaces the row with the same key, which works as an update because the stored
            // candle was read into the sum first.
            if (!exec(store, u"roll up"_s)) {
                db.rollback();
                return false;
            }
        }
    }

    QSqlQuery remove(db);
    remove.prepare(u"DELETE FROM quotes WHERE answer_id = ?"_s);
    QSqlQuery removeAnswer(db);
    removeAnswer.prepare(u"DELETE FROM answers WHERE id = ?"_s);
    // Deleted in the transaction that stores the candles, so a price is never lost or counted
    // twice when the program stops in between. The quotes go first, since they refer to the
    // answer.
    for (const qint64 id : std::as_const(answers)) {
        remove.addBindValue(id);
        removeAnswer.addBindValue(id);
        if (!exec(remove, u"roll up"_s) || !exec(removeAnswer, u"roll up"_s)) {
            db.rollback();
            return false;
        }
    }
    QSqlQuery removeHourly(db);
    removeHourly.prepare(
        u"DELETE FROM candles WHERE resolution = 3600 AND symbol_id = ? AND start_s = ?"_s);
    for (const auto& [symbol, startS] : std::as_const(hourliesRolled)) {
        removeHourly.addBindValue(symbol);
        removeHourly.addBindValue(startS);
        if (!exec(removeHourly, u"roll up"_s)) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        writeFailed(u"roll up"_s, db.lastError().text(), db.lastError().nativeErrorCode());
        db.rollback();
        return false;
    }
    return more;
}

// For each symbol, finds the recorded price closest in time to target, at most tolerance away on
// either side. Symbols without one are missing from the result. Answers already rolled up into
// candles are not searched.
QHash<QString, HistoryPoint> PriceHistoryDatabase::nearest(const QStringList& symbols,
                                                           const QDateTime& target,
                                                           std::chrono::seconds tolerance) {
    QHash<QString, HistoryPoint> found;
    if (!m_open || symbols.isEmpty())
        return found;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const qint64 targetMs = target.toMSecsSinceEpoch();
    const qint64 toleranceMs = std::chrono::milliseconds(tolerance).count();
    // The answers around the target, nearest first; each gives the rows still missing.
    QSqlQuery answers(db);
    // When two answers are equally far away the later one comes first: for a target of 10:00,
    // 10:02 goes before 9:58.
    answers.prepare(u"SELECT id, at_ms, "_s + rateColumns +
                    u" FROM answers WHERE at_ms BETWEEN ? AND ?"
                    u" ORDER BY abs(at_ms - ?), at_ms DESC, id DESC"_s);
    answers.addBindValue(targetMs - toleranceMs);
    answers.addBindValue(targetMs + toleranceMs);
    answers.addBindValue(targetMs);
    if (!answers.exec())
        return found;
    const QSet<QString> wanted(symbols.cbegin(), symbols.cend());
    QSqlQuery quotes(db);
    quotes.prepare(u"SELECT s.symbol, q.price, q.buy, q.sell FROM quotes AS q"
                   u" JOIN symbols AS s ON s.id = q.symbol_id WHERE q.answer_id = ?"_s);
    // Stops as soon as every symbol has its price. The count is compared with the set, because a
    // name given twice in symbols can be found only once.
    while (answers.next() && found.size() < wanted.size()) {
        quotes.addBindValue(answers.value(0));
        // A failed read ends the search but keeps what was found up to then.
        if (!quotes.exec())
            break;
        const QDateTime at = fromMs(answers.value(1).toLongLong());
        const DisplayRates rates = readRates(answers, 2);
        while (quotes.next()) {
            const QString symbol = quotes.value(0).toString();
            // Answers come nearest first, so a symbol already found has its best price and must
            // not be overwritten.
            if (!wanted.contains(symbol) || found.contains(symbol))
                continue;
            found.insert(symbol, {.at = at,
                                  .price = quotes.value(1).toDouble(),
                                  .buy = optionalDouble(quotes.value(2)),
                                  .sell = optionalDouble(quotes.value(3)),
                                  .rates = rates});
        }
        quotes.finish();
    }
    return found;
}

// Builds the candles of a range from everything stored: hourly ones for seven days, daily ones for
// the longer ranges. They come oldest first, and hours or days without a price are left out.
QList<HistoryCandle> PriceHistoryDatabase::candles(const QString& symbol, HistoryRange range,
                                                   const QDateTime& now) {
    QList<HistoryCandle> result;
    if (!m_open)
        return result;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const qint64 nowMs = now.toMSecsSinceEpoch();
    const bool hourlyCandles = range == HistoryRange::sevenDays;
    const qint64 unit = hourlyCandles ? hourMs : dayMs;
    const qint64 days = range == HistoryRange::sevenDays    ? 7
                        : range == HistoryRange::thirtyDays ? 30
                                                            : 365;
    // Whole hours or days: the first candle covers the start of the range.
    const qint64 rangeStartMs = floorTo(nowMs - days * dayMs, unit);
    CandleSums sums;

    QSqlQuery candles(db);
    candles.prepare(u"SELECT "_s + candleColumns +
                    u" FROM candles WHERE resolution = ? AND start_s >= ? AND symbol_id ="
                    u" (SELECT id FROM symbols WHERE symbol = ?) ORDER BY start_s"_s);
    for (const int resolution : {3600, 86400}) {
        // A daily candle cannot be split into hours, so the hourly view leaves it out.
        if (hourlyCandles && resolution == 86400)
            continue;
        candles.addBindValue(resolution);
        candles.addBindValue(floorTo(rangeStartMs, qint64(resolution) * 1000) / 1000);
        candles.addBindValue(symbol);
        // A failed read gives no candles at all rather than a chart with an unseen gap.
        if (!candles.exec())
            return result;
        while (candles.next()) {
            qint64 openMs = 0;
            const HistoryCandle candle = readCandle(candles, &openMs);
            // In the daily views hourly candles are summed into their day, where they meet a
            // stored daily candle or raw answers of the same day.
            sums[floorTo(candle.start.toMSecsSinceEpoch(), unit)].addCandle(candle, openMs);
        }
        candles.finish();
    }
    for (const HistoryPoint& point : rawPrices(symbol, rangeStartMs))
        sums[floorTo(point.at.toMSecsSinceEpoch(), unit)].addPoint(point);
    // The map is ordered by start, which gives the result its order.
    for (const auto& [startMs, sum] : sums) {
        if (startMs >= rangeStartMs)
            result.append(sum.candle(startMs));
    }
    return result;
}

// Gives the prices of a symbol from since on, newest first: each raw answer as it was, and one
// closing price for each candle. The older part is therefore coarser than the recent one.
QList<HistoryPoint> PriceHistoryDatabase::pricesSince(const QString& symbol,
                                                      const QDateTime& since) {
    QList<HistoryPoint> points = rawPrices(symbol, since.toMSecsSinceEpoch());
    if (!m_open)
        return points;
    // Older than the answers kept: the closes of the hourly and daily candles.
    QSqlQuery candles(QSqlDatabase::database(m_connection, false));
    // Selected by the close, not the start, because the close is the time the point will carry. A
    // day that began before since but closed after it still counts.
    candles.prepare(u"SELECT "_s + candleColumns +
                    u" FROM candles WHERE close_ms >= ? AND symbol_id ="
                    u" (SELECT id FROM symbols WHERE symbol = ?)"_s);
    candles.addBindValue(since.toMSecsSinceEpoch());
    candles.addBindValue(symbol);
    // Without the candles the raw answers are still of use and are returned alone.
    if (!candles.exec())
        return points;
    while (candles.next()) {
        qint64 openMs = 0;
        const HistoryCandle candle = readCandle(candles, &openMs);
        points.append({.at = candle.closedAt,
                       .price = candle.price.close,
                       .buy = candle.buy ? std::optional(candle.buy->close) : std::nullopt,
                       .sell = candle.sell ? std::optional(candle.sell->close) : std::nullopt,
                       .rates = candle.rates});
    }
    // Candles come in no set order and are appended after the raw answers, so the whole list is
    // sorted. A stable sort keeps a raw answer ahead of a candle that closed at the same moment.
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.at > b.at; });
    return points;
}

// Raw answers alone, newest first; of two at the same time, the one with the higher id leads. An
// unknown symbol, a closed store and a failed query all give an empty list.
QList<HistoryPoint> PriceHistoryDatabase::rawPrices(const QString& symbol, qint64 sinceMs) {
    QList<HistoryPoint> points;
    if (!m_open)
        return points;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(u"SELECT a.at_ms, q.price, q.buy, q.sell, "_s + rateColumns +
                  u" FROM quotes AS q JOIN answers AS a ON a.id = q.answer_id"
                  u" WHERE q.symbol_id = (SELECT id FROM symbols WHERE symbol = ?)"
                  u" AND a.at_ms >= ? ORDER BY a.at_ms DESC, a.id DESC"_s);
    query.addBindValue(symbol);
    query.addBindValue(sinceMs);
    if (!query.exec())
        return points;
    while (query.next()) {
        points.append({.at = fromMs(query.value(0).toLongLong()),
                       .price = query.value(1).toDouble(),
                       .buy = optionalDouble(query.value(2)),
                       .sell = optionalDouble(query.value(3)),
                       .rates = readRates(query, 4)});
    }
    return points;
}

// Finds the stored spelling of a symbol typed in other letter case, so the other methods, which
// compare exactly, can be called with it. NOCASE ignores case for the ASCII letters only.
std::optional<QString> PriceHistoryDatabase::knownSymbol(const QString& symbol) {
    if (!m_open)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    query.prepare(u"SELECT symbol FROM symbols WHERE symbol = ? COLLATE NOCASE"_s);
    query.addBindValue(symbol);
    if (!query.exec() || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

// Empties all four tables in one transaction but keeps the tables themselves, so recording can go
// on at once. False means that nothing was deleted.
bool PriceHistoryDatabase::forgetAll() {
    if (!m_open || m_options.readOnly)
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (!exec(u"BEGIN IMMEDIATE"_s, u"forget the history"_s))
        return false;
    // The order matters with foreign keys on: quotes and candles refer to symbols, and quotes to
    // answers, so the tables referred to come last.
    for (const auto& table : {u"quotes"_s, u"candles"_s, u"answers"_s, u"symbols"_s}) {
        if (!exec(u"DELETE FROM "_s + table, u"forget the history"_s)) {
            db.rollback();
            return false;
        }
    }
    if (!db.commit()) {
        writeFailed(u"forget the history"_s, db.lastError().text(),
                    db.lastError().nativeErrorCode());
        db.rollback();
        return false;
    }
    // The cached ids point to deleted rows, and a quote using one would break its foreign key. The
    // last answer must go too, or an equal one could be skipped as unchanged although nothing is
    // stored any more.
    m_symbols.clear();
    m_lastRecorded.reset();
    // Forgotten prices leave no pages behind in the file or its journal.
    exec(u"VACUUM"_s, u"forget the history"_s);
    // VACUUM cannot run inside a transaction, so it follows the commit, and with this journal mode
    // its result goes to the journal first. The checkpoint then moves it into the file and cuts
    // the journal to zero length, so it has to come second.
    exec(u"PRAGMA wal_checkpoint(TRUNCATE)"_s, u"forget the history"_s);
    // The rows are gone by now, so a failed clean-up is reported but does not change the result.
    return true;
}
