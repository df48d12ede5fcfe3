#pragma once

#include "data/history/price_history_types.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class QThread;
class PriceHistoryWorker;

// The price history of the board's live answers, kept in
// $XDG_DATA_HOME/Zolvek/history.sqlite. Nothing here touches the file on the caller's thread:
// one worker thread with its own connection opens it, writes every answer (one transaction
// each), rolls old answers up into candles in bounded steps and answers the reads. The tasks
// resume on the caller's thread; after the store is gone or while it has no history they
// complete with an empty result.
//
// The reads the pages need:
// - nearest(): per symbol, the recorded price nearest to a time (now - 24 h for the day's
//   change) within one hour either side, with the display rates that convert it;
// - candles(): one row's candles for "7 d" (hourly), "30 d" and "1 y" (daily), in Toman with the
//   display rates at each close: DisplayRates::convert() turns them into any display currency;
// - pricesSince(): one row's recorded prices since a time, newest first;
// - forgetAll(): empties the history.
// Times are UTC. A clock set backwards only adds records with earlier times: candles take the
// earliest as the open and the latest as the close, the nearest record is nearest by time.
class PriceHistoryStore : public QObject {
    Q_OBJECT

public:
    static constexpr auto fileName = "history.sqlite";
    // How far from the target nearest() looks.
    static constexpr std::chrono::hours nearestTolerance{1};
    // How often the roll-ups run, after an answer is recorded.
    static constexpr std::chrono::minutes rollUpEvery{10};

    struct Options {
        QString path = defaultPath();
        // For tests: caps the file at this many pages, so that it runs out of space.
        int maxPageCount = 0;
        // Answers and hourly candles rolled up in one step; other work runs between steps.
        int rollUpBudget = 500;
    };

    // $XDG_DATA_HOME/Zolvek/history.sqlite (QStandardPaths::GenericDataLocation).
    [[nodiscard]] static QString defaultPath();

    // At defaultPath().
    explicit PriceHistoryStore(QObject* parent = nullptr);
    explicit PriceHistoryStore(Options options, QObject* parent = nullptr);
    ~PriceHistoryStore() override;

    // Starts the worker and opens the file there; the program calls it after its first frame.
    // Later calls do nothing. Every other call opens the store first when it is not yet open.
    void open();
    // Completes once the file has been opened (or found unusable).
    QCoro::Task<HistoryProblem> opened();

    // What the opening found; none until it has happened.
    [[nodiscard]] HistoryProblem problem() const { return m_problem; }
    [[nodiscard]] bool isAvailable() const { return m_problem != HistoryProblem::unavailable; }

    // Records one live answer; true when it is in the file (or equal to the last one, a moment
    // ago, and skipped). A failed write (a full disk) drops that answer only.
    QCoro::Task<bool> record(HistoryAnswer answer);
    // Runs the roll-ups as of `now` to the end, step by step.
    QCoro::Task<> rollUp(QDateTime now);

    QCoro::Task<QHash<QString, HistoryPoint>> nearest(QStringList symbols, QDateTime target);
    // The same within `tolerance` either side of the target (an hour ago wants less than an hour).
    QCoro::Task<QHash<QString, HistoryPoint>> nearest(QStringList symbols, QDateTime target,
                                                      std::chrono::minutes tolerance);
    QCoro::Task<QList<HistoryCandle>> candles(QString symbol, HistoryRange range, QDateTime now);
    QCoro::Task<QList<HistoryPoint>> pricesSince(QString symbol, QDateTime since);
    // True when the history is empty afterwards.
    QCoro::Task<bool> forgetAll();

Q_SIGNALS:
    // Once per run, when the opening finds a problem: the history is unavailable, or was
    // damaged and started anew. The log has said so already; a page may show a notice.
    void problemFound(HistoryProblem problem);
    // The history was emptied: figures taken from it are gone.
    void forgotten();

private:
    // Ends the worker thread once what is queued has been done; its connection closes there.
    void shutDown();

    template <typename Result, typename Work>
    QCoro::Task<Result> onWorker(Work work);

    Options m_options;
    std::unique_ptr<QThread> m_thread;
    PriceHistoryWorker* m_worker = nullptr; // lives on m_thread
    HistoryProblem m_problem = HistoryProblem::none;
    bool m_opened = false;
};
