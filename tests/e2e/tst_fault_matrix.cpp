// Every way the finance service can fail, against the data layer as Zolvek builds it: the
// demo service's fault switches where they give the case, a server of the test's own where
// they cannot. Each case checks the result the board receives, the log the request executor
// writes, the text of the board page's snack bar, and that the event loop stayed responsive.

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

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSettings>
#include <QSslCertificate>
#include <QSslKey>
#include <QTest>
#include <QTimer>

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
constexpr milliseconds probeInterval{5};
constexpr qint64 maxLoopBlockMs = 50;
constexpr qint64 maxLoopGapMs = 250;
// Answers up to this size are held to the bound, in every build.
constexpr qsizetype boundedAnswerBytes = 1'000'000;
// A body cut in the middle needs only to be long enough to arrive in several pieces.
constexpr qsizetype cutAnswerBytes = 64 * 1024;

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

// Ticks of a short timer show how long the event loop was kept from running. The longest
// busy stretch (time the thread spent working between two ticks) is what blocks the loop; the
// longest gap (time between two ticks, less waiting for a processor) also shows waits that are
// no work, such as a synchronous wait on the network, but on a shared virtual machine it also
// holds time the machine took away, so it gets a looser bound.
class LoopProbe {
public:
    struct Result {
        qint64 longestBusyMs = 0;
        qint64 longestGapMs = 0;
    };

    LoopProbe() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(probeInterval);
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

// Whether the loop stayed responsive, with the figures when it did not.
bool stayedResponsive(const LoopProbe::Result& result, QString* why) {
    *why = u"the event loop was busy for %1 ms at a stretch; the longest gap was %2 ms"_s
               .arg(result.longestBusyMs)
               .arg(result.longestGapMs);
    return result.longestBusyMs <= maxLoopBlockMs && result.longestGapMs <= maxLoopGapMs;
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

// Where a case's answers come from.
enum class Source {
    closedPort,
    demo404,
    bare404,
    demo500,
    demo503,
    demoEmpty,
    demoNull,
    demoMalformed,
    demoShape,
    board1MB,
    board20MB,
    resetMidBody,
    neverAccepts,
    redirectLoop,
    redirectToPlainHttp,
    demoRedirectOtherOrigin,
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
    };
    // The page's surroundings the board controller needs.
    struct Page {
        std::unique_ptr<AppLocale> locale = std::make_unique<AppLocale>();
        std::unique_ptr<ZolvekAppController> app;
        std::unique_ptr<ControllerRegistry> controllers = std::make_unique<ControllerRegistry>();
        std::unique_ptr<Navigator> navigator = std::make_unique<Navigator>(*controllers);
        std::unique_ptr<CurrencyBoardPageController> board;
    };

    [[nodiscard]] DataLayer dataLayer(const QUrl& origin,
                                      milliseconds connectTimeout = std::chrono::seconds(60));
    [[nodiscard]] std::unique_ptr<Page> page(const DataLayer& layer);
    void setDemoFault(const QString& fault);
    // A board of the service's rows, repeated: the largest up to bytes, or the smallest from.
    [[nodiscard]] QByteArray board(qsizetype bytes, bool atMost, int* rows) const;

    TestLog m_log;
    QTemporaryDir m_dir;
    std::unique_ptr<DemoServiceProcess> m_service;
    QNetworkAccessManager m_network;
    HttpExchange m_http{&m_network};
    QJsonArray m_demoBoard;
    QList<qint64> m_pausesMs;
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
    // Pauses between attempts are recorded, not waited for.
    auto apiService = std::make_shared<ApiService>(client, [this](milliseconds pause) {
        m_pausesMs.append(pause.count());
        return []() -> QCoro::Task<> { co_return; }();
    });
    auto repository = std::make_shared<FinanceApiRepositoryImpl>(
        std::make_shared<FinanceApiRemoteDataSourceImpl>(apiService));
    return DataLayer{
        .client = client,
        .board = std::make_shared<FetchCurrenciesBoardUseCase>(repository),
        .rateGroups = std::make_shared<FetchGroupIdCurrenciesUseCase>(repository),
        .letter = std::make_shared<FetchLetterUseCase>(repository),
        .prefLang = std::make_shared<FetchPrefLangUseCase>(repository),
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

void TestFaultMatrix::setDemoFault(const QString& fault) {
    const QJsonObject body{{u"endpoint"_s, u"board"_s}, {u"fault"_s, fault}};
    QCOMPARE(
        m_http.send("POST", m_service->url(u"/_control/faults"_s), QJsonDocument(body).toJson())
            .status,
        200);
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
    QTest::addColumn<int>("source");
    // Rows of a board that arrives, or -1.
    QTest::addColumn<int>("rows");
    // The failure's status, or -1 when it has none.
    QTest::addColumn<int>("status");
    // The failure's message: what the board page's snack bar shows.
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QList<qint64>>("pausesMs");

    const auto row = [](const char* name, Source source) -> QTestData& {
        return QTest::addRow("%s", name) << int(source);
    };
    const QList<qint64> none;
    const QList<qint64> retried{2000, 4000};
    const QString unreachable = u"The finance service cannot be reached: "_s;
    const QString refusedAnswer = failedAttempts(1, u"bad response"_s);
    const QString unreadable = failedAttempts(3, u"unknown"_s);
    const QString lost = failedAttempts(3, u"connection error"_s);

    row("refused", Source::closedPort)
        << -1 << -1 << unreachable + u"Connection refused"_s << lost << retried;
    row("404 with body", Source::demo404)
        << -1 << 404 << u"The requested resource was not found"_s << refusedAnswer << none;
    row("404 without body", Source::bare404)
        << -1 << 404 << u"The finance service answered with status 404."_s << refusedAnswer << none;
    row("500", Source::demo500) << -1 << 500 << u"Internal server error"_s << refusedAnswer << none;
    row("503", Source::demo503) << -1 << 503 << u"The service is temporarily unavailable"_s
                                << refusedAnswer << none;
    row("empty 200", Source::demoEmpty)
        << -1 << 200 << u"Empty response from server"_s << u"API:200"_s << none;
    row("JSON null", Source::demoNull)
        << -1 << 200 << u"Empty response from server"_s << u"API:200"_s << none;
    row("malformed JSON", Source::demoMalformed)
        << -1 << -1 << u"Unknown error"_s << unreadable << retried;
    row("wrong shape", Source::demoShape)
        << -1 << -1 << u"Unknown error"_s << unreadable << retried;
    // Every attempt is a lost connection, never a short answer taken for a whole one.
    row("reset in the middle of the body", Source::resetMidBody)
        << -1 << -1 << unreachable + u"Connection closed"_s << lost << retried;
    row("never accepted", Source::neverAccepts)
        << -1 << -1
        << u"The finance service did not accept the connection within %1 seconds."_s.arg(
               double(shortConnectTimeout.count()) / 1000.0)
        << failedAttempts(3, u"connection timeout"_s) << retried;
    row("redirect loop", Source::redirectLoop)
        << -1 << 302 << u"The finance service redirected more than 5 times."_s << refusedAnswer
        << none;
    row("redirect to plain http", Source::redirectToPlainHttp)
        << -1 << 301
        << u"The finance service redirected from https to plain http, which is refused."_s
        << refusedAnswer << none;
    // The other origin gets no token and refuses.
    row("redirect to another origin", Source::demoRedirectOtherOrigin)
        << -1 << 401 << u"Missing access token"_s << refusedAnswer << none;
    // The large answers come last: under the address sanitizer, the memory they free is given
    // back in long stretches that would show in the probes of the cases after them.
    row("1 MB board", Source::board1MB) << 0 << -1 << QString() << u"API:200"_s << none;
    row("20 MB board", Source::board20MB) << 0 << -1 << QString() << u"API:200"_s << none;
}

void TestFaultMatrix::faultEndsInAResult() {
    QFETCH(int, source);
    QFETCH(int, rows);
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
    qint64 bodyBytes = 0;
    int boardRows = 0;

    const auto scripted = [&](LoopbackServer::Response response) {
        server = std::make_unique<LoopbackServer>();
        server->setHandler([response](const auto&) { return response; });
        origin = server->origin();
    };
    switch (Source(source)) {
    case Source::closedPort: {
        LoopbackServer closed;
        origin = closed.origin();
        break;
    }
    case Source::demo404:
        setDemoFault(u"404"_s);
        break;
    case Source::bare404:
        scripted({.status = 404, .headers = {}, .body = {}});
        break;
    case Source::demo500:
        setDemoFault(u"500"_s);
        break;
    case Source::demo503:
        setDemoFault(u"503"_s);
        break;
    case Source::demoEmpty:
        setDemoFault(u"empty"_s);
        break;
    case Source::demoNull:
        setDemoFault(u"null"_s);
        break;
    case Source::demoMalformed:
        setDemoFault(u"malformed"_s);
        break;
    case Source::demoShape:
        setDemoFault(u"shape"_s);
        break;
    case Source::board1MB:
    case Source::board20MB: {
        const bool oneMB = Source(source) == Source::board1MB;
        const QByteArray body = board(oneMB ? boundedAnswerBytes : 20'000'000, oneMB, &boardRows);
        bodyBytes = body.size();
        scripted(LoopbackServer::json(200, body));
        break;
    }
    case Source::resetMidBody: {
        const QByteArray body = board(cutAnswerBytes, true, &boardRows);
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
    case Source::demoRedirectOtherOrigin:
        setDemoFault(u"redirect:other"_s);
        break;
    }
    if (QTest::currentTestFailed())
        return;

    // The data layer's answer, as the board page receives it.
    const DataLayer layer = dataLayer(origin, connectTimeout);
    LoopProbe probe;
    const auto result = waitForTask(layer.board->call());
    const LoopProbe::Result loop = probe.stop();

    if (rows >= 0) {
        const auto board = successOf(result);
        QVERIFY2(board, qPrintable(failureMessage(result)));
        QCOMPARE(board->size(), boardRows);
    } else {
        const auto failure = failureOf(result);
        QVERIFY(failure);
        QCOMPARE(failure->displayMessage(), message);
        QCOMPARE(failure->statusCode(), status >= 0 ? std::optional<qint64>(status) : std::nullopt);
        QVERIFY2(failure->path().value_or(QString()).endsWith(QLatin1StringView(boardPath)),
                 qPrintable(failure->path().value_or(u"<none>"_s)));
    }
    QCOMPARE(logShape(m_log.entries()), log);
    QCOMPARE(m_pausesMs, pausesMs);
    if (bodyBytes <= boundedAnswerBytes) {
        QString why;
        QVERIFY2(stayedResponsive(loop, &why), qPrintable(why));
    } else {
        qInfo("%lld bytes kept the event loop busy for up to %lld ms (longest gap %lld ms)",
              bodyBytes, loop.longestBusyMs, loop.longestGapMs);
    }
    if (Source(source) == Source::redirectLoop)
        QCOMPARE(server->requests().size(), 6);
    if (Source(source) == Source::redirectToPlainHttp)
        QVERIFY(plain->requests().isEmpty());
    if (rows >= 0)
        return;

    // The board page shows the same failure in its snack bar.
    m_log.clear();
    const auto boardPage = page(layer);
    QVERIFY(!SnackBar::instance().showing());
    QCoro::waitFor(boardPage->board->fetchCurrencies());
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

    LoopProbe probe;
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
    const LoopProbe::Result loop = probe.stop();
    QVERIFY(!isReady());
    QCOMPARE(silent.connectionCount(), 1);
    QCOMPARE(silent.openConnections(), 1);
    QVERIFY2(silent.received().first().startsWith(requestLine),
             silent.received().first().constData());
    QString why;
    QVERIFY2(stayedResponsive(loop, &why), qPrintable(why));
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
