#pragma once

#include "data/history/price_history_types.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QSqlQuery;

// The price history in one SQLite file, through one connection of its own: every call runs on
// the thread that made the object (PriceHistoryStore's worker, a test or a benchmark), one
// transaction per write. What is kept:
// - every recorded answer, for 48 hours (`answers` and `quotes`);
// - then one candle per row and hour, for a year; then one per row and day, for ever
//   (`candles`). Candles keep the Toman open, high, low and close of the price, buy and sell,
//   and the display rates at their close.
// Times are UTC; hours and days are UTC hours and days.
class PriceHistoryDatabase {
public:
    // Raised with every change of the tables; migrate() knows every version before it.
    static constexpr int schemaVersion = 1;
    static constexpr std::chrono::hours rawKept{48};
    static constexpr std::chrono::hours hourlyKept{24 * 365};
    // An answer equal to the last one recorded is skipped when that one is younger than this.
    static constexpr std::chrono::minutes unchangedSkippedFor{5};

    struct Options {
        QString path;
        // Opens an existing file for reading only: nothing is created, migrated or moved.
        bool readOnly = false;
        // Caps the file at this many pages (0: no cap): how tests run out of space.
        int maxPageCount = 0;
    };

    // A fault, described for the log: `kind` groups the faults that are logged once.
    struct Fault {
        QString kind;
        QString message;
        QString detail;
    };
    using FaultSink = std::function<void(const Fault&)>;

    explicit PriceHistoryDatabase(Options options, FaultSink faults = {});
    ~PriceHistoryDatabase();
    PriceHistoryDatabase(const PriceHistoryDatabase&) = delete;
    PriceHistoryDatabase& operator=(const PriceHistoryDatabase&) = delete;

    // Opens the file, checks it and brings its tables to schemaVersion. A damaged file is moved
    // beside under a dated name (`history.sqlite.damaged-20261217T191500Z`) and a new one is
    // started (`restarted`); a file that cannot be used is left as it is (`unavailable`). Each
    // problem reaches the fault sink once. `now` dates a damaged file's new name.
    HistoryProblem open(const QDateTime& now);
    [[nodiscard]] bool isOpen() const { return m_open; }
    // The file's tables at schemaVersion, for the tests of migrations.
    [[nodiscard]] int userVersion();

    enum class WriteResult { written, unchanged, dropped };
    // Writes one answer in one transaction; a failure (a full disk) drops it whole.
    WriteResult record(const HistoryAnswer& answer);

    // One bounded step of the roll-ups, as of `now`: at most `budget` answers older than 48
    // hours become hourly candles, and at most `budget` hourly candles older than a year become
    // daily ones. Returns true while more is left to do.
    bool rollUpStep(const QDateTime& now, int budget = 500);

    // Per symbol, the recorded price nearest to `target` within `tolerance` either side (ties go
    // to the later record), or no entry. Symbols are matched exactly.
    [[nodiscard]] QHash<QString, HistoryPoint>
    nearest(const QStringList& symbols, const QDateTime& target,
            std::chrono::seconds tolerance = std::chrono::hours(1));

    // The candles of one row over a range ending at `now`: hourly over 7 days, daily over 30 days
    // and a year, oldest first, built from the answers and the roll-ups alike. Hours or days
    // with nothing recorded have no candle.
    [[nodiscard]] QList<HistoryCandle> candles(const QString& symbol, HistoryRange range,
                                               const QDateTime& now);

    // The recorded prices of one row since `since`, newest first: every answer of the last 48
    // hours, then one per hour (the hour's close), then one per day (the day's close).
    [[nodiscard]] QList<HistoryPoint> pricesSince(const QString& symbol, const QDateTime& since);

    // The symbol as recorded when the history has ever recorded it (any letter case), else none.
    [[nodiscard]] std::optional<QString> knownSymbol(const QString& symbol);

    // Empties every table; the file stays, smaller.
    bool forgetAll();

private:
    struct Queries;

    // What opening found in the file.
    enum class Check { ok, empty, newer, damaged, failed };

    bool openConnection();
    Check checkFile(QString* detail);
    // The journal, the checks of foreign keys, the tables of this version, the statements.
    bool prepareForWriting(QString* detail);
    void closeConnection();
    HistoryProblem unavailable(const QString& kind, const QString& message, const QString& detail);
    bool moveAside(const QDateTime& now, QString* detail);
    bool migrate(QString* detail);
    bool exec(QSqlQuery& query, const QString& what);
    bool exec(const QString& sql, const QString& what);
    // The answers' prices of one row since then, newest first.
    [[nodiscard]] QList<HistoryPoint> rawPrices(const QString& symbol, qint64 sinceMs);
    std::optional<qint64> symbolId(const HistoryQuote& quote);
    void report(const Fault& fault);
    void writeFailed(const QString& what, const QString& detail, const QString& nativeCode);

    Options m_options;
    FaultSink m_faults;
    QString m_connection;
    bool m_open = false;
    std::unique_ptr<Queries> m_queries;
    QHash<QString, std::pair<qint64, QString>> m_symbols; // symbol -> id, title as recorded
    std::optional<HistoryAnswer> m_lastRecorded;
    QSet<QString> m_reported;
};
