/*
 * Lets coroutines use the price history without blocking their own thread: one worker thread holds
 * the database, and calls become jobs queued to it. Whichever call comes first starts the thread
 * and queues the opening, so the jobs behind it find the database in place. Queries and writes go
 * through onWorker, which awaits a future and hands back the result, or a default-made value when
 * the job gave none. Roll-ups are cut into steps that queue themselves again, so other jobs run in
 * between. Stopping queues a quit behind the waiting jobs and blocks until the thread has ended.
 */
#include "data/history/price_history_store.h"

#include "data/history/price_history_database.h"
#include "utils/log_service.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QElapsedTimer>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QStandardPaths>
#include <QThread>

using namespace Qt::StringLiterals;

// The worker thread's side: the one connection, and when the roll-ups ran last.
class PriceHistoryWorker : public QObject {
public:
    // Null until the queued opening has run, and again once the thread has finished.
    std::unique_ptr<PriceHistoryDatabase> database;
    // Invalid until a first roll-up has ended, which record() takes as due.
    QElapsedTimer sinceRollUp;
    // Stays true between the queued steps, so that record() doesn't start a second chain beside a
    // running one.
    bool rollingUp = false;
    int rollUpBudget = 500;

    // One step now; the next one is queued behind whatever the pages asked for meanwhile.
    void rollUpStep(QDateTime now, std::shared_ptr<QPromise<void>> done) {
        rollingUp = true;
        // With a budget of 500, 1200 old answers need at least three steps. A missing database
        // ends the chain, so whoever awaits `done` isn't left waiting.
        if (database && database->rollUpStep(now, rollUpBudget)) {
            QMetaObject::invokeMethod(
                this, [this, now, done] { rollUpStep(now, done); }, Qt::QueuedConnection);
            return;
        }
        rollingUp = false;
        // Counted from the end of a roll-up, so a long one doesn't make the next due at once.
        sinceRollUp.start();
        if (done)
            done->finish();
    }
};

// The generic data folder carries no application name, so the subfolder is added here.
QString PriceHistoryStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Zolvek/"_s +
           QString::fromLatin1(fileName);
}

PriceHistoryStore::PriceHistoryStore(QObject* parent)
    : PriceHistoryStore(Options{}, parent) {}

PriceHistoryStore::PriceHistoryStore(Options options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options)) {}

namespace {

// The stores whose thread runs, so that the application's end can stop them while Qt SQL still
// exists. Never freed: stores outliving the application reach it from static destructors.
QSet<PriceHistoryStore*>& runningStores() {
    static auto* stores = new QSet<PriceHistoryStore*>;
    return *stores;
}

} // namespace

// The order matters: the worker may be deleted from this thread only once its own thread has
// ended. Deleting it also discards jobs still queued to it, which drops their promises and so ends
// the waits on them.
PriceHistoryStore::~PriceHistoryStore() {
    runningStores().remove(this);
    shutDown();
    delete m_worker;
}

void PriceHistoryStore::shutDown() {
    if (!m_thread || m_thread->isFinished())
        return;
    // Behind every answer still queued: those are written before the thread ends.
    QMetaObject::invokeMethod(
        m_worker, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    m_thread->wait();
}

// Does nothing once a thread exists, even a finished one: a store that was shut down doesn't start
// again.
void PriceHistoryStore::open() {
    if (m_thread)
        return;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(u"price history"_s);
    m_worker = new PriceHistoryWorker;
    m_worker->rollUpBudget = m_options.rollUpBudget;
    // From here on, calls queued to the worker run on the new thread, in the order they were
    // queued.
    m_worker->moveToThread(m_thread.get());
    // The connection closes on the thread that opened it, however the thread ends.
    connect(
        m_thread.get(), &QThread::finished, m_worker,
        [worker = m_worker] { worker->database.reset(); }, Qt::DirectConnection);
    m_thread->start(QThread::LowPriority);
    runningStores().insert(this);
    // One routine serves every store, as it walks the set when the application ends.
    static bool stoppedWithTheApplication = false;
    if (!stoppedWithTheApplication) {
        stoppedWithTheApplication = true;
        qAddPostRoutine([] {
            for (PriceHistoryStore* store : std::as_const(runningStores()))
                store->shutDown();
        });
    }

    // Faults are logged on this thread, where the log lives.
    auto faults = [this](const PriceHistoryDatabase::Fault& fault) {
        // The worker's thread may use `this` here because the destructor waits for that thread
        // before the store goes.
        QMetaObject::invokeMethod(
            this, [fault] { LogService::logError(fault.message, fault.detail); },
            Qt::QueuedConnection);
    };
    PriceHistoryDatabase::Options options{
        .path = m_options.path, .readOnly = false, .maxPageCount = m_options.maxPageCount};
    QMetaObject::invokeMethod(
        m_worker,
        [this, worker = m_worker, options, faults] {
            worker->database = std::make_unique<PriceHistoryDatabase>(options, faults);
            const HistoryProblem problem = worker->database->open(QDateTime::currentDateTimeUtc());
            QMetaObject::invokeMethod(
                this,
                [this, problem] {
                    // Set on the store's own thread, which is also where opened() reads them after
                    // its wait, so no lock is needed.
                    m_problem = problem;
                    m_opened = true;
                    if (problem != HistoryProblem::none)
                        Q_EMIT problemFound(problem);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

template <typename Result, typename Work>
QCoro::Task<Result> PriceHistoryStore::onWorker(Work work) {
    open();
    // Shared, so that the promise lives as long as the queued job and goes with it.
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    // A job the worker never runs (the store went first) drops its promise, which then
    // finishes the future without a result.
    QMetaObject::invokeMethod(
        m_worker,
        [promise, work = std::move(work), worker = m_worker]() mutable {
            if (worker->database)
                promise->addResult(work(*worker));
            promise->finish();
        },
        Qt::QueuedConnection);
    co_await future;
    // Asking a future without a result for one is an error, so this case yields false, an empty
    // list or an empty hash. From the wait onwards only locals are used, since the store may be
    // gone by then.
    if (future.resultCount() == 0)
        co_return Result{};
    co_return future.result();
}

// The job itself can tell only open from not open. A file that was started anew counts as open
// there, so the finer answer comes from m_problem, and the job's answer serves only when the store
// went during the wait.
QCoro::Task<HistoryProblem> PriceHistoryStore::opened() {
    auto work = [](PriceHistoryWorker& worker) {
        if (!worker.database->isOpen())
            return HistoryProblem::unavailable;
        return HistoryProblem::none;
    };
    QPointer<PriceHistoryStore> self(this);
    const HistoryProblem open = co_await onWorker<HistoryProblem>(std::move(work));
    // The opening's own report reaches this thread before this answer does.
    co_return self && self->m_opened ? self->m_problem : open;
}

// True for an answer that was skipped as unchanged, false for one that was dropped or whose job
// never ran.
QCoro::Task<bool> PriceHistoryStore::record(HistoryAnswer answer) {
    auto work = [answer = std::move(answer)](PriceHistoryWorker& worker) {
        const auto result = worker.database->record(answer);
        // Only a written answer can start a roll-up. Its first step runs within this job, before
        // the caller gets its result; the others are queued. The answer's own time serves as
        // `now`, so ages are measured against the data.
        if (result == PriceHistoryDatabase::WriteResult::written && !worker.rollingUp &&
            (!worker.sinceRollUp.isValid() ||
             worker.sinceRollUp.hasExpired(std::chrono::milliseconds(rollUpEvery).count()))) {
            worker.rollUpStep(answer.receivedAt, nullptr);
        }
        return result != PriceHistoryDatabase::WriteResult::dropped;
    };
    co_return co_await onWorker<bool>(std::move(work));
}

// Doesn't use onWorker, because the work outlasts a single job: `done` travels from step to step
// and finishes after the last one. A dropped chain ends the wait as well, without telling the
// caller.
QCoro::Task<> PriceHistoryStore::rollUp(QDateTime now) {
    open();
    auto done = std::make_shared<QPromise<void>>();
    QFuture<void> future = done->future();
    done->start();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, now, done] { worker->rollUpStep(now, done); },
        Qt::QueuedConnection);
    co_await future;
}

QCoro::Task<QHash<QString, HistoryPoint>> PriceHistoryStore::nearest(QStringList symbols,
                                                                     QDateTime target) {
    return nearest(std::move(symbols), std::move(target), nearestTolerance);
}

QCoro::Task<QHash<QString, HistoryPoint>>
PriceHistoryStore::nearest(QStringList symbols, QDateTime target, std::chrono::minutes tolerance) {
    // Minutes turn into the database's seconds without loss: 90 minutes arrive as 5400 seconds,
    // either side of the target.
    auto work = [symbols = std::move(symbols), target, tolerance](PriceHistoryWorker& worker) {
        return worker.database->nearest(symbols, target, tolerance);
    };
    co_return co_await onWorker<QHash<QString, HistoryPoint>>(std::move(work));
}

// An empty list can mean that nothing was recorded or that the job never ran.
QCoro::Task<QList<HistoryCandle>> PriceHistoryStore::candles(QString symbol, HistoryRange range,
                                                             QDateTime now) {
    auto work = [symbol = std::move(symbol), range, now](PriceHistoryWorker& worker) {
        return worker.database->candles(symbol, range, now);
    };
    co_return co_await onWorker<QList<HistoryCandle>>(std::move(work));
}

QCoro::Task<QList<HistoryPoint>> PriceHistoryStore::pricesSince(QString symbol, QDateTime since) {
    auto work = [symbol = std::move(symbol), since](PriceHistoryWorker& worker) {
        return worker.database->pricesSince(symbol, since);
    };
    co_return co_await onWorker<QList<HistoryPoint>>(std::move(work));
}

// Answers queued before this call are erased with the rest; those queued after it are kept.
QCoro::Task<bool> PriceHistoryStore::forgetAll() {
    auto work = [](PriceHistoryWorker& worker) { return worker.database->forgetAll(); };
    QPointer<PriceHistoryStore> self(this);
    const bool forgotten = co_await onWorker<bool>(std::move(work));
    // The store may have been destroyed during the wait, hence the guarded pointer. Listeners hear
    // of it before the caller resumes, and a failed attempt emits nothing.
    if (forgotten && self)
        Q_EMIT self->forgotten();
    co_return forgotten;
}
