// A simulated year of the price history, written through the store's own code: 30 rows answered
// every minute for 10 hours a day, with the roll-ups every ten minutes as the program runs them.
// Prints the file size, the time to write one answer of 30 rows, to look up the prices of 30 rows
// 24 hours ago, and to build the "30 d" and "1 y" candles. Goals: an answer under 2 ms (on the
// store's worker thread), the 30 lookups under 2 ms, "1 y" under 20 ms; the file under 30 MB.
//   build/release/benchmarks/bench_price_history [--days N] [--keep]
#include "data/history/price_history_database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// This count also serves as the check on the lookups: each of them must return exactly this many
// rows.
constexpr int rowCount = 30;

double milliseconds(qint64 nanoseconds) {
    return double(nanoseconds) / 1e6;
}

// Samples stay in nanoseconds and turn into milliseconds only when a figure is asked for. The
// median sorts a copy, so the samples keep the order in which they were taken. With an even count
// it is the upper of the two middle values: of 200 samples, the one at index 100.
struct Timings {
    QList<qint64> samples;
    void add(qint64 ns) { samples.append(ns); }
    [[nodiscard]] double median() const {
        QList<qint64> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        return sorted.isEmpty() ? 0 : milliseconds(sorted.at(sorted.size() / 2));
    }
    [[nodiscard]] double worst() const {
        return samples.isEmpty()
                   ? 0
                   : milliseconds(*std::max_element(samples.cbegin(), samples.cend()));
    }
};

// SQLite in write-ahead mode keeps recent pages in the -wal file and its index in the -shm file,
// so the main file alone could understate the size. QFileInfo reports 0 for a file that does not
// exist, so a missing one adds nothing.
qint64 fileSize(const QString& path) {
    qint64 size = 0;
    for (const auto& suffix : {u""_s, u"-wal"_s, u"-shm"_s})
        size += QFileInfo(path + suffix).size();
    return size;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The default stands when --days is missing or is the last argument with no value after it.
    int days = 365;
    if (const qsizetype at = arguments.indexOf(u"--days"_s); at >= 0 && at + 1 < arguments.size())
        days = arguments.at(at + 1).toInt();
    QTemporaryDir dir;
    dir.setAutoRemove(!arguments.contains(u"--keep"_s));
    const QString path = dir.filePath(u"Zolvek/history.sqlite"_s);
    // A fixed start in UTC makes runs comparable and free of clock changes. The 600 minutes of a
    // day run from 08:00 to 17:59, and the next answer comes 14 hours and 1 minute later.
    const QDateTime first(QDate(2025, 12, 17), QTime(8, 0), Qt::UTC);

    PriceHistoryDatabase history({.path = path});
    if (history.open(first) != HistoryProblem::none) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(path));
        return 1;
    }

    // The fixed seed gives every run the same walk of prices, so figures of two runs can be
    // compared.
    QRandomGenerator random(2026);
    // Row i starts at 1000 * (i + 1) times a whole number from 1 to 100, so row 0 starts between 1
    // 000 and 100 000.
    QList<double> prices;
    for (int i = 0; i < rowCount; ++i)
        prices.append(1000.0 * (i + 1) * (1 + random.bounded(100)));
    double dollar = 90000;

    Timings writes;
    Timings rollUps;
    QDateTime now;
    qint64 answers = 0;
    for (int day = 0; day < days; ++day) {
        for (int minute = 0; minute < 10 * 60; ++minute) {
            now = first.addDays(day).addSecs(minute * 60);
            // generateDouble() lies in [0, 1), so one minute moves the rate by at most 0.1
            // percent: from 90000 by no more than 90.
            dollar *= 1 + (random.generateDouble() - 0.5) * 0.002;
            HistoryAnswer answer{.receivedAt = now, .quotes = {}, .rates = {}};
            answer.rates.setRate(CurrencyConvertorType::toman, 1);
            answer.rates.setRate(CurrencyConvertorType::dollar, std::round(dollar));
            answer.rates.setRate(CurrencyConvertorType::tether, std::round(dollar * 1.01));
            answer.rates.setRate(CurrencyConvertorType::euro, std::round(dollar * 1.08));
            answer.rates.setRate(CurrencyConvertorType::aed, std::round(dollar / 3.67));
            for (int i = 0; i < rowCount; ++i) {
                prices[i] *= 1 + (random.generateDouble() - 0.5) * 0.002;
                // Only the stored price is rounded. prices[i] keeps its fraction, so rounding
                // errors do not add up from minute to minute.
                const double price = std::round(prices[i]);
                answer.quotes.append(
                    {.symbol = u"SYM%1"_s.arg(i),
                     .title = u"Rate number %1"_s.arg(i),
                     .price = price,
                     .buy = i % 3 == 0 ? std::optional(price + 50) : std::nullopt,
                     .sell = i % 3 == 0 ? std::optional(price - 50) : std::nullopt});
            }
            // The clock starts after the answer has been built, so the sample holds the write
            // alone.
            QElapsedTimer timer;
            timer.start();
            if (history.record(answer) != PriceHistoryDatabase::WriteResult::written) {
                std::fprintf(stderr, "answer at %s was not written\n", qPrintable(now.toString()));
                return 1;
            }
            writes.add(timer.nsecsElapsed());
            ++answers;
            // Minutes 0, 10 and so on up to 590 qualify, which makes 60 roll-up rounds in a
            // simulated day.
            if (minute % 10 == 0) {
                // As the store does: bounded steps, each one a transaction of its own.
                bool more = true;
                while (more) {
                    // start() sets the timer back to zero, so each step is a sample of its own and
                    // the worst figure shows the longest single step, not a whole round.
                    timer.start();
                    more = history.rollUpStep(now);
                    rollUps.add(timer.nsecsElapsed());
                }
            }
        }
        if ((day + 1) % 30 == 0)
            std::fprintf(stderr, "%d days, %.1f MB\n", day + 1, double(fileSize(path)) / 1e6);
    }

    QStringList symbols;
    for (int i = 0; i < rowCount; ++i)
        symbols.append(u"SYM%1"_s.arg(i));
    Timings lookups;
    // now still holds the time of the last simulated answer, so the lookup goes back 24 hours from
    // the end of the data and not from the real clock.
    for (int run = 0; run < 200; ++run) {
        QElapsedTimer timer;
        timer.start();
        const auto found = history.nearest(symbols, now.addDays(-1));
        lookups.add(timer.nsecsElapsed());
        // A lookup that finds fewer rows may do less work, so its time would not stand for the
        // full 30; the run ends instead of printing it.
        if (found.size() != rowCount) {
            std::fprintf(stderr, "the lookup found %lld rows\n", qlonglong(found.size()));
            return 1;
        }
    }
    Timings sevenDays, thirtyDays, oneYear;
    // Each run repeats the same query, and the count of its last run is printed beside the median
    // to show how many candles that time paid for.
    qsizetype candles7 = 0, candles30 = 0, candles365 = 0;
    for (int run = 0; run < 50; ++run) {
        QElapsedTimer timer;
        timer.start();
        candles7 = history.candles(u"SYM7"_s, HistoryRange::sevenDays, now).size();
        sevenDays.add(timer.nsecsElapsed());
        timer.start();
        candles30 = history.candles(u"SYM7"_s, HistoryRange::thirtyDays, now).size();
        thirtyDays.add(timer.nsecsElapsed());
        timer.start();
        candles365 = history.candles(u"SYM7"_s, HistoryRange::oneYear, now).size();
        oneYear.add(timer.nsecsElapsed());
    }

    std::printf("simulated: %d days, %lld answers of %d rows\n", days, answers, rowCount);
    std::printf("file size: %.1f MB (%lld bytes)\n", double(fileSize(path)) / 1e6, fileSize(path));
    std::printf("write one answer: median %.3f ms, worst %.3f ms\n", writes.median(),
                writes.worst());
    std::printf("roll-up step: median %.3f ms, worst %.3f ms\n", rollUps.median(), rollUps.worst());
    std::printf("24-hour lookups of %d rows: median %.3f ms, worst %.3f ms\n", rowCount,
                lookups.median(), lookups.worst());
    std::printf("\"7 d\" candles (%lld): median %.3f ms\n", qlonglong(candles7),
                sevenDays.median());
    std::printf("\"30 d\" candles (%lld): median %.3f ms\n", qlonglong(candles30),
                thirtyDays.median());
    std::printf("\"1 y\" candles (%lld): median %.3f ms\n", qlonglong(candles365),
                oneYear.median());
    // Auto-removal is off exactly when --keep was given, so the path is printed only if the
    // directory outlives the program.
    if (!dir.autoRemove())
        std::printf("kept: %s\n", qPrintable(path));
    return 0;
}
