// How long a board answer of 1 MB and of 20 MB holds the event loop on its way through the data
// layer as Zolvek builds it (received from a server on 127.0.0.1, decoded, logged, read into
// records). The figure is the longest stretch the thread worked between two ticks of a 5 ms timer:
// the time the board could not react to the user. The goal: at most 50 ms for 1 MB.
#include "core/network/api_service.h"
#include "core/service_registry/module/network_module.h"
#include "data/data_source/finance_api_remote_data_source_impl.h"
#include "data/repository/finance_api_repository_impl.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"

#include "support/api_result_helpers.h"
#include "support/loopback_server.h"
#include "support/test_log.h"
#include "support/wait_for_task.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int rounds = 5;

// One row of the shape the finance service sends, with two cash quotes and one remittance.
QByteArray boardRow(int i) {
    const QByteArray n = QByteArray::number(i);
    const auto quote = [&](const QByteArray& title, int offset) {
        return "{\"title\":\"" + title + R"(","symbol":"Q)" + n + R"(","price":)" +
               QByteArray::number(60000 + i + offset) + R"(.25,"buyPrice":)" +
               QByteArray::number(59000 + i + offset) + R"(,"sellPrice":)" +
               QByteArray::number(61000 + i + offset) + R"(.5,"exFee":0.75})";
    };
    return "{\"title\":\"Rate " + n + R"(","symbol":"SYM)" + n +
           "\",\"image\":\"https://cdn.zolvek.app/icons/" + QByteArray::number(i % 50) +
           ".png\",\"order\":" + n + R"(,"price":)" + QByteArray::number(1000 + i) +
           R"(.5,"buyPrice":)" + QByteArray::number(990 + i) + R"(,"sellPrice":)" +
           QByteArray::number(1010 + i) + R"(.25,"isRegister":)" + (i % 3 == 0 ? "true" : "false") +
           ",\"cashGroupId\":\"5\",\"cashs\":[" + quote("Cash Tehran", 0) + ',' +
           quote("Cash Dubai", 7) + R"(],"remittances":[)" + quote("Transfer Europe", 3) + "]}";
}

// The largest board of such rows that fits in bytes.
QByteArray boardAnswer(qsizetype bytes, int* rows) {
    QByteArray json = "[";
    *rows = 0;
    for (int i = 0;; ++i) {
        const QByteArray row = boardRow(i);
        if (json.size() + 2 + row.size() > bytes)
            break;
        if (i > 0)
            json += ',';
        json += row;
        ++*rows;
    }
    return json + ']';
}

// This thread's time on a processor and time spent runnable but waiting for one, in
// nanoseconds; zeros when the kernel does not tell.
struct ThreadTimes {
    qint64 runningNs = 0;
    qint64 waitingNs = 0;
};
ThreadTimes threadTimes() {
    QFile file(u"/proc/thread-self/schedstat"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> fields = file.readAll().split(' ');
    return {fields.value(0).toLongLong(), fields.value(1).toLongLong()};
}

// Ticks of a short timer show how long the event loop was kept from running. The longest busy
// stretch (time the thread worked between two ticks) is what blocks the loop; the longest gap
// (time between two ticks, less waiting for a processor) also holds waits that are no work, and
// on a shared machine time the machine took away.
class LoopProbe {
public:
    struct Result {
        qint64 longestBusyMs = 0;
        qint64 longestGapMs = 0;
    };

    LoopProbe() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_times = threadTimes();
        m_sinceTick.start();
        m_timer.start();
    }
    // Ends the measurement, counting the time since the last tick.
    Result stop() {
        if (m_timer.isActive()) {
            m_timer.stop();
            tick();
        }
        return m_result;
    }

private:
    void tick() {
        const ThreadTimes times = threadTimes();
        const qint64 busyMs = (times.runningNs - m_times.runningNs) / 1'000'000;
        const qint64 gapMs =
            m_sinceTick.restart() - (times.waitingNs - m_times.waitingNs) / 1'000'000;
        m_times = times;
        m_result.longestBusyMs = std::max(m_result.longestBusyMs, busyMs);
        m_result.longestGapMs = std::max(m_result.longestGapMs, gapMs);
    }

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    ThreadTimes m_times;
    Result m_result;
};

// A server answering every request with body, on a thread of its own: sending 20 MB is then
// not counted as the client's work.
class ServerThread {
public:
    explicit ServerThread(QByteArray body) {
        m_context.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(
            &m_context,
            [this, answer = LoopbackServer::json(200, std::move(body))] {
                m_server = std::make_unique<LoopbackServer>();
                m_server->setHandler([answer](const auto&) { return answer; });
            },
            Qt::BlockingQueuedConnection);
    }
    ~ServerThread() {
        QMetaObject::invokeMethod(
            &m_context, [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    [[nodiscard]] QUrl origin() const { return m_server->origin(); }

private:
    QThread m_thread;
    QObject m_context;
    std::unique_ptr<LoopbackServer> m_server;
};

qint64 median(QList<qint64> values) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

class BenchBoardAnswer : public QObject {
    Q_OBJECT

private:
    // The log goes to a temporary home, not to the user's documents folder.
    TestLog m_log;

private Q_SLOTS:
    void initTestCase() {
        // Every request echoes itself on the debug console.
        QLoggingCategory::setFilterRules(u"zolvek.network.debug=false"_s);
    }

    void eventLoopHeld_data() {
        QTest::addColumn<qsizetype>("bytes");
        QTest::addRow("1 MB") << qsizetype(1'000'000);
        QTest::addRow("20 MB") << qsizetype(20'000'000);
    }

    // The result is the median over the rounds of each answer's longest busy stretch. QtTest
    // runs a benchmark once to warm up before the run it reports, hence two lines of figures.
    void eventLoopHeld() {
        QFETCH(qsizetype, bytes);
        int rows = 0;
        const QByteArray body = boardAnswer(bytes, &rows);
        ServerThread server(body);

        ServiceSettings settings;
        settings.baseUrl = server.origin();
        settings.token = u"bench-token"_s;
        auto repository = std::make_shared<FinanceApiRepositoryImpl>(
            std::make_shared<FinanceApiRemoteDataSourceImpl>(
                std::make_shared<ApiService>(NetworkModule(settings).httpClient())));
        FetchCurrenciesBoardUseCase board(repository);

        QList<qint64> busy;
        QList<qint64> gaps;
        QList<qint64> calls;
        for (int round = 0; round < rounds; ++round) {
            m_log.clear();
            QElapsedTimer call;
            call.start();
            LoopProbe probe;
            const auto result = test_support::waitForTask(board.call());
            const LoopProbe::Result loop = probe.stop();
            calls.append(call.elapsed());
            const auto records = successOf(result);
            QVERIFY2(records, qPrintable(failureMessage(result)));
            QCOMPARE(records->size(), rows);
            busy.append(loop.longestBusyMs);
            gaps.append(loop.longestGapMs);
        }
        qInfo("%.1f MB, %d rows: event loop busy up to %lld ms (median; %lld to %lld), longest "
              "gap %lld ms, whole call %lld ms (medians of %d answers)",
              double(body.size()) / 1e6, rows, median(busy),
              *std::min_element(busy.cbegin(), busy.cend()),
              *std::max_element(busy.cbegin(), busy.cend()), median(gaps), median(calls), rounds);
        QTest::setBenchmarkResult(qreal(median(busy)), QTest::WalltimeMilliseconds);
    }
};

QTEST_GUILESS_MAIN(BenchBoardAnswer)
#include "bench_board_answer.moc"
