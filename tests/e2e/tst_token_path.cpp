// Where the access token goes, on real sockets: in the Authorization header of requests to the
// configured origin and nowhere else, not in any address, header or body, not past a redirect
// that leaves the origin, not in the log, the console, the preferences store, the settings'
// problem text or the report of an uncaught failure.

#include "core/network/api_service.h"
#include "core/network/http_client.h"
#include "core/network/http_failure.h"
#include "core/service_registry/configure_dependencies.h"
#include "core/service_registry/module/network_module.h"
#include "core/settings/service_settings.h"
#include "demo_service_process.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "http_exchange.h"
#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/service_locator.h"
#include "platform/uncaught_errors.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "raw_http_server.h"

#include "support/api_result_helpers.h"
#include "support/loopback_server.h"
#include "support/test_log.h"
#include "support/wait_for_task.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QSettings>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Shaped like the real one: three base64url parts of 36, 140 and 43 characters.
QString makeToken() {
    // The alphabet has 64 characters and the step of 7 shares no factor with 64, so a part runs
    // through the whole alphabet before it repeats. The result is the same on every run: part 0
    // begins at index 5, 'F', then index 12, 'M'.
    const QString alphabet = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"_s;
    QString parts[3];
    const int lengths[3] = {36, 140, 43};
    for (int part = 0; part < 3; ++part) {
        for (int i = 0; i < lengths[part]; ++i)
            parts[part] += alphabet.at((i * 7 + part * 13 + 5) % alphabet.size());
    }
    return parts[0] + u'.' + parts[1] + u'.' + parts[2];
}

// Built before main runs, from nothing but locals of makeToken(), so it depends on no other
// global. tokenBytes has to stay below it, because globals in one source file are initialised in
// the order they are written.
const QString token = makeToken();
const QByteArray tokenBytes = token.toUtf8();

using test_support::waitForTask;

// Every message of the Qt console (debug included) while it lives.
class ConsoleCapture {
public:
    ConsoleCapture() {
        // The text is static and outlives the object, so what an earlier capture collected has to
        // be dropped here.
        s_text.clear();
        // Qt takes a plain function pointer, so the lambda can capture nothing and writes to the
        // static text instead. It does not pass messages on to the previous handler, so they stay
        // off standard error while the capture lives.
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext& context, const QString& text) {
                // A custom handler gets the bare text without Qt's message pattern, so the
                // category is put in front by hand. Checks such as the one for "zolvek.network:
                // --> GET " rely on this form.
                s_text += QString::fromLatin1(context.category) + u": "_s + text + u'\n';
            });
    }
    ~ConsoleCapture() { qInstallMessageHandler(m_previous); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;
    [[nodiscard]] const QString& text() const { return s_text; }

private:
    static inline QString s_text;
    QtMessageHandler m_previous = nullptr;
};

// Whatever the process writes to its standard error while it lives.
class StderrCapture {
public:
    StderrCapture() {
        // Flushed before the switch, so text buffered earlier goes to the old destination and not
        // into the capture.
        std::fflush(stderr);
        // The file has to be open before handle() gives a descriptor to redirect to.
        m_file.open();
        // Keeps a duplicate of the real standard error, since dup2 on the next line closes the
        // descriptor it replaces. Working on the descriptor catches writes that bypass Qt and C
        // stdio as well.
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Ends the capture and returns what was written.
    QByteArray finish() {
        // Restoring first flushes what is still buffered into the file, so the read below sees the
        // complete text.
        restore();
        // Reopened by name to read from the start: the descriptor behind m_file shares its offset
        // with the redirected one and stands at the end of what was written. A file that cannot be
        // opened gives an empty array.
        QFile file(m_file.fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    void restore() {
        // A negative m_saved means there is nothing to put back. This lets the destructor run
        // after finish() without closing the descriptor twice.
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

// Answers each endpoint with an empty record of its shape.
QByteArray emptyRecordFor(const QByteArray& head) {
    // The request line reads "GET /path HTTP/1.1", so index 1 is the target. value() gives an
    // empty array when the line is too short, which then falls to the "{}" answer.
    const QByteArray target = head.split(' ').value(1);
    const QByteArray body = target.contains("/FinanceApi/Home/currencies?") ? "[]" : "{}";
    return RawHttpServer::response(200, "Content-Type: application/json\r\n", body);
}

// Sends requests for remote hosts through a proxy on loopback; loopback goes direct.
class RemoteThroughProxy : public QNetworkProxyFactory {
public:
    explicit RemoteThroughProxy(quint16 port)
        : m_port(port) {}
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        // Without this exception, requests to the test's own loopback service would also land at
        // the proxy, and the service's redirect would not be seen.
        if (host == u"127.0.0.1"_s || host == u"localhost"_s)
            return {QNetworkProxy::NoProxy};
        return {QNetworkProxy(QNetworkProxy::HttpProxy, u"127.0.0.1"_s, m_port)};
    }

private:
    quint16 m_port;
};

// The program's registrations, with pauses between attempts that do not wait.
void configure(ServiceLocator& registry, const ServiceSettings& settings) {
    // QVERIFY returns from this helper alone, not from the test that called it; the failure is
    // still recorded against that test.
    QVERIFY(configureDependencies(registry, settings));
    // Comes after the program's own registrations and before anything is fetched from the
    // registry, because the factory runs lazily. The second argument to ApiService ignores the
    // duration and completes at once, so retries cost no test time.
    registry.registerLazySingleton<ApiService>([](ServiceLocator& r) {
        return std::make_shared<ApiService>(
            r.get<HttpClient>(), [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; });
    });
}

} // namespace

class TestTokenPath : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void tokenGoesOnlyInTheAuthorizationHeader();
    void tokenStaysBehindOnceARedirectLeavesTheOrigin_data();
    void tokenStaysBehindOnceARedirectLeavesTheOrigin();
    void plainHttpToARemoteHostCarriesNoToken();
    void tokenAppearsInNoOutput();
    void settingsProblemNamesNoToken_data();
    void settingsProblemNamesNoToken();
    void uncaughtFailureCarryingTheRequestPrintsNoToken();

private:
    [[nodiscard]] ServiceSettings settingsFor(const QString& baseUrl) const;

    // One log for the life of the test object. A test that must see just its own lines clears it
    // first, as the last one does.
    TestLog m_log;
};

void TestTokenPath::initTestCase() {
    // 36 + 1 + 140 + 1 + 43 = 221. Guards the token's shape against a change in makeToken().
    QCOMPARE(token.size(), 221);
}

void TestTokenPath::cleanup() {
    // Both settings are process-wide and would leak into the next test. Doing it here covers tests
    // that stop early at a failed check. Qt owns the installed proxy factory and deletes it when
    // it is replaced.
    QNetworkProxyFactory::setApplicationProxyFactory(nullptr);
    UncaughtErrors::setHandler({});
}

ServiceSettings TestTokenPath::settingsFor(const QString& baseUrl) const {
    // As the program reads them from its environment.
    return ServiceSettings::load(u"/nonexistent/service.conf"_s, [&](const char* name) {
        if (qstrcmp(name, "ZOLVEK_API_BASE_URL") == 0)
            return baseUrl;
        if (qstrcmp(name, "ZOLVEK_API_TOKEN") == 0)
            return token;
        // Stands for a variable that is not set. It is written as QString() so that the lambda's
        // returns all deduce to the same type.
        return QString();
    });
}

void TestTokenPath::tokenGoesOnlyInTheAuthorizationHeader() {
    RawHttpServer server([](QTcpSocket* socket, const QByteArray& head) {
        RawHttpServer::answer(emptyRecordFor(head))(socket, head);
    });
    QVERIFY(server.isListening());
    ServiceLocator registry;
    configure(registry, settingsFor(server.origin().toString()));

    QVERIFY(successOf(waitForTask(registry.get<FetchCurrenciesBoardUseCase>()->call())));
    QVERIFY(successOf(waitForTask(registry.get<FetchGroupIdCurrenciesUseCase>()->call())));
    QVERIFY(successOf(waitForTask(registry.get<FetchPrefLangUseCase>()->call())));
    QVERIFY(successOf(waitForTask(registry.get<FetchLetterUseCase>()->call())));
    QVERIFY(successOf(waitForTask(registry.get<FetchTimeSeriesUseCase>()->call(
        TimeSeriesRequest({.symbol = u"EUR/USD"_s, .interval = u"1h"_s, .range = u"25"_s})))));

    const QList<QByteArray> requests = server.received();
    // One request for each of the five use cases above. A retry or an extra call would show up
    // here as a sixth.
    QCOMPARE(requests.size(), 5);
    for (const QByteArray& request : requests) {
        // Once, as the whole value of the one Authorization header, and nothing after the head.
        QCOMPARE(request.count(tokenBytes), 1);
        const qsizetype headEnd = request.indexOf("\r\n\r\n");
        // The blank line is the last thing in the request, so there is no body that could hold the
        // token.
        QCOMPARE(headEnd + 4, request.size());
        const QList<QByteArray> lines = request.left(headEnd).split('\n');
        int authorizations = 0;
        for (const QByteArray& rawLine : lines) {
            // Splitting at '\n' leaves the '\r' at the end of a line, which would break the exact
            // comparison below.
            const QByteArray line = rawLine.trimmed();
            // Header names are case-insensitive, so the search is too; the comparison that follows
            // then insists on the exact spelling and value.
            if (line.toLower().startsWith("authorization:")) {
                ++authorizations;
                QCOMPARE(line, "Authorization: Bearer " + tokenBytes);
            } else {
                QVERIFY2(!line.contains(tokenBytes), line.constData());
            }
        }
        QCOMPARE(authorizations, 1);
        QVERIFY2(!lines.first().contains(tokenBytes), lines.first().constData());
    }
}

void TestTokenPath::tokenStaysBehindOnceARedirectLeavesTheOrigin_data() {
    QTest::addColumn<bool>("backToTheOrigin");
    QTest::addRow("to another origin and on to a third") << false;
    QTest::addRow("to another origin and back") << true;
}

void TestTokenPath::tokenStaysBehindOnceARedirectLeavesTheOrigin() {
    QFETCH(bool, backToTheOrigin);
    LoopbackServer service;
    LoopbackServer elsewhere;
    LoopbackServer third;
    // The service itself under another host name is another origin too.
    QUrl alias = service.origin();
    alias.setHost(u"localhost"_s);
    // The answers are used in the order they are queued. The path is /FinanceApi/Home/currencies
    // on the service, /alias on the same server as localhost, /hop on elsewhere, then /back on the
    // service or /further on third. The last answer, "[]", is queued on both possible ends, and
    // one of them stays unused.
    service.enqueue(LoopbackServer::redirect(302, alias.toEncoded() + "/alias"));
    service.enqueue(LoopbackServer::redirect(307, elsewhere.url("/hop")));
    elsewhere.enqueue(LoopbackServer::redirect(302, backToTheOrigin ? service.url("/back")
                                                                    : third.url("/further")));
    service.enqueue(LoopbackServer::json(200, "[]"));
    third.enqueue(LoopbackServer::json(200, "[]"));

    ServiceLocator registry;
    configure(registry, settingsFor(service.origin().toString()));
    QVERIFY(successOf(waitForTask(registry.get<FetchCurrenciesBoardUseCase>()->call())));

    QList<LoopbackServer::Request> path = service.requests();
    // With the way back the service sees currencies, /alias and /back, which makes 3; without it,
    // the first two.
    QCOMPARE(path.size(), backToTheOrigin ? 3 : 2);
    QCOMPARE(path.at(0).path, QByteArray("/FinanceApi/Home/currencies"));
    QCOMPARE(path.at(0).header("Authorization"), "Bearer " + tokenBytes);
    QCOMPARE(path.at(1).path, QByteArray("/alias"));
    // Shows that the second request really was made under the other host name, although the same
    // server answered it.
    QCOMPARE(path.at(1).header("Host"), "localhost:" + QByteArray::number(service.port()));
    // Drops the one request that may carry the token. What remains is 2 + 1 + 0 on the way back,
    // or 1 + 1 + 1 through the third server, so 3 in both rows.
    path.removeFirst();
    path += elsewhere.requests();
    path += third.requests();
    QCOMPARE(path.size(), 3);
    for (const auto& request : path) {
        QVERIFY2(request.headerCount("Authorization") == 0, request.target.constData());
        // Looks at the values of the other headers too, in case the token travelled under a
        // different name.
        for (const auto& [name, value] : request.headers)
            QVERIFY(!value.contains(tokenBytes));
    }
}

void TestTokenPath::plainHttpToARemoteHostCarriesNoToken() {
    // Every request to a remote host goes through this proxy, so whatever would be sent to one
    // arrives here.
    RawHttpServer proxy([](QTcpSocket* socket, const QByteArray& head) {
        RawHttpServer::answer(emptyRecordFor(head))(socket, head);
    });
    QVERIFY(proxy.isListening());
    // Qt takes ownership of the factory; cleanup() removes it.
    QNetworkProxyFactory::setApplicationProxyFactory(new RemoteThroughProxy(proxy.port()));

    // The settings refuse the address, and nothing is sent.
    const ServiceSettings refused = settingsFor(u"http://rates.example.com"_s);
    QVERIFY(!refused.baseUrl);
    QVERIFY(refused.baseUrlProblem.contains(u"plain http is accepted for loopback hosts only"_s));
    ServiceLocator registry;
    // Registration succeeds even with a refused address. The problem surfaces at the first call,
    // as a failure whose message is the settings' own text.
    configure(registry, refused);
    const auto failure =
        failureOf(waitForTask(registry.get<FetchCurrenciesBoardUseCase>()->call()));
    QVERIFY(failure);
    QCOMPARE(failure->displayMessage(), refused.baseUrlProblem);

    // A loopback service that sends the client to a remote plain http host: the request arrives
    // (the proxy proves it reaches the wire) but without the token.
    LoopbackServer service;
    // The query is part of the address on purpose: with it, emptyRecordFor() at the proxy answers
    // "[]", the empty list this use case accepts, so the call can end in success.
    service.setHandler([](const auto&) {
        return LoopbackServer::redirect(
            302, "http://rates.example.com/FinanceApi/Home/currencies?rateGroupId=5");
    });
    // A second registry, because the first one was configured with the refused settings.
    ServiceLocator redirected;
    configure(redirected, settingsFor(service.origin().toString()));
    QVERIFY(successOf(waitForTask(redirected.get<FetchCurrenciesBoardUseCase>()->call())));

    QList<QByteArray> remote;
    for (const QByteArray& request : proxy.received()) {
        // A client talking to an HTTP proxy puts the full address in the request line, which tells
        // requests for the remote host apart.
        if (request.startsWith("GET http://rates.example.com/"))
            remote.append(request);
    }
    // Must be exactly one, otherwise the two checks for absence below would have nothing to look
    // at.
    QCOMPARE(remote.size(), 1);
    QVERIFY(!remote.first().toLower().contains("authorization:"));
    QVERIFY(!remote.first().contains(tokenBytes));
    // Both halves of the test share this proxy. The single connection belongs to the redirected
    // request, so the refused settings opened none.
    QCOMPARE(proxy.connectionCount(), 1);
}

void TestTokenPath::tokenAppearsInNoOutput() {
    // Both captures begin before the handler, the service and the controllers exist, so output
    // from their start-up is covered as well.
    ConsoleCapture console;
    StderrCapture standardError;
    UncaughtErrors::installLogHandler();

    // The demo service, with the token, failing in several ways along the way.
    QStringList arguments = DemoServiceProcess::deterministicArguments();
    arguments << u"--token"_s << token << u"--quiet"_s;
    DemoServiceProcess service(arguments);
    QString error;
    QVERIFY2(service.start(&error), qPrintable(error));
    QNetworkAccessManager network;
    HttpExchange http(&network);
    // Sets a fault through the service's control address, using a network manager separate from
    // the program's client, and returns the HTTP status so the caller can check that the fault was
    // accepted.
    const auto setFault = [&](const QString& endpoint, const QString& fault) {
        const QJsonObject body{{u"endpoint"_s, endpoint}, {u"fault"_s, fault}};
        return http.send("POST", service.url(u"/_control/faults"_s), QJsonDocument(body).toJson())
            .status;
    };

    ServiceLocator registry;
    configure(registry, settingsFor(service.baseUrl().toString()));
    auto preferences = registry.get<QSettings>();
    AppLocale locale;
    ZolvekAppController app(preferences, registry.get<FetchPrefLangUseCase>(), locale);
    ControllerRegistry controllers;
    Navigator navigator(controllers);
    CurrencyBoardPageController board({
        .fetchCurrenciesBoardUseCase = registry.get<FetchCurrenciesBoardUseCase>(),
        .fetchGroupIdCurrenciesUseCase = registry.get<FetchGroupIdCurrenciesUseCase>(),
        .fetchLetterUseCase = registry.get<FetchLetterUseCase>(),
        .preferences = preferences,
        .appController = &app,
        .navigator = &navigator,
    });

    // A session that writes every preference: language, display currency, chosen rows.
    QCoro::waitFor(app.fetchPrefLang());
    app.changeLocale(u"en"_s);
    QCoro::waitFor(board.fetchCurrencies());
    // Spins the event loop until rows appear, so the currency change below acts on a filled board.
    QTRY_VERIFY(!board.displayCurrencies().isEmpty());
    board.onCurrencyChanged(CurrencyConvertorType::toman);
    // Failures: an error status, a redirect away, an unreadable answer, a lost connection.
    for (const QString& fault : {u"500"_s, u"redirect:other"_s, u"malformed@1"_s, u"close@1"_s}) {
        // The letter's own outcome is not checked; these rounds are here for the messages the
        // failures produce.
        QCOMPARE(setFault(u"letter"_s, fault), 200);
        QCoro::waitFor(board.fetchLetterRandom());
    }
    // Faults are cleared so that the time series call that follows can succeed.
    QCOMPARE(http.send("DELETE", service.url(u"/_control/faults"_s)).status, 200);
    QVERIFY(successOf(waitForTask(registry.get<FetchTimeSeriesUseCase>()->call(
        TimeSeriesRequest({.symbol = u"EUR/USD"_s, .interval = u"1h"_s, .range = u"25"_s})))));
    board.onClose();
    // QSettings writes to disk with a delay. Without this, the file read below could lack the
    // latest changes.
    preferences->sync();

    const QByteArray errors = standardError.finish();
    const QString log = m_log.text();
    // These positive checks give the negative ones meaning: an empty log would also contain no
    // token. The same holds for the "--> GET" check on the console and the two keys looked for in
    // the store.
    QVERIFY(log.contains(u"[API] API Call: "_s));
    QVERIFY(log.contains(u"API ERROR [Attempt 1]"_s));
    QVERIFY2(!log.contains(token), qPrintable(log.right(2000)));
    QVERIFY(console.text().contains(u"zolvek.network: --> GET "_s));
    QVERIFY2(!console.text().contains(token), qPrintable(console.text().right(2000)));
    QVERIFY2(!errors.contains(tokenBytes), errors.right(2000).constData());

    QFile store(preferences->fileName());
    QVERIFY(store.open(QIODevice::ReadOnly));
    const QByteArray stored = store.readAll();
    QVERIFY(stored.contains("saved_currencies"));
    QVERIFY(stored.contains("app_locale"));
    QVERIFY2(!stored.contains(tokenBytes), stored.constData());
}

void TestTokenPath::settingsProblemNamesNoToken_data() {
    QTest::addColumn<QString>("secret");
    QTest::addColumn<QString>("address");
    QTest::addRow("token as the address") << token << token;
    QTest::addRow("in the path") << token << u"https://rates.example.com/%1"_s.arg(token);
    QTest::addRow("as user info") << token << u"https://%1@rates.example.com"_s.arg(token);
    QTest::addRow("in the query") << token << u"ftp://rates.example.com/?token=%1"_s.arg(token);
    QTest::addRow("in the fragment") << token << u"http://rates.example.com/#%1"_s.arg(token);
    // A host comes back in lower case; a token short enough to be one must not slip through.
    const QString shortToken = u"Sh0rt-Token_Value"_s;
    QTest::addRow("short token as the host")
        << shortToken << u"http://%1.example.com"_s.arg(shortToken);
}

// Loads the settings directly instead of through settingsFor(), because the token differs between
// rows.
void TestTokenPath::settingsProblemNamesNoToken() {
    QFETCH(QString, secret);
    QFETCH(QString, address);
    const ServiceSettings settings =
        ServiceSettings::load(u"/nonexistent/service.conf"_s, [&](const char* name) {
            if (qstrcmp(name, "ZOLVEK_API_BASE_URL") == 0)
                return address;
            return qstrcmp(name, "ZOLVEK_API_TOKEN") == 0 ? secret : QString();
        });
    QVERIFY(!settings.baseUrl);
    QVERIFY(settings.baseUrlProblem.contains(u"is refused"_s) ||
            settings.baseUrlProblem.contains(u"not configured"_s));
    // Ignores case because a token used as a host may be reported as "sh0rt-token_value", which an
    // exact search would miss.
    QVERIFY2(!settings.baseUrlProblem.contains(secret, Qt::CaseInsensitive),
             qPrintable(settings.baseUrlProblem));
}

void TestTokenPath::uncaughtFailureCarryingTheRequestPrintsNoToken() {
    LoopbackServer server;
    server.setHandler(
        [](const auto&) { return LoopbackServer::json(500, R"({"message":"down"})"); });
    // Uses the client directly, without ApiService and its repeated attempts, so one get() makes
    // one request. The request count further down depends on that.
    const auto client = NetworkModule(settingsFor(server.origin().toString())).httpClient();

    // A failure that holds the request, token and all.
    std::optional<HttpFailure> failure;
    // The closure captures by reference and is a temporary of this expression. It lives until
    // waitFor() returns, by which time the coroutine has finished.
    QCoro::waitFor([&]() -> QCoro::Task<> {
        try {
            (void)co_await client->get(u"/FinanceApi/pref-lang"_s);
        } catch (const HttpFailure& thrown) {
            // Copied out, because the caught object is gone once the handler ends.
            failure = thrown;
        }
    }());
    QVERIFY(failure);
    QVERIFY(failure->response());
    // Proves that the failure does hold the token; otherwise its absence from the printed text
    // would show nothing.
    QCOMPARE(failure->response()->request.header("Authorization"), "Bearer " + tokenBytes);
    // What a terminate handler would print.
    QVERIFY(!QByteArray(failure->what()).contains(tokenBytes));

    // Escaping detached work: printed to standard error without a handler, logged with one.
    const auto escape = [&] {
        // The client is passed as a parameter, which is copied into the coroutine's frame. A
        // capture would be lost with the temporary lambda while the detached work is still
        // running.
        UncaughtErrors::runDetached([](std::shared_ptr<HttpClient> c) -> QCoro::Task<> {
            (void)co_await c->get(u"/FinanceApi/pref-lang"_s);
        }(client));
    };
    StderrCapture standardError;
    UncaughtErrors::setHandler({});
    escape();
    // The first request is the get() awaited above, the second is the detached one.
    QTRY_COMPARE(server.requests().size(), 2);
    // The count rises when the request arrives, before the client has handled the answer. The
    // pause gives the failure time to surface and be printed before the capture ends.
    QTest::qWait(100);
    const QByteArray printed = standardError.finish();
    QVERIFY2(printed.contains("Uncaught error: HttpFailure [bad response]"), printed.constData());
    QVERIFY(!printed.contains(tokenBytes));

    // Cleared so that the text awaited below can come from this second escape alone.
    m_log.clear();
    UncaughtErrors::installLogHandler();
    escape();
    QTRY_VERIFY(m_log.text().contains(u"Uncaught Platform Error"_s));
    QVERIFY(!m_log.text().contains(token));
}

// Runs with a QCoreApplication, which supplies the event loop that sockets need without requiring
// a display.
QTEST_GUILESS_MAIN(TestTokenPath)
#include "tst_token_path.moc"
