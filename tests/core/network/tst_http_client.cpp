/*
 * Checks HttpClient against loopback servers: the headers and query it sends, how it decodes
 * answers, which kind of HttpFailure each trouble becomes, and how it follows redirects. A test
 * queues answers on a server, builds a client with clientFor and calls get or send, which wait for
 * sendTask and return an Outcome holding either the response or the failure. The server keeps the
 * requests it received, so a test can also check what went over the wire and what was not sent at
 * all. Debug output is either announced to Qt Test or collected by ConsoleCapture.
 */
#include "core/network/http_client.h"
#include "core/network/http_failure.h"
#include "core/network/interceptor/auth_interceptor.h"
#include "core/network/interceptor/error_interceptor.h"
#include "utils/json/json_reader.h"
#include "utils/json/linked_map.h"

#include "support/loopback_server.h"
#include "support/loopback_tls.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslKey>
#include <QTest>
#include <QThreadPool>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Given to the AuthInterceptor in clientFor and compared with the headers that the servers
// received.
const QString token = u"header.payload-7f3a9c.signature"_s;

// What one request came to: its response or the failure it threw.
struct Outcome {
    // sendTask sets exactly one of the two fields.
    std::optional<HttpResponse> response;
    std::optional<HttpFailure> failure;
};

// The client comes as a pointer, used only to call send, so a test may destroy it while the task
// is suspended. The request is taken by value and lives in the coroutine. Only HttpFailure becomes
// an Outcome; another exception passes on to whoever waits for the task.
QCoro::Task<Outcome> sendTask(HttpClient* client, HttpRequest request) {
    try {
        // Awaited into a local first: g++ 12 frees the awaited value too early when co_await
        // sits inside a braced initialiser.
        HttpResponse response = co_await client->send(std::move(request));
        co_return Outcome{std::move(response), std::nullopt};
    } catch (const HttpFailure& failure) {
        co_return Outcome{std::nullopt, failure};
    }
}

// Blocks the test but keeps the event loop running until the answer or the failure is there.
Outcome send(HttpClient& client, HttpRequest request) {
    return QCoro::waitFor(sendTask(&client, std::move(request)));
}

Outcome get(HttpClient& client, const QString& path, QueryParameters query = {}) {
    HttpRequest request;
    request.path = path;
    request.queryParameters = std::move(query);
    return send(client, std::move(request));
}

// The long default keeps the time-out out of tests that are not about it. The limit of 5 redirects
// is what the redirect test counts on.
std::unique_ptr<HttpClient> clientFor(const QUrl& origin,
                                      std::chrono::milliseconds connectTimeout = 60s) {
    auto client = std::make_unique<HttpClient>(HttpClient::Options{.baseUrl = origin,
                                                                   .baseUrlProblem = {},
                                                                   .connectTimeout = connectTimeout,
                                                                   .maxRedirects = 5});
    // Tests that add an interceptor of their own put it after these two.
    client->addInterceptor(std::make_shared<AuthInterceptor>(token));
    client->addInterceptor(std::make_shared<ErrorInterceptor>());
    return client;
}

using test_support::loopbackTls;

// Collects the debug console while it lives.
class ConsoleCapture {
public:
    struct Line {
        QString category;
        QString text;
    };
    ConsoleCapture() {
        // The list is static, so lines left by an earlier capture must go first. For the same
        // reason only one capture may live at a time.
        s_lines.clear();
        // Qt takes a plain function pointer, so the lambda can capture nothing and writes to the
        // static list. Messages are not passed on to the previous handler, so QTest::ignoreMessage
        // does not see them during a capture.
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& context, const QString& text) {
                s_lines.append({QString::fromLatin1(context.category), text});
            });
    }
    // Gives the messages back to the handler that was there before.
    ~ConsoleCapture() { qInstallMessageHandler(m_previous); }
    [[nodiscard]] const QList<Line>& lines() const { return s_lines; }

private:
    static inline QList<Line> s_lines;
    QtMessageHandler m_previous = nullptr;
};

class ThrowingInterceptor : public HttpInterceptor {
public:
    // Throws something other than an HttpFailure, which the client has to turn into one.
    void onRequest(HttpRequest&) override { throw std::runtime_error("request step broke"); }
};

class CountingInterceptor : public HttpInterceptor {
public:
    int errors = 0;
    // Only counts and leaves the failure as it is, so tests can check that the error steps ran
    // exactly once.
    void onError(HttpFailure&) override { ++errors; }
};

} // namespace

// The macro specialises a Qt template and must stand outside any namespace, hence its place after
// the anonymous one.
Q_DECLARE_METATYPE(QueryParameter)

class TestHttpClient : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sendsBothHeadersAndEchoesTheAddress() {
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(200, "{}"));
        auto client = clientFor(server.origin());
        // Started after the client is built, so only output from the request itself is counted.
        ConsoleCapture console;
        const Outcome outcome = get(*client, u"/FinanceApi/pref-lang"_s);
        QVERIFY(outcome.response);
        QCOMPARE(server.requests().size(), 1);
        const auto& request = server.requests().first();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, QByteArray("/FinanceApi/pref-lang"));
        QCOMPARE(request.header("Authorization"), "Bearer " + token.toUtf8());
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));

        // Exactly one line for one request. The comparison of the whole text below also shows that
        // no header is echoed.
        QCOMPARE(console.lines().size(), 1);
        QCOMPARE(console.lines().first().category, u"zolvek.network"_s);
        QCOMPARE(console.lines().first().text,
                 u"--> GET "_s + QString::fromUtf8(server.url("/FinanceApi/pref-lang")));
    }

    void fixedHeadersReplaceEarlierOnes() {
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(200, "{}"));
        auto client = clientFor(server.origin());
        HttpRequest request;
        request.path = u"/x"_s;
        // Written in lower case on purpose: the names must be matched without regard to case, or
        // the server would receive two Authorization headers.
        request.setHeader("authorization", "Basic c2VjcmV0");
        request.setHeader("content-type", "text/plain");
        request.setHeader("X-Other", "kept");
        QVERIFY(send(*client, request).response);
        const auto& received = server.requests().first();
        // A count of 1 proves that the earlier value was replaced and not merely joined by a
        // second one.
        QCOMPARE(received.headerCount("Authorization"), 1);
        QCOMPARE(received.header("Authorization"), "Bearer " + token.toUtf8());
        QCOMPARE(received.headerCount("Content-Type"), 1);
        QCOMPARE(received.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(received.header("X-Other"), QByteArray("kept"));
    }

    void encodesTheQuery_data() {
        QTest::addColumn<QueryParameters>("query");
        QTest::addColumn<QByteArray>("target");
        QTest::addRow("none") << QueryParameters{} << QByteArray("/p");
        QTest::addRow("rate group")
            << QueryParameters{{u"rateGroupId"_s, u"5"_s}} << QByteArray("/p?rateGroupId=5");
        // The parameters go out in the order they were given, and the slash in EUR/USD becomes
        // %2F.
        QTest::addRow("slash and order") << QueryParameters{{u"symbol"_s, u"EUR/USD"_s},
                                                            {u"interval"_s, u"1h"_s},
                                                            {u"range"_s, u"25"_s}}
                                         << QByteArray("/p?symbol=EUR%2FUSD&interval=1h&range=25");
        // A space is written as +, so a real plus sign has to become %2B, and the percent sign
        // itself %25.
        QTest::addRow("space and reserved characters")
            << QueryParameters{{u"q"_s, u"a b&c=d+e?f#g%"_s}}
            << QByteArray("/p?q=a+b%26c%3Dd%2Be%3Ff%23g%25");
        QTest::addRow("unreserved kept")
            << QueryParameters{{u"k-._~"_s, u"AZaz09-._~"_s}} << QByteArray("/p?k-._~=AZaz09-._~");
        // Characters outside ASCII are encoded byte by byte in UTF-8: the euro sign is the three
        // bytes E2 82 AC.
        QTest::addRow("UTF-8") << QueryParameters{{u"نام"_s, u"€"_s}}
                               << QByteArray("/p?%D9%86%D8%A7%D9%85=%E2%82%AC");
        // A missing value leaves out the equals sign, while an empty one keeps it: "symbol" but
        // "range=".
        QTest::addRow("key without value")
            << QueryParameters{{u"symbol"_s, std::nullopt}, {u"range"_s, u""_s}}
            << QByteArray("/p?symbol&range=");
    }
    void encodesTheQuery() {
        QFETCH(QueryParameters, query);
        QFETCH(QByteArray, target);
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(200, "{}"));
        auto client = clientFor(server.origin());
        // Also a check: Qt Test fails the test if this exact message does not come, so the echo
        // must show the address encoded just as it is sent.
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(u"--> GET "_s + QString::fromUtf8(server.url(target))));
        QVERIFY(get(*client, u"/p"_s, query).response);
        QCOMPARE(server.requests().first().target, target);
    }

    void decodesBodiesByContentType_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("expected"); // compact JSON of the decoded body
        QTest::addRow("json") << QByteArray("application/json") << QByteArray("[1, 2]")
                              << QByteArray("[1,2]");
        // The media type is compared without its parameters and without regard to case.
        QTest::addRow("json with charset, capitals")
            << QByteArray("Application/JSON; charset=utf-8") << QByteArray(R"(["é"])")
            << QByteArray(R"(["é"])");
        QTest::addRow("text/json")
            << QByteArray("text/json") << QByteArray("true") << QByteArray("true");
        QTest::addRow("+json") << QByteArray("application/problem+json") << QByteArray(R"({"a":1})")
                               << QByteArray(R"({"a":1})");
        // An empty body is not valid JSON, but it is read as null instead of failing.
        QTest::addRow("empty json")
            << QByteArray("application/json") << QByteArray() << QByteArray("null");
        QTest::addRow("json null")
            << QByteArray("application/json") << QByteArray("null") << QByteArray("null");
        // The body looks like JSON, but the content type says text. The compact form is therefore
        // one quoted string with its quotes escaped.
        QTest::addRow("plain text") << QByteArray("text/plain") << QByteArray(R"({"a":1})")
                                    << QByteArray("\"{\\\"a\\\":1}\"");
        QTest::addRow("html") << QByteArray("text/html") << QByteArray("<p>hi</p>")
                              << QByteArray(R"("<p>hi</p>")");
        QTest::addRow("no content type") << QByteArray() << QByteArray("x") << QByteArray(R"("x")");
        // The byte FF cannot occur in UTF-8. It is replaced by U+FFFD, whose bytes are EF BF BD,
        // and the rest of the text is kept.
        QTest::addRow("malformed UTF-8 text")
            << QByteArray("text/plain") << QByteArray("a\xff") << QByteArray("\"a\xef\xbf\xbd\"");
    }
    void decodesBodiesByContentType() {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, expected);
        LoopbackServer server;
        LoopbackServer::Response response{.status = 200, .headers = {}, .body = body};
        // An empty column means that the header is left out altogether, not sent with an empty
        // value.
        if (!contentType.isEmpty())
            response.headers.append({"Content-Type", contentType});
        server.enqueue(response);
        auto client = clientFor(server.origin());
        // A pattern is enough here, since the exact echo is checked in encodesTheQuery.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        const Outcome outcome = get(*client, u"/p"_s);
        QVERIFY(outcome.response);
        QCOMPARE(outcome.response->body.toCompactJson(), expected);
    }

    void objectAnswersFindKeysWhateverTheirCase() {
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(
            200, R"({"Lang":"de","Meta":{"Symbol":"EUR"},"Values":[{"Open":1}],"nums":[1,2]})"));
        server.enqueue(LoopbackServer::json(200, R"([{"Symbol":"USD"}])"));
        auto client = clientFor(server.origin());
        // Each call accounts for one message, so two requests need two of them.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));

        const LinkedMap object = get(*client, u"/o"_s).response->body.toObject();
        // Lookups ignore case, but the keys keep the spelling and the order in which they were
        // sent.
        QCOMPARE(object.keys(), (QStringList{u"Lang"_s, u"Meta"_s, u"Values"_s, u"nums"_s}));
        QCOMPARE(object.value(u"lang").toString(), u"de"_s);
        QCOMPARE(object.value(u"meta").toObject().value(u"symbol").toString(), u"EUR"_s);
        // The conversion reaches into lists inside an object: "OPEN" finds "Open" two levels down.
        QCOMPARE(object.value(u"values").toList().first().toObject().value(u"OPEN").toInteger(), 1);
        // A list of plain numbers has no keys to convert and comes through with both its elements.
        QCOMPARE(object.value(u"NUMS").toList().size(), 2);

        // Lists are delivered as they are: their objects match keys exactly.
        const JsonList list = get(*client, u"/a"_s).response->body.toList();
        QVERIFY(list.first().toObject().contains(u"Symbol"));
        QVERIFY(!list.first().toObject().contains(u"symbol"));
    }

    void statusesOutside200To299AreBadResponses_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("decoded");
        QTest::addRow("404 with JSON")
            << 404 << QByteArray("application/json") << QByteArray(R"({"message":"no"})")
            << QByteArray(R"({"message":"no"})");
        QTest::addRow("500 with text")
            << 500 << QByteArray("text/plain") << QByteArray("boom") << QByteArray(R"("boom")");
        QTest::addRow("503 with HTML")
            << 503 << QByteArray("text/html") << QByteArray("<h1>down</h1>")
            << QByteArray(R"("<h1>down</h1>")");
        // An empty JSON body is null here too, as it is for good answers.
        QTest::addRow("401") << 401 << QByteArray("application/json") << QByteArray()
                             << QByteArray("null");
        // Without a Location there is nowhere to go, so the redirect itself is the final answer.
        // Its empty text body is decoded to "", not to null.
        QTest::addRow("302 without Location")
            << 302 << QByteArray("text/plain") << QByteArray() << QByteArray(R"("")");
    }
    void statusesOutside200To299AreBadResponses() {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, decoded);
        LoopbackServer server;
        server.enqueue(
            {.status = status, .headers = {{"Content-Type", contentType}}, .body = body});
        auto client = clientFor(server.origin());
        // Added last and kept in a shared pointer, so the count can be read after the request is
        // over.
        auto counter = std::make_shared<CountingInterceptor>();
        client->addInterceptor(counter);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        const Outcome outcome = get(*client, u"/p"_s);
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->kind(), HttpFailure::Kind::badResponse);
        QCOMPARE(outcome.failure->path(), u"/p"_s);
        // A bad response carries the full answer with its decoded body, so callers can read the
        // service's own error text.
        QVERIFY(outcome.failure->response());
        QCOMPARE(outcome.failure->response()->statusCode, status);
        QCOMPARE(outcome.failure->response()->body.toCompactJson(), decoded);
        QCOMPARE(counter->errors, 1);
    }

    void connectionTroubleIsAConnectionError_data() {
        QTest::addColumn<int>("ending");
        QTest::addRow("closed without answer")
            << int(LoopbackServer::Response::Ending::closeWithoutAnswer);
        // Status and headers say 200, yet an answer whose body is incomplete must not be
        // delivered.
        QTest::addRow("closed in the middle of the body")
            << int(LoopbackServer::Response::Ending::closeMidBody);
    }
    void connectionTroubleIsAConnectionError() {
        QFETCH(int, ending);
        LoopbackServer server;
        // Every time: Qt itself sends a request again when a connection closes before any answer.
        server.setHandler([&](const auto&) {
            // Both endings share this answer. The status 200 must not matter, because the
            // connection breaks before the answer is complete.
            return LoopbackServer::Response{.status = 200,
                                            .headers = {{"Content-Type", "application/json"}},
                                            .body = R"({"long":"body, cut off in the middle"})",
                                            .delay = 0ms,
                                            .ending = LoopbackServer::Response::Ending(ending)};
        });
        auto client = clientFor(server.origin());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        const Outcome outcome = get(*client, u"/p"_s);
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->kind(), HttpFailure::Kind::connectionError);
        // What did arrive is dropped: a connection error has no response, not even a partial one.
        QVERIFY(!outcome.failure->response());
    }

    void refusedConnectionIsAConnectionError() {
        QUrl origin;
        {
            // The inner block ends the server before the request is made, so its port is closed by
            // then and the connection is refused.
            LoopbackServer closed;
            origin = closed.origin();
        }
        auto client = clientFor(origin);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        const Outcome outcome = get(*client, u"/p"_s);
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->kind(), HttpFailure::Kind::connectionError);
        QVERIFY2(outcome.failure->message()->startsWith(u"The finance service cannot be reached"_s),
                 qPrintable(*outcome.failure->message()));
    }

    void serverThatNeverAcceptsTimesOut() {
        LoopbackServer server({.accepts = false});
        // Without a listening socket the connection would be refused at once, and the test would
        // see a connection error instead of a time-out.
        QVERIFY(server.isListening());
        auto client = clientFor(server.origin(), 300ms);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        QElapsedTimer elapsed;
        elapsed.start();
        const Outcome outcome = get(*client, u"/p"_s);
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->kind(), HttpFailure::Kind::connectionTimeout);
        // The configured time-out, not the default 60 s, and never earlier.
        QCOMPARE(*outcome.failure->message(),
                 u"The finance service did not accept the connection within 0.3 seconds."_s);
        // Allows 10 ms less than the 300 ms that were set, since a timer may fire slightly early.
        QVERIFY2(elapsed.elapsed() >= 290, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(server.requests().isEmpty());
    }

    // The answer takes 900 ms and the limit is 200 ms, so the test passes only if the limit covers
    // connecting and not the wait for the answer.
    void slowAnswerOnAnOpenConnectionNeverTimesOut() {
        LoopbackServer server;
        server.enqueue({.status = 200,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = "[]",
                        .delay = 900ms});
        auto client = clientFor(server.origin(), 200ms);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        const Outcome outcome = get(*client, u"/p"_s);
        // On failure this prints the client's own text. The check for a failure comes first
        // because one is not there on success.
        QVERIFY2(outcome.response, outcome.failure ? outcome.failure->what() : "");
        QCOMPARE(outcome.response->statusCode, 200);
    }

    // Holds an answer back between its arrival and its decoding and destroys the client in that
    // gap. The steps must keep their order: block the workers, send, let the answer arrive,
    // destroy the client, release the workers.
    void clientDestroyedWhileAnAnswerIsDecodedCancelsIt() {
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(200, R"({"a":1})"));
        auto client = clientFor(server.origin());
        const auto counting = std::make_shared<CountingInterceptor>();
        client->addInterceptor(counting);
        // Every worker thread kept busy, so the answer waits there to be decoded. The blockers
        // are known to run before the request goes out (a worker still finishing an earlier job
        // would leave one queued), and they share the semaphores, which outlive this function.
        QThreadPool* pool = QThreadPool::globalInstance();
        const int workers = pool->maxThreadCount();
        const auto started = std::make_shared<QSemaphore>();
        const auto release = std::make_shared<QSemaphore>();
        for (int i = 0; i < workers; ++i) {
            // The shared pointers are copied into each job, so the semaphores live on even if the
            // test function returns first.
            pool->start([started, release] {
                started->release();
                release->acquire();
            });
        }
        // A check that fails below must not leave them blocked: the program could not end.
        auto unblock = qScopeGuard([release, workers] { release->release(workers); });
        // Waits up to 10 s until every blocker has reported that it runs. Only then is there no
        // free worker to decode the answer.
        QVERIFY(started->tryAcquire(workers, 10'000));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        HttpRequest request;
        request.path = u"/p"_s;
        // The task starts running at once and is kept, not waited for, so the test can act while
        // the request is under way.
        auto task = sendTask(client.get(), std::move(request));
        // Runs the event loop until the request has reached the server.
        QTRY_COMPARE(server.requests().size(), 1);
        // Gives the answer time to come back and to be queued behind the blocked workers. Nothing
        // outside the client shows when that has happened.
        QTest::qWait(200);

        // Comes before the release; the other way round, decoding could finish while the client
        // still exists.
        client.reset();
        // The workers are released by hand in the next line, so the guard must not do it a second
        // time.
        unblock.dismiss();
        release->release(workers);
        // The task outlives its client and must still come to an end, with a cancellation instead
        // of the decoded answer.
        const Outcome outcome = QCoro::waitFor(std::move(task));
        QVERIFY2(outcome.failure, "the answer of a destroyed client was delivered");
        QCOMPARE(outcome.failure->kind(), HttpFailure::Kind::cancel);
        QCOMPARE(outcome.failure->message(), u"The request was cancelled."_s);
        // The error steps still ran, on the interceptors the request held on to.
        QCOMPARE(counting->errors, 1);
    }

    void unreadableAnswersAndInterceptorTroubleAreUnknown() {
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(200, R"({"broken":)"));
        // A list whose first element is an object and a later one is not cannot be converted.
        server.enqueue(LoopbackServer::json(200, R"({"values":[{"a":1},2]})"));
        auto client = clientFor(server.origin());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        // The two answers fail at different steps: the first when the JSON is parsed, the second
        // when a response interceptor converts its keys. Only the cause tells them apart.
        for (const char* what : {"not valid JSON", "in a response interceptor"}) {
            const Outcome outcome = get(*client, u"/p"_s);
            QVERIFY(outcome.failure);
            QCOMPARE(outcome.failure->kind(), HttpFailure::Kind::unknown);
            // An unknown failure has neither message nor response, so the cause is the one thing
            // left to log.
            QVERIFY(!outcome.failure->message());
            QVERIFY(!outcome.failure->response());
            QVERIFY2(outcome.failure->cause().contains(QLatin1StringView(what)),
                     qPrintable(outcome.failure->cause()));
        }

        auto throwing =
            std::make_unique<HttpClient>(HttpClient::Options{.baseUrl = server.origin()});
        // This client has no other interceptor, so the failure can only come from the request
        // step.
        throwing->addInterceptor(std::make_shared<ThrowingInterceptor>());
        const Outcome outcome = get(*throwing, u"/p"_s);
        QCOMPARE(outcome.failure->kind(), HttpFailure::Kind::unknown);
        QVERIFY(outcome.failure->cause().contains(u"request step broke"_s));
        // Both requests come from the loop above. The one whose interceptor threw did not reach
        // the server.
        QCOMPARE(server.requests().size(), 2);
    }

    // The server's certificate is not among the trusted ones here, unlike in the last test, which
    // adds it. The failure has its own kind and is not lumped together with connection errors.
    void untrustedCertificateIsABadCertificate() {
        LoopbackServer server({.tls = loopbackTls()});
        // Makes sure the TLS server is up, so the failure below cannot come from a refused
        // connection.
        QVERIFY(server.isListening());
        auto client = clientFor(server.origin());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET https://"_s));
        const Outcome outcome = get(*client, u"/p"_s);
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->kind(), HttpFailure::Kind::badCertificate);
    }

    void withoutBaseUrlNothingIsSent() {
        LoopbackServer server;
        const QString problem = u"The finance service address is not configured: set it."_s;
        HttpClient client({.baseUrl = std::nullopt, .baseUrlProblem = problem});
        client.addInterceptor(std::make_shared<AuthInterceptor>(token));
        ConsoleCapture console;
        // The path is the complete address of a running server, so a client that took it as it
        // stands would get through. It must stop before that.
        const Outcome outcome = get(client, QString::fromUtf8(server.url("/p")));
        QVERIFY(outcome.failure);
        // The failure uses the kind of a cancelled request, with the configured problem as its
        // message.
        QCOMPARE(outcome.failure->kind(), HttpFailure::Kind::cancel);
        QCOMPARE(outcome.failure->message(), problem);
        QVERIFY(console.lines().isEmpty());
        // Leaves time for a request sent by mistake to arrive before the empty list is checked.
        QTest::qWait(50);
        QVERIFY(server.requests().isEmpty());
    }

    void sameOriginRedirectsAreFollowedUpToFive_data() {
        QTest::addColumn<int>("redirects");
        QTest::addColumn<bool>("followed");
        QTest::addRow("1") << 1 << true;
        QTest::addRow("5") << 5 << true;
        QTest::addRow("6") << 6 << false;
    }
    void sameOriginRedirectsAreFollowedUpToFive() {
        QFETCH(int, redirects);
        QFETCH(bool, followed);
        LoopbackServer server;
        // Relative and absolute locations, and the statuses that redirect.
        const int statuses[] = {301, 302, 303, 307, 308, 302};
        for (int i = 0; i < redirects; ++i) {
            const QByteArray next = "/hop" + QByteArray::number(i + 1);
            // Even turns send an absolute address and odd ones a bare path. Turn 0 answers /start
            // with a 301 to the full address of /hop1, turn 1 answers that with a 302 to "/hop2".
            server.enqueue(LoopbackServer::redirect(statuses[i], i % 2 ? next : server.url(next)));
        }
        // Queued last, so it is reached only when all the redirects before it were followed.
        server.enqueue(LoopbackServer::json(200, R"({"done":true})"));
        auto client = clientFor(server.origin());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        const Outcome outcome = get(*client, u"/start"_s);
        if (followed) {
            QVERIFY(outcome.response);
            // The response names the address that finally answered, not the one that was asked
            // for: /hop5 after five redirects.
            QCOMPARE(outcome.response->url.path(), u"/hop%1"_s.arg(redirects));
            QCOMPARE(server.requests().size(), redirects + 1);
        } else {
            QVERIFY(outcome.failure);
            QCOMPARE(outcome.failure->kind(), HttpFailure::Kind::badResponse);
            QCOMPARE(outcome.failure->message(),
                     u"The finance service redirected more than 5 times."_s);
            // The redirect that went over the limit is kept as the response. It is the sixth in
            // the list, a 302.
            QCOMPARE(outcome.failure->response()->statusCode, 302);
            // /start and five hops make six requests; the sixth redirect is not followed.
            QCOMPARE(server.requests().size(), 6);
        }
        // On the same origin the token goes along on every hop, not just on the first request.
        for (const auto& request : server.requests())
            QCOMPARE(request.header("Authorization"), "Bearer " + token.toUtf8());
    }

    void redirectToAnotherOriginGoesWithoutTheToken() {
        LoopbackServer service;
        // A second server is a second origin, which is what makes the client drop the token.
        LoopbackServer elsewhere;
        service.enqueue(LoopbackServer::redirect(302, elsewhere.url("/moved?x=1")));
        elsewhere.enqueue(LoopbackServer::json(200, "[]"));
        auto client = clientFor(service.origin());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET "_s));
        const Outcome outcome = get(*client, u"/p"_s);
        QVERIFY(outcome.response);
        QCOMPARE(elsewhere.requests().size(), 1);
        // The query in the Location is kept when the redirect is followed.
        QCOMPARE(elsewhere.requests().first().target, QByteArray("/moved?x=1"));
        QCOMPARE(elsewhere.requests().first().headerCount("Authorization"), 0);
        // Only the Authorization header is dropped; the content type still goes along.
        QCOMPARE(elsewhere.requests().first().header("Content-Type"),
                 QByteArray("application/json"));
    }

    void redirectFromHttpsToHttpIsRefused() {
        const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = previous;
        // Adds the test certificate to the trusted ones, so that https to the loopback server
        // works at all.
        trusting.addCaCertificates(QSslCertificate::fromPath(QStringLiteral(ZOLVEK_TEST_DATA_DIR) +
                                                             u"/tls/loopback_cert.pem"_s));
        QSslConfiguration::setDefaultConfiguration(trusting);
        // The default configuration holds for the whole program. The guard puts it back however
        // the test ends, or later tests would trust this certificate too.
        const auto restore =
            qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(previous); });

        LoopbackServer secure({.tls = loopbackTls()});
        LoopbackServer plain;
        secure.enqueue(LoopbackServer::json(200, "[]"));
        // Answers the second request. The first gets a plain list, which proves that the https
        // connection works, so the later failure must come from the redirect.
        secure.enqueue(LoopbackServer::redirect(301, plain.url("/p")));
        // An answer lies ready here, so a redirect followed by mistake would succeed and be
        // noticed.
        plain.enqueue(LoopbackServer::json(200, "[]"));
        auto client = clientFor(secure.origin());
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET https://"_s));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u"^--> GET https://"_s));

        // The trusted service itself answers.
        QVERIFY(get(*client, u"/p"_s).response);
        const Outcome outcome = get(*client, u"/p"_s);
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->kind(), HttpFailure::Kind::badResponse);
        QCOMPARE(outcome.failure->message(),
                 u"The finance service redirected from https to plain http, which is refused."_s);
        // The refused redirect stays available as the response, as it does when there are too many
        // redirects.
        QCOMPARE(outcome.failure->response()->statusCode, 301);
        QVERIFY(plain.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHttpClient)
#include "tst_http_client.moc"
