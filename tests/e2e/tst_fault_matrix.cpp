// Every way the finance service can fail, against the data layer as Zolvek builds it and the
// board controller: the demo service's fault switches where they give the case, a server of the
// test's own where they cannot. Each case checks the result the caller receives, the log the
// request executor writes, the pauses between attempts, and for the calls the board page makes,
// the text of its snack bar. How long the event loop is held by a large answer is a figure of
// benchmarks/bench_board_answer.cpp, not a bound here.

#include "core/network/api_service.h"
#include "core/network/http_client.h"
#include "core/network/interceptor/auth_interceptor.h"
#include "core/network/interceptor/error_interceptor.h"
#include "data/data_source/finance_api_remote_data_source_impl.h"
#include "data/repository/finance_api_repository_impl.h"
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
#include "platform/snack_bar.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "raw_http_server.h"

#include "support/api_result_helpers.h"
#include "support/loopback_server.h"
#include "support/loopback_tls.h"
#include "support/test_log.h"
#include "support/wait_for_task.h"

#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTask>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSettings>
#include <QSslCertificate>
#include <QSslKey>
#include <QTest>

#include <chrono>
#include <memory>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOLVEK_HAS_LSAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ZOLVEK_HAS_LSAN 1
#endif
#ifdef ZOLVEK_HAS_LSAN
#include <sanitizer/lsan_interface.h>
#endif

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using std::chrono::milliseconds;

namespace {

const QString token = u"fault-matrix-token-5c1e"_s;
constexpr auto boardPath = "/FinanceApi/Home/currencies";
// The largest board answer that fits in 1 MB, and one of 20 MB.
constexpr qsizetype oneMegabyte = 1'000'000;
constexpr qsizetype twentyMegabytes = 20'000'000;
// A body cut in the middle needs only to be long enough to arrive in several pieces.
constexpr qsizetype cutAnswerBytes = 64 * 1024;

// The path each endpoint's use case requests, as a failure reports it.
QString pathOf(const QString& endpoint) {
    if (endpoint == u"board"_s)
        return QString::fromLatin1(boardPath);
    if (endpoint == u"rate-groups"_s)
        return u"/FinanceApi/Home/currencies/fv3"_s;
    if (endpoint == u"pref-lang"_s)
        return u"/FinanceApi/pref-lang"_s;
    if (endpoint == u"letter"_s)
        return u"/LetterSystem/random"_s;
    return u"/FinanceApi/time-series"_s;
}

using test_support::waitForTask;

using test_support::loopbackTls;

// The log as a short line: "E1:unknown" for the executor's first failed attempt and the kind of
// its failure, "API:200" for an answer it logged, anything else by its first line.
QString logShape(const QStringList& entries) {
    static const QRegularExpression attempt(
        uR"(^\[ERROR\] ERROR: API ERROR \[Attempt (\d+)\]\nError details: HttpFailure \[([a-z ]+)\])"_s);
    static const QRegularExpression status(uR"(\nStatus: (\S+)\n)"_s);
    QStringList shape;
    for (const QString& entry : entries) {
        if (const auto match = attempt.match(entry); match.hasMatch())
            shape.append(u"E"_s + match.captured(1) + u':' + match.captured(2));
        else if (entry.startsWith(u"[API] API Call: "_s))
            shape.append(u"API:"_s + status.match(entry).captured(1));
        else
            shape.append(entry.section(u'\n', 0, 0));
    }
    return shape.join(u' ');
}

// The log shape of attempts 1 to count that failed with kind.
QString failedAttempts(int count, const QString& kind) {
    QStringList shape;
    for (int attempt = 1; attempt <= count; ++attempt)
        shape.append(u"E%1:"_s.arg(attempt) + kind);
    return shape.join(u' ');
}

// Where a case's answers come from: the demo service with the case's fault switched on, or a
// server of the test's own (for the board).
enum class Source {
    demo,
    closedPort,
    bare404,
    board1MB,
    board20MB,
    resetMidBody,
    neverAccepts,
    redirectLoop,
    redirectToPlainHttp,
};

// Who waits for the request to a server that never answers.
enum class Waiter { page, boardCall, rateGroupsCall };

// The connect time-out of the case that is never accepted; every other case keeps the
// program's 60 seconds.
constexpr milliseconds shortConnectTimeout{400};

} // namespace

class TestFaultMatrix : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void silentServerIsAwaitedAndCanBeAbandoned_data();
    void silentServerIsAwaitedAndCanBeAbandoned();
    void faultEndsInAResult_data();
    void faultEndsInAResult();

private:
    struct DataLayer {
        std::shared_ptr<HttpClient> client;
        std::shared_ptr<FetchCurrenciesBoardUseCase> board;
        std::shared_ptr<FetchGroupIdCurrenciesUseCase> rateGroups;
        std::shared_ptr<FetchLetterUseCase> letter;
        std::shared_ptr<FetchPrefLangUseCase> prefLang;
        std::shared_ptr<FetchTimeSeriesUseCase> timeSeries;
    };
    // The page's surroundings the board controller needs.
    struct Page {
        std::unique_ptr<AppLocale> locale = std::make_unique<AppLocale>();
        std::unique_ptr<ZolvekAppController> app;
        std::unique_ptr<ControllerRegistry> controllers = std::make_unique<ControllerRegistry>();
        std::unique_ptr<Navigator> navigator = std::make_unique<Navigator>(*controllers);
        std::unique_ptr<CurrencyBoardPageController> board;
    };
    // What one call of an endpoint's use case gave: its failure, or on success the number of
    // board rows (-1 for the other endpoints).
    struct Outcome {
        std::optional<ErrorResponse> failure;
        qsizetype boardRows = -1;
    };

    [[nodiscard]] DataLayer dataLayer(const QUrl& origin,
                                      milliseconds connectTimeout = std::chrono::seconds(60));
    [[nodiscard]] std::unique_ptr<Page> page(const DataLayer& layer);
    [[nodiscard]] static Outcome call(const DataLayer& layer, const QString& endpoint);
    void setDemoFault(const QString& endpoint, const QString& fault);
    // Pauses between attempts are recorded, not waited for.
    [[nodiscard]] QCoro::Task<> pause(milliseconds duration);
    // A board of the service's rows, repeated: the largest up to bytes, or the smallest from.
    [[nodiscard]] QByteArray board(qsizetype bytes, bool atMost, int* rows) const;

    TestLog m_log;
    QTemporaryDir m_dir;
    std::unique_ptr<DemoServiceProcess> m_service;
    QNetworkAccessManager m_network;
    HttpExchange m_http{&m_network};
    QJsonArray m_demoBoard;
    QList<qint64> m_pausesMs;
    bool m_clearFaultsInPause = false;
    std::shared_ptr<QSettings> m_preferences;
};

void TestFaultMatrix::initTestCase() {
    QVERIFY(m_dir.isValid());
    QStringList arguments = DemoServiceProcess::deterministicArguments();
    arguments << u"--token"_s << token << u"--quiet"_s;
    m_service = std::make_unique<DemoServiceProcess>(arguments);
    QString error;
    QVERIFY2(m_service->start(&error), qPrintable(error));

    // The service's own board rows, repeated, make the large answers.
    const auto answer =
        m_http.get(m_service->url(u"/FinanceApi/Home/currencies?rateGroupId=5"_s), token.toUtf8());
    QCOMPARE(answer.status, 200);
    m_demoBoard = QJsonDocument::fromJson(answer.body).array();
    QVERIFY(!m_demoBoard.isEmpty());

    m_preferences =
        std::make_shared<QSettings>(m_dir.filePath(u"prefs.conf"_s), QSettings::IniFormat);
    // Every request echoes itself on the debug console; the cases do not need it.
    QLoggingCategory::setFilterRules(u"zolvek.network.debug=false"_s);
}

void TestFaultMatrix::init() {
    QCOMPARE(m_http.send("DELETE", m_service->url(u"/_control/faults"_s)).status, 200);
    m_pausesMs.clear();
    m_clearFaultsInPause = false;
    m_log.clear();
    SnackBar::instance().finished();
}

void TestFaultMatrix::cleanup() {
    SnackBar::instance().finished();
}

TestFaultMatrix::DataLayer TestFaultMatrix::dataLayer(const QUrl& origin,
                                                      milliseconds connectTimeout) {
    // The program's client (see NetworkModule) with the time-out the case needs.
    auto client = std::make_shared<HttpClient>(HttpClient::Options{.baseUrl = origin,
                                                                   .baseUrlProblem = {},
                                                                   .connectTimeout = connectTimeout,
                                                                   .maxRedirects = 5});
    client->addInterceptor(std::make_shared<AuthInterceptor>(token));
    client->addInterceptor(std::make_shared<ErrorInterceptor>());
    auto apiService = std::make_shared<ApiService>(
        client, [this](milliseconds duration) { return pause(duration); });
    auto repository = std::make_shared<FinanceApiRepositoryImpl>(
        std::make_shared<FinanceApiRemoteDataSourceImpl>(apiService));
    return DataLayer{
        .client = client,
        .board = std::make_shared<FetchCurrenciesBoardUseCase>(repository),
        .rateGroups = std::make_shared<FetchGroupIdCurrenciesUseCase>(repository),
        .letter = std::make_shared<FetchLetterUseCase>(repository),
        .prefLang = std::make_shared<FetchPrefLangUseCase>(repository),
        .timeSeries = std::make_shared<FetchTimeSeriesUseCase>(repository),
    };
}

std::unique_ptr<TestFaultMatrix::Page> TestFaultMatrix::page(const DataLayer& layer) {
    auto page = std::make_unique<Page>();
    page->app = std::make_unique<ZolvekAppController>(m_preferences, layer.prefLang, *page->locale);
    page->board =
        std::make_unique<CurrencyBoardPageController>(CurrencyBoardPageController::Dependencies{
            .fetchCurrenciesBoardUseCase = layer.board,
            .fetchGroupIdCurrenciesUseCase = layer.rateGroups,
            .fetchLetterUseCase = layer.letter,
            .preferences = m_preferences,
            .appController = page->app.get(),
            .navigator = page->navigator.get(),
        });
    return page;
}

TestFaultMatrix::Outcome TestFaultMatrix::call(const DataLayer& layer, const QString& endpoint) {
    if (endpoint == u"board"_s) {
        const auto result = waitForTask(layer.board->call());
        const auto rows = successOf(result);
        return {failureOf(result), rows ? rows->size() : -1};
    }
    if (endpoint == u"rate-groups"_s)
        return {failureOf(waitForTask(layer.rateGroups->call()))};
    if (endpoint == u"pref-lang"_s)
        return {failureOf(waitForTask(layer.prefLang->call()))};
    if (endpoint == u"letter"_s)
        return {failureOf(waitForTask(layer.letter->call()))};
    return {failureOf(waitForTask(layer.timeSeries->call(
        TimeSeriesRequest({.symbol = u"EUR/USD"_s, .interval = u"1h"_s, .range = u"25"_s}))))};
}

void TestFaultMatrix::setDemoFault(const QString& endpoint, const QString& fault) {
    const QJsonObject body{{u"endpoint"_s, endpoint}, {u"fault"_s, fault}};
    QCOMPARE(
        m_http.send("POST", m_service->url(u"/_control/faults"_s), QJsonDocument(body).toJson())
            .status,
        200);
}

QCoro::Task<> TestFaultMatrix::pause(milliseconds duration) {
    m_pausesMs.append(duration.count());
    if (m_clearFaultsInPause) {
        const std::unique_ptr<QNetworkReply> reply(
            m_network.deleteResource(QNetworkRequest(m_service->url(u"/_control/faults"_s))));
        co_await reply.get();
    }
}

QByteArray TestFaultMatrix::board(qsizetype bytes, bool atMost, int* rows) const {
    QByteArray body = "[";
    *rows = 0;
    for (qsizetype i = 0; body.size() + 1 < bytes; ++i) {
        const QByteArray next = QJsonDocument(m_demoBoard.at(i % m_demoBoard.size()).toObject())
                                    .toJson(QJsonDocument::Compact);
        if (atMost && body.size() + 2 + next.size() > bytes)
            break;
        if (i > 0)
            body += ',';
        body += next;
        ++*rows;
    }
    return body + ']';
}

void TestFaultMatrix::faultEndsInAResult_data() {
    // The endpoint called: board, rate-groups, pref-lang, letter or time-series.
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<int>("source");
    // The demo service's fault, for Source::demo; with recovers, it is switched off in the
    // executor's first pause, so that the second attempt is answered.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("recovers");
    QTest::addColumn<bool>("succeeds");
    // The failure's status, or -1 when it has none.
    QTest::addColumn<int>("status");
    // The failure's message: what the board page's snack bar shows.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QList<qint64>>("pausesMs");

    const auto demo = [](const char* name, const QString& endpoint, const QString& fault,
                         bool recovers = false) -> QTestData& {
        return QTest::addRow("%s", name) << endpoint << int(Source::demo) << fault << recovers;
    };
    const auto own = [](const char* name, Source source) -> QTestData& {
        return QTest::addRow("%s", name) << u"board"_s << int(source) << QString() << false;
    };
    const QList<qint64> none;
    const QList<qint64> once{2000};
    const QList<qint64> retried{2000, 4000};
    const QString unreachable = u"The finance service cannot be reached: "_s;
    const QString refusedAnswer = failedAttempts(1, u"bad response"_s);
    const QString unreadable = failedAttempts(3, u"unknown"_s);
    const QString lost = failedAttempts(3, u"connection error"_s);
    const QString answered = u"API:200"_s;

    // Statuses with a body: returned at once, with the service's message.
    demo("board: 404 with body", u"board"_s, u"404"_s)
        << false << 404 << u"The requested resource was not found"_s << refusedAnswer << none;
    own("board: 404 without body", Source::bare404)
        << false << 404 << u"The finance service answered with status 404."_s << refusedAnswer
        << none;
    demo("board: 500", u"board"_s, u"500"_s)
        << false << 500 << u"Internal server error"_s << refusedAnswer << none;
    demo("rate groups: 500", u"rate-groups"_s, u"500"_s)
        << false << 500 << u"Internal server error"_s << refusedAnswer << none;
    demo("board: 503", u"board"_s, u"503"_s)
        << false << 503 << u"The service is temporarily unavailable"_s << refusedAnswer << none;
    demo("pref-lang: 503", u"pref-lang"_s, u"503"_s)
        << false << 503 << u"The service is temporarily unavailable"_s << refusedAnswer << none;
    // Empty answers are answers, not failed attempts.
    demo("board: empty 200", u"board"_s, u"empty"_s)
        << false << 200 << u"Empty response from server"_s << answered << none;
    demo("letter: empty 200", u"letter"_s, u"empty"_s)
        << false << 200 << u"Empty response from server"_s << answered << none;
    demo("board: JSON null", u"board"_s, u"null"_s)
        << false << 200 << u"Empty response from server"_s << answered << none;
    demo("time series: JSON null", u"time-series"_s, u"null"_s)
        << false << 200 << u"Empty response from server"_s << answered << none;
    // Answers that cannot be read, and lost connections: three attempts, 2 s and 4 s apart.
    demo("board: malformed JSON", u"board"_s, u"malformed"_s)
        << false << -1 << u"Unknown error"_s << unreadable << retried;
    demo("board: an object for its array", u"board"_s, u"shape"_s)
        << false << -1 << u"Unknown error"_s << unreadable << retried;
    demo("letter: an array for its object", u"letter"_s, u"shape"_s)
        << false << -1 << u"Unknown error"_s << unreadable << retried;
    own("board: refused", Source::closedPort)
        << false << -1 << unreachable + u"Connection refused"_s << lost << retried;
    demo("pref-lang: connection closed", u"pref-lang"_s, u"close"_s)
        << false << -1 << unreachable + u"Connection closed"_s << lost << retried;
    // Every attempt is a lost connection, never a short answer taken for a whole one.
    own("board: reset in the middle of the body", Source::resetMidBody)
        << false << -1 << unreachable + u"Connection closed"_s << lost << retried;
    own("board: never accepted", Source::neverAccepts)
        << false << -1
        << u"The finance service did not accept the connection within %1 seconds."_s.arg(
               double(shortConnectTimeout.count()) / 1000.0)
        << failedAttempts(3, u"connection timeout"_s) << retried;
    // One failed attempt, then the second one is answered.
    demo("letter: connection closed once", u"letter"_s, u"close"_s, true)
        << true << -1 << QString() << failedAttempts(1, u"connection error"_s) + u' ' + answered
        << once;
    demo("rate groups: malformed JSON once", u"rate-groups"_s, u"malformed"_s, true)
        << true << -1 << QString() << failedAttempts(1, u"unknown"_s) + u' ' + answered << once;
    // A slow answer is waited for.
    demo("pref-lang: slow answer", u"pref-lang"_s, u"delay:1"_s)
        << true << -1 << QString() << answered << none;
    // Redirects: followed on the same origin; to another origin the token stays behind, and
    // that origin refuses the request.
    demo("board: redirect on the same origin", u"board"_s, u"redirect"_s)
        << true << -1 << QString() << answered << none;
    demo("board: redirect to another origin", u"board"_s, u"redirect:other"_s)
        << false << 401 << u"Missing access token"_s << refusedAnswer << none;
    demo("time series: redirect to another origin", u"time-series"_s, u"redirect:other"_s)
        << false << 401 << u"Missing access token"_s << refusedAnswer << none;
    own("board: redirect loop", Source::redirectLoop)
        << false << 302 << u"The finance service redirected more than 5 times."_s << refusedAnswer
        << none;
    own("board: redirect to plain http", Source::redirectToPlainHttp)
        << false << 301
        << u"The finance service redirected from https to plain http, which is refused."_s
        << refusedAnswer << none;
    // The large answers come last: under the address sanitizer, the memory they free is given
    // back in long stretches that would slow the cases after them.
    own("board: 1 MB", Source::board1MB) << true << -1 << QString() << answered << none;
    own("board: 20 MB", Source::board20MB) << true << -1 << QString() << answered << none;
}

void TestFaultMatrix::faultEndsInAResult() {
    QFETCH(QString, endpoint);
    QFETCH(int, source);
    QFETCH(QString, fault);
    QFETCH(bool, recovers);
    QFETCH(bool, succeeds);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QString, log);
    QFETCH(QList<qint64>, pausesMs);

    // The servers a case needs live as long as the case.
    std::unique_ptr<LoopbackServer> server;
    std::unique_ptr<LoopbackServer> plain;
    std::unique_ptr<RawHttpServer> raw;
    std::optional<QSslConfiguration> previousTls;
    const auto restoreTls = qScopeGuard([&] {
        if (previousTls)
            QSslConfiguration::setDefaultConfiguration(*previousTls);
    });
    QUrl origin = m_service->baseUrl();
    milliseconds connectTimeout = std::chrono::seconds(60);
    int boardRows = int(m_demoBoard.size());

    const auto scripted = [&](LoopbackServer::Response response) {
        server = std::make_unique<LoopbackServer>();
        server->setHandler([response](const auto&) { return response; });
        origin = server->origin();
    };
    switch (Source(source)) {
    case Source::demo:
        setDemoFault(endpoint, fault);
        m_clearFaultsInPause = recovers;
        break;
    case Source::closedPort: {
        LoopbackServer closed;
        origin = closed.origin();
        break;
    }
    case Source::bare404:
        scripted({.status = 404, .headers = {}, .body = {}});
        break;
    case Source::board1MB:
    case Source::board20MB: {
        const bool oneMB = Source(source) == Source::board1MB;
        scripted(LoopbackServer::json(
            200, board(oneMB ? oneMegabyte : twentyMegabytes, oneMB, &boardRows)));
        break;
    }
    case Source::resetMidBody: {
        int cutRows = 0;
        const QByteArray body = board(cutAnswerBytes, true, &cutRows);
        raw = std::make_unique<RawHttpServer>(RawHttpServer::resetAfter(
            RawHttpServer::response(200, "Content-Type: application/json\r\n", body)
                .chopped(body.size() / 2),
            100ms));
        origin = raw->origin();
        break;
    }
    case Source::neverAccepts:
        server = std::make_unique<LoopbackServer>(LoopbackServer::Options{.accepts = false});
        origin = server->origin();
        connectTimeout = shortConnectTimeout;
        break;
    case Source::redirectLoop:
        server = std::make_unique<LoopbackServer>();
        server->setHandler([](const LoopbackServer::Request& request) {
            return LoopbackServer::redirect(302, request.target);
        });
        origin = server->origin();
        break;
    case Source::redirectToPlainHttp: {
        // The https service is trusted for this case only.
        previousTls = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = *previousTls;
        trusting.addCaCertificates(QSslCertificate::fromPath(QStringLiteral(ZOLVEK_TEST_DATA_DIR) +
                                                             u"/tls/loopback_cert.pem"_s));
        QSslConfiguration::setDefaultConfiguration(trusting);
        plain = std::make_unique<LoopbackServer>();
        server = std::make_unique<LoopbackServer>(LoopbackServer::Options{.tls = loopbackTls()});
        server->setHandler([target = plain->url(boardPath)](const auto&) {
            return LoopbackServer::redirect(301, target);
        });
        origin = server->origin();
        break;
    }
    }
    if (QTest::currentTestFailed())
        return;

    // The data layer's answer, as its caller receives it.
    const DataLayer layer = dataLayer(origin, connectTimeout);
    const Outcome outcome = call(layer, endpoint);

    if (succeeds) {
        QVERIFY2(!outcome.failure,
                 outcome.failure ? qPrintable(outcome.failure->displayMessage()) : "");
        if (endpoint == u"board"_s)
            QCOMPARE(outcome.boardRows, boardRows);
    } else {
        QVERIFY(outcome.failure);
        QCOMPARE(outcome.failure->displayMessage(), message);
        QCOMPARE(outcome.failure->statusCode(),
                 status >= 0 ? std::optional<qint64>(status) : std::nullopt);
        QVERIFY2(outcome.failure->path().value_or(QString()).endsWith(pathOf(endpoint)),
                 qPrintable(outcome.failure->path().value_or(u"<none>"_s)));
    }
    QCOMPARE(logShape(m_log.entries()), log);
    QCOMPARE(m_pausesMs, pausesMs);
    if (Source(source) == Source::redirectLoop)
        QCOMPARE(server->requests().size(), 6);
    if (Source(source) == Source::redirectToPlainHttp)
        QVERIFY(plain->requests().isEmpty());

    // The board page shows the same failure in its snack bar, for the calls it makes.
    if (succeeds || endpoint == u"pref-lang"_s || endpoint == u"time-series"_s)
        return;
    m_log.clear();
    const auto boardPage = page(layer);
    QVERIFY(!SnackBar::instance().showing());
    if (endpoint == u"board"_s)
        QCoro::waitFor(boardPage->board->fetchCurrencies());
    else if (endpoint == u"rate-groups"_s)
        QCoro::waitFor(boardPage->board->fetchRateGroupsCurrencies());
    else
        QCoro::waitFor(boardPage->board->fetchLetterRandom());
    QVERIFY(SnackBar::instance().showing());
    QCOMPARE(SnackBar::instance().message(), message);
    QCOMPARE(logShape(m_log.entries()), log);
}

void TestFaultMatrix::silentServerIsAwaitedAndCanBeAbandoned_data() {
    QTest::addColumn<int>("waiter");
    QTest::addColumn<QByteArray>("requestLine");
    // The user leaves the page, then the program ends and its data layer with it.
    QTest::addRow("page left, then the data layer ends")
        << int(Waiter::page) << QByteArray("GET /FinanceApi/Home/currencies?rateGroupId=5 ");
    // Whoever holds the data layer lets it go while a request waits.
    QTest::addRow("data layer ends under a waiting board call")
        << int(Waiter::boardCall) << QByteArray("GET /FinanceApi/Home/currencies?rateGroupId=5 ");
    // The rate groups' repository step keeps a cache: it must not be touched once gone.
    QTest::addRow("data layer ends under a waiting rate-groups call")
        << int(Waiter::rateGroupsCall)
        << QByteArray("GET /FinanceApi/Home/currencies/fv3?rateGroupId=5 ");
}

void TestFaultMatrix::silentServerIsAwaitedAndCanBeAbandoned() {
    QFETCH(int, waiter);
    QFETCH(QByteArray, requestLine);
    RawHttpServer silent(RawHttpServer::silent());
    QVERIFY(silent.isListening());
    auto layer = std::make_unique<DataLayer>(dataLayer(silent.origin()));
    auto boardPage = Waiter(waiter) == Waiter::page ? page(*layer) : nullptr;

    std::optional<QCoro::Task<>> pageLoading;
    std::optional<QCoro::Task<ApiResult<QList<CurrenciesBoardResponse>>>> boardCall;
    std::optional<QCoro::Task<ApiResult<RateGroups>>> rateGroupsCall;
    switch (Waiter(waiter)) {
    case Waiter::page:
        pageLoading.emplace(boardPage->board->fetchCurrencies());
        break;
    case Waiter::boardCall:
        boardCall.emplace(layer->board->call());
        break;
    case Waiter::rateGroupsCall:
        rateGroupsCall.emplace(layer->rateGroups->call());
        break;
    }
    const auto isReady = [&] {
        return pageLoading ? pageLoading->isReady()
               : boardCall ? boardCall->isReady()
                           : rateGroupsCall->isReady();
    };

    // Well past any time-out a client might apply to a slow answer.
    QTest::qWait(3000);
    QVERIFY(!isReady());
    QCOMPARE(silent.connectionCount(), 1);
    QCOMPARE(silent.openConnections(), 1);
    QVERIFY2(silent.received().first().startsWith(requestLine),
             silent.received().first().constData());
    QCOMPARE(logShape(m_log.entries()), QString());
    if (boardPage) {
        QVERIFY(boardPage->board->isLoading());
        QVERIFY(!SnackBar::instance().showing());
        boardPage.reset();
        // The request outlives the page: the data layer still holds it.
        QTest::qWait(50);
        QVERIFY(!isReady());
        QCOMPARE(silent.openConnections(), 1);
    }

    layer.reset();
    // The abandoned request ends as cancelled, so that nothing waits for it any more.
    QVERIFY(isReady());
    if (boardCall)
        QCOMPARE(failureMessage(waitForTask(std::move(*boardCall))),
                 u"The request was cancelled."_s);
    if (rateGroupsCall)
        QCOMPARE(failureMessage(waitForTask(std::move(*rateGroupsCall))),
                 u"The request was cancelled."_s);
    QCOMPARE(logShape(m_log.entries()), failedAttempts(1, u"cancel"_s));
    QVERIFY(!SnackBar::instance().showing());
    // Its connection is given up, not left open on the server.
    QTRY_COMPARE(silent.openConnections(), 0);
    pageLoading.reset();
    boardCall.reset();
    rateGroupsCall.reset();
#ifdef ZOLVEK_HAS_LSAN
    // Nothing of the abandoned request is left unreachable.
    QCOMPARE(__lsan_do_recoverable_leak_check(), 0);
#endif
}

QTEST_GUILESS_MAIN(TestFaultMatrix)
#include "tst_fault_matrix.moc"
