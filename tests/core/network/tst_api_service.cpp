/*
 * Checks how ApiService turns HTTP answers into results, which failures it tries again, and what
 * it writes to the log. Each test starts a loopback server with prepared answers or takes an
 * address that refuses connections, builds a Fixture on it and waits for one request at a time.
 * Bad statuses and empty answers end at once; connection errors and unreadable answers get three
 * attempts with pauses of 2 s and 4 s. The log is shared by all tests and cleared before each, so
 * entry counts belong to the current test alone.
 */
#include "core/network/api_service.h"
#include "core/network/http_client.h"
#include "core/network/interceptor/auth_interceptor.h"
#include "core/network/interceptor/error_interceptor.h"

#include "support/api_result_helpers.h"
#include "support/loopback_server.h"
#include "support/test_log.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// An ApiService on a client of the given origin whose pauses are recorded, not waited.
struct Fixture {
    // The interceptors are added before the service gets the client, the token first and the error
    // step after it. Without an origin the client reports baseUrlProblem instead of sending.
    explicit Fixture(const std::optional<QUrl>& origin, bool realPauses = false) {
        client = std::make_shared<HttpClient>(HttpClient::Options{
            .baseUrl = origin, .baseUrlProblem = u"Set ZOLVEK_API_BASE_URL."_s});
        client->addInterceptor(std::make_shared<AuthInterceptor>(u"secret-token"_s));
        client->addInterceptor(std::make_shared<ErrorInterceptor>());
        ApiService::Sleeper sleeper;
        if (!realPauses) {
            // Records the pause and finishes at once, so a test with retries takes no 6 seconds.
            // It captures this, so a Fixture must stay where it was built.
            sleeper = [this](std::chrono::milliseconds pause) -> QCoro::Task<> {
                pauses.append(pause);
                co_return;
            };
        }
        // With realPauses the sleeper is still empty here, and the service then waits for real.
        service = std::make_shared<ApiService>(client, std::move(sleeper));
    }

    template <typename T>
    ApiResult<T> request(const QString& path, QueryParameters query = {}) {
        // waitFor runs an event loop until the task is done, so network events and timers go on
        // while the test stands on this line.
        return QCoro::waitFor(service->request<T>(service->endpoint(path), std::move(query)));
    }

    std::shared_ptr<HttpClient> client;
    std::shared_ptr<ApiService> service;
    // In the order the service asked for them. An empty list shows that nothing was tried again,
    // except with realPauses, where nothing is recorded.
    QList<std::chrono::milliseconds> pauses;
};

// The server lives only until the return, after its address has been copied out. The port is then
// closed, so connecting to it is refused at once.
QUrl refusingOrigin() {
    LoopbackServer closed;
    return closed.origin();
}

} // namespace

class TestApiService : public QObject {
    Q_OBJECT

private:
    // Created in initTestCase, so the helpers below may only be called from then on.
    std::unique_ptr<TestLog> m_log;

    // One entry is written for each failed attempt, so the size of the list is the number of
    // failures.
    [[nodiscard]] QStringList attemptEntries() const {
        return m_log->entriesStartingWith(u"[ERROR] ERROR: API ERROR [Attempt "_s);
    }
    // One entry is written for each answer with a good status that could be read, even when its
    // body is empty.
    [[nodiscard]] QStringList apiEntries() const {
        return m_log->entriesStartingWith(u"[API] API Call: "_s);
    }

private Q_SLOTS:
    void initTestCase() {
        m_log = std::make_unique<TestLog>();
        // The request echo is covered by the client's test.
        QLoggingCategory::setFilterRules(u"zolvek.network.debug=false"_s);
    }

    // Qt Test calls this before each test function and each data row, so entries from one row do
    // not count in the next.
    void init() { m_log->clear(); }

    void successReturnsTheBodyAndLogsTheAnswer() {
        LoopbackServer server;
        // Answers are handed out in the order they were queued, so the object goes to the first
        // request and the list to the second.
        server.enqueue(LoopbackServer::json(200, R"({"lang": "fa", "Currency": "TMN"})"));
        server.enqueue(LoopbackServer::json(200, R"([ {"b": 1, "a": 2} ])"));
        Fixture fixture(server.origin());

        const auto object = successOf(fixture.request<LinkedMap>(u"/FinanceApi/pref-lang"_s));
        QVERIFY(object);
        // Sent as "Currency" but found as "currency", since object answers ignore the case of
        // keys.
        QCOMPARE(object->value(u"currency").toString(), u"TMN"_s);
        // The query is passed apart from the endpoint, and the log entry expected below shows the
        // address without rateGroupId.
        const auto list = successOf(fixture.request<JsonList>(u"/FinanceApi/Home/currencies"_s,
                                                              {{u"rateGroupId"_s, u"5"_s}}));
        QVERIFY(list);
        QCOMPARE(list->size(), 1);

        // The endpoint as requested, and the body as compact JSON in the order it was sent.
        QCOMPARE(
            apiEntries(),
            (QStringList{u"[API] API Call: %1/FinanceApi/pref-lang\nMethod: GET\nRequest: "
                         "None\nStatus: 200\nResponse: {\"lang\":\"fa\",\"Currency\":\"TMN\"}"
                         "\n\n\n"_s.arg(server.origin().toString()),
                         u"[API] API Call: %1/FinanceApi/Home/currencies\nMethod: GET\n"
                         "Request: None\nStatus: 200\nResponse: [{\"b\":1,\"a\":2}]\n\n\n"_s.arg(
                             server.origin().toString())}));
        QVERIFY(attemptEntries().isEmpty());
        // The token goes out with the requests but must not turn up in the log.
        QVERIFY(!m_log->text().contains(u"secret-token"_s));
    }

    // An empty JSON body and a literal null are both decoded to null, so they must give the same
    // failure.
    void emptyAnswerIsAFailureWithoutRetry_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addRow("empty") << QByteArray();
        QTest::addRow("JSON null") << QByteArray("null");
    }
    void emptyAnswerIsAFailureWithoutRetry() {
        QFETCH(QByteArray, body);
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(200, body));
        Fixture fixture(server.origin());
        const auto error = failureOf(fixture.request<LinkedMap>(u"/p"_s));
        QVERIFY(error);
        // The record carries the good HTTP status 200 together with the error message, and its
        // path is the full address that was requested.
        QCOMPARE(error->toJson().toCompactJson(),
                 u"{\"statusCode\":200,\"timestamp\":null,\"path\":\"%1/p\",\"error\":{"
                 "\"statusCode\":200,\"message\":\"Empty response from server\",\"error\":null}}"_s
                     .arg(server.origin().toString())
                     .toUtf8());
        // The server did answer, so this counts as an answer in the log and not as a failed
        // attempt, and no second request follows.
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(apiEntries().size(), 1);
        QVERIFY(apiEntries().first().contains(u"\nStatus: 200\nResponse: null\n"_s));
        QVERIFY(attemptEntries().isEmpty());
    }

    void badResponsesReturnAtOnce_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("errorText");   // "<absent>" when none
        QTest::addColumn<qint64>("recordStatus"); // -1 when absent
        QTest::addRow("404 error record")
            << 404 << QByteArray("application/json")
            << QByteArray(R"({"statusCode":404,"path":"/x","error":{"message":"No such rate"}})")
            << u"No such rate"_s << u"<absent>"_s << qint64(404);
        // The body claims status 400, but the HTTP status 404 wins. The message text is what the
        // user sees, and the "error" text is kept beside it.
        QTest::addRow("404 error and message texts")
            << 404 << QByteArray("application/json")
            << QByteArray(R"({"error":"Not Found","message":"gone","statusCode":400})") << u"gone"_s
            << u"Not Found"_s << qint64(404);
        // The JSON is read as an error record but has none of the known keys, so message and
        // status stay empty. The HTTP status 400 is not filled in.
        QTest::addRow("none of the record's keys")
            << 400 << QByteArray("application/json") << QByteArray(R"({"reason":"x"})") << QString()
            << u"<absent>"_s << qint64(-1);
        // A text body cannot be an error record, so the text itself becomes the message and the
        // status comes from HTTP.
        QTest::addRow("500 plain text")
            << 500 << QByteArray("text/plain") << QByteArray("Internal trouble")
            << u"Internal trouble"_s << u"<absent>"_s << qint64(500);
        QTest::addRow("503 HTML") << 503 << QByteArray("text/html; charset=utf-8")
                                  << QByteArray("<html><body>Maintenance</body></html>")
                                  << u"<html><body>Maintenance</body></html>"_s << u"<absent>"_s
                                  << qint64(503);
        // Without a body there is nothing to show, so the message is made up from the status.
        QTest::addRow("500 without body")
            << 500 << QByteArray("application/json") << QByteArray()
            << u"The finance service answered with status 500."_s << u"<absent>"_s << qint64(500);
    }
    void badResponsesReturnAtOnce() {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        QFETCH(QString, errorText);
        QFETCH(qint64, recordStatus);
        LoopbackServer server;
        // A handler instead of a queued answer: a wrongly repeated request would be answered as
        // well and counted below. The captured locals are declared before the server and so
        // outlive it.
        server.setHandler([&](const auto&) {
            return LoopbackServer::Response{
                .status = status, .headers = {{"Content-Type", contentType}}, .body = body};
        });
        Fixture fixture(server.origin());
        const auto error = failureOf(fixture.request<LinkedMap>(u"/p"_s));
        QVERIFY(error);
        QCOMPARE(error->displayMessage(), message);
        // Both the inner error record and its text may be missing, and either case counts as
        // "<absent>".
        QCOMPARE(error->error() ? error->error()->error().value_or(u"<absent>"_s) : u"<absent>"_s,
                 errorText);
        QCOMPARE(error->statusCode().value_or(-1), recordStatus);
        QCOMPARE(server.requests().size(), 1);
        // The failure is logged as attempt 1 although no second attempt follows.
        QCOMPARE(attemptEntries().size(), 1);
        QVERIFY(attemptEntries().first().startsWith(u"[ERROR] ERROR: API ERROR [Attempt 1]\nError "
                                                    "details: HttpFailure [bad response]"_s));
        QVERIFY(fixture.pauses.isEmpty());
    }

    void connectionErrorsAreRetriedWithGrowingPauses() {
        Fixture fixture(refusingOrigin());
        const auto error = failureOf(fixture.request<JsonList>(u"/p"_s));
        QVERIFY(error);
        QVERIFY2(error->displayMessage().startsWith(u"The finance service cannot be reached"_s),
                 qPrintable(error->displayMessage()));
        // No HTTP answer came, so there is no status to report.
        QVERIFY(!error->statusCode());
        // Three attempts have two pauses between them, and none follows the last one.
        QCOMPARE(fixture.pauses, (QList<std::chrono::milliseconds>{2s, 4s}));
        const QStringList attempts = attemptEntries();
        QCOMPARE(attempts.size(), 3);
        for (int n = 1; n <= 3; ++n) {
            // Attempts are numbered from 1 in the log, while the list starts at 0.
            QVERIFY(attempts[n - 1].startsWith(
                u"[ERROR] ERROR: API ERROR [Attempt %1]\nError details: HttpFailure [connection error]"_s
                    .arg(n)));
        }
        // API entries are for answers, and none arrived.
        QVERIFY(apiEntries().isEmpty());
    }

    void aRetriedFailureThenSuccessShowsOnlyTheSuccess() {
        LoopbackServer server;
        // Not a closed connection: the network stack resends those once on its own.
        server.enqueue(LoopbackServer::json(200, R"([{"a":)"));
        // Answers the second attempt. The first got JSON cut off after "a":, which counts as an
        // unknown failure and is tried again.
        server.enqueue(LoopbackServer::json(200, "[1]"));
        Fixture fixture(server.origin());
        const auto list = successOf(fixture.request<JsonList>(u"/p"_s));
        QVERIFY(list);
        QCOMPARE(list->size(), 1);
        // The first failure stays in the log, but the caller gets only the list.
        QCOMPARE(attemptEntries().size(), 1);
        QCOMPARE(apiEntries().size(), 1);
        QCOMPARE(fixture.pauses, (QList<std::chrono::milliseconds>{2s}));
    }

    void unknownFailuresAreRetriedAndEndAsUnknownError_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("cause");
        QTest::addRow("malformed JSON")
            << QByteArray("application/json") << QByteArray(R"([{"a":)") << u"not valid JSON"_s;
        // Valid JSON with status 200 still fails when it is not the type that was asked for.
        QTest::addRow("object where a list is expected")
            << QByteArray("application/json") << QByteArray(R"({"message":"m"})")
            << u"the answer is an object where a list was expected"_s;
        // The content type decides: "[1]" sent as text/plain is a text, not a list of one number.
        QTest::addRow("text where a list is expected")
            << QByteArray("text/plain") << QByteArray("[1]")
            << u"the answer is a text where a list was expected"_s;
    }
    // The user sees only "Unknown error", while the exact cause goes to the log. The handler
    // repeats the same bad answer, so all three attempts fail alike.
    void unknownFailuresAreRetriedAndEndAsUnknownError() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QString, cause);
        LoopbackServer server;
        server.setHandler([&](const auto&) {
            return LoopbackServer::Response{
                .status = 200, .headers = {{"Content-Type", contentType}}, .body = body};
        });
        Fixture fixture(server.origin());
        const auto error = failureOf(fixture.request<JsonList>(u"/p"_s));
        QVERIFY(error);
        QCOMPARE(error->displayMessage(), u"Unknown error"_s);
        QVERIFY(!error->statusCode());
        QCOMPARE(server.requests().size(), 3);
        QCOMPARE(fixture.pauses.size(), 2);
        QCOMPARE(attemptEntries().size(), 3);
        // The log entry is passed as the failure text, so a cause with other words can be read
        // straight from the test output.
        QVERIFY2(attemptEntries().last().contains(cause), qPrintable(attemptEntries().last()));
        QVERIFY(apiEntries().isEmpty());
    }

    void withoutBaseUrlTheFailureIsImmediate() {
        Fixture fixture(std::nullopt);
        const auto error = failureOf(fixture.request<LinkedMap>(u"/FinanceApi/pref-lang"_s));
        QVERIFY(error);
        QCOMPARE(error->displayMessage(), u"Set ZOLVEK_API_BASE_URL."_s);
        // With no base address to put in front, the endpoint is the bare path.
        QCOMPARE(error->path(), u"/FinanceApi/pref-lang"_s);
        // One attempt, no pause: nothing is retried.
        QVERIFY(fixture.pauses.isEmpty());
        QCOMPARE(attemptEntries().size(), 1);
    }

    // The one test that takes the real pauses: 2 s and 4 s, with the event loop running on.
    void realPausesDoNotBlockTheEventLoop() {
        // Refused connections fail quickly, so nearly all the time goes into the pauses.
        Fixture fixture(refusingOrigin(), true);
        // Ticks of a 100 ms timer by the number of failed attempts logged when they came: a pause
        // that blocked the loop would let at most one late tick through.
        QList<int> ticksAfterAttempts(ApiService::maxAttempts + 1, 0);
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] {
            // The index is 0 before the first failure, 1 in the first pause and 2 in the second.
            // The min keeps it inside the list, which has maxAttempts + 1 places.
            ++ticksAfterAttempts[std::min(int(attemptEntries().size()), ApiService::maxAttempts)];
        });
        ticker.start(100);
        QElapsedTimer elapsed;
        elapsed.start();
        const auto error = failureOf(fixture.request<LinkedMap>(u"/p"_s));
        // Read before the checks, so their own time is not counted. The pauses add up to 2000 +
        // 4000 = 6000 ms.
        const qint64 took = elapsed.elapsed();
        QVERIFY(error);
        QCOMPARE(attemptEntries().size(), 3);
        // Both pauses were waited in full.
        QVERIFY2(took >= 6000, qPrintable(QString::number(took)));
        // At one tick in 100 ms the pauses have room for about 20 and 40 ticks. Asking for 5
        // leaves slack on a busy machine.
        QVERIFY2(ticksAfterAttempts.at(1) >= 5 && ticksAfterAttempts.at(2) >= 5,
                 qPrintable(u"ticks in the pauses: %1, %2"_s.arg(ticksAfterAttempts.at(1))
                                .arg(ticksAfterAttempts.at(2))));
    }
};

QTEST_GUILESS_MAIN(TestApiService)
#include "tst_api_service.moc"
