/*
 * Drives the finance use cases from the service registry down to the HTTP requests they send. Each
 * test waits for the coroutine returned by a use case with QCoro::waitFor, checks the parsed
 * result, and in most tests also the request target the LoopbackServer recorded. init() builds a
 * new server and a new registry for every test, so request counts, cached answers and lazily
 * created objects never carry over. The server must come first, because the settings handed to
 * configureDependencies() need its origin.
 */
#include "core/network/api_service.h"
#include "core/network/http_client.h"
#include "core/service_registry/configure_dependencies.h"
#include "core/settings/service_settings.h"
#include "data/data_source/finance_api_remote_data_source.h"
#include "domain/repository/finance_api_repository.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "platform/service_locator.h"

#include "support/api_result_helpers.h"
#include "support/loopback_server.h"
#include "support/test_log.h"

#include <QCoro/QCoroTask>
#include <QLoggingCategory>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The adjacent literals join into one JSON object. The fv3 answer puts it in a one-element array
// under "EUR_IST", and rateGroupUseCase() reads its price back as 70000.
const QByteArray currency = R"({"title":"Euro","symbol":"EUR_IST","price":70000,"current":1,)"
                            R"("buyPrice":1,"sellPrice":1,"isRegister":true,"cashGroupId":2,)"
                            R"("subCash":false,"exFee":0})";

// Answers each endpoint of the finance service with a small fixed body.
LoopbackServer::Response financeService(const LoopbackServer::Request& request) {
    // The path is compared without the query: "/FinanceApi/Home/currencies?rateGroupId=5" still
    // matches here. A wrong query would therefore get a normal answer, which is why the tests
    // check the full target separately.
    if (request.path == "/FinanceApi/Home/currencies")
        return LoopbackServer::json(200, R"([{"symbol":"EUR","isRegister":true,"price":70000}])");
    if (request.path == "/FinanceApi/Home/currencies/fv3")
        return LoopbackServer::json(200, "{\"EUR_IST\":[" + currency + "]}");
    if (request.path == "/FinanceApi/pref-lang")
        return LoopbackServer::json(200, R"({"Lang":"fa","Currency":"TMN"})");
    if (request.path == "/LetterSystem/random")
        return LoopbackServer::json(200,
                                    "{\"id\":1,\"name\":\"News\",\"link\":\"https://zolvek.app\"}");
    // Here "open" is a string with a decimal comma while the other prices are plain numbers, so
    // both forms pass through the parser.
    if (request.path == "/FinanceApi/time-series")
        return LoopbackServer::json(
            200, R"({"meta":{"symbol":"EUR/USD"},"values":[{"datetime":"2025-07-03 14:00:00",)"
                 R"("open":"1,1","high":1.2,"low":1,"close":1.15}],"status":"ok"})");
    // A request to any other path ends in a 404, so a mistyped endpoint shows up as a failed call.
    return LoopbackServer::text(404, "unknown endpoint");
}

} // namespace

class TestUseCases : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the log outlives the server and the registry.
    std::unique_ptr<TestLog> m_log;
    std::unique_ptr<LoopbackServer> m_server;
    std::unique_ptr<ServiceLocator> m_registry;

    // Needs at least one recorded request. It reflects the latest one only, so tests read it
    // straight after the call they check.
    [[nodiscard]] QByteArray lastTarget() const { return m_server->requests().last().target; }

private Q_SLOTS:
    // Runs once before all tests. The log stays in place for the whole run, and the rule silences
    // only the debug level of this one category.
    void initTestCase() {
        m_log = std::make_unique<TestLog>();
        QLoggingCategory::setFilterRules(u"zolvek.network.debug=false"_s);
    }

    // Qt Test runs this before every test function and before every data row. When the check at
    // the end fails, the test function itself is not run.
    void init() {
        m_server = std::make_unique<LoopbackServer>();
        m_server->setHandler(financeService);
        ServiceSettings settings;
        settings.baseUrl = m_server->origin();
        settings.token = u"token-of-the-test"_s;
        m_registry = std::make_unique<ServiceLocator>();
        QString problem;
        QVERIFY2(configureDependencies(*m_registry, settings, &problem), qPrintable(problem));
    }

    // The registry goes first, so the HTTP client and everything built on it are gone before the
    // server they talk to.
    void cleanup() {
        m_registry.reset();
        m_server.reset();
    }

    void dataLayerIsBuiltAtFirstLookupInOrderAndShared() {
        // Configuring the registry in init() must only register the types; nothing may exist until
        // somebody asks for it.
        QVERIFY(!m_registry->isCreated<HttpClient>());
        QVERIFY(!m_registry->isCreated<FinanceApiRepository>());
        QVERIFY(!m_registry->isCreated<FetchPrefLangUseCase>());

        // One lookup pulls in the whole chain below this use case, from the repository down to the
        // HTTP client, while a sibling use case stays uncreated.
        const auto prefLang = m_registry->get<FetchPrefLangUseCase>();
        QVERIFY(m_registry->isCreated<HttpClient>());
        QVERIFY(m_registry->isCreated<ApiService>());
        QVERIFY(m_registry->isCreated<FinanceApiRemoteDataSource>());
        QVERIFY(m_registry->isCreated<FinanceApiRepository>());
        QVERIFY(!m_registry->isCreated<FetchCurrenciesBoardUseCase>());
        // Comparing the raw pointers proves that a second lookup returns the same object, not an
        // equal one.
        QCOMPARE(m_registry->get<FetchPrefLangUseCase>().get(), prefLang.get());

        // One repository for everybody, so one rate-group cache.
        const auto repository = m_registry->get<FinanceApiRepository>();
        QCOMPARE(m_registry->get<FinanceApiRepository>().get(), repository.get());
        // Fills the cache for group 5 directly on the repository. The use case below asks for the
        // same group, so it must be served without a second request; with a repository of its own
        // the count would be 2.
        QVERIFY(successOf(QCoro::waitFor(repository->fetchGroupIdCurrencies(u"5"_s))));
        const auto groups =
            successOf(QCoro::waitFor(m_registry->get<FetchGroupIdCurrenciesUseCase>()->call()));
        QVERIFY(groups);
        QCOMPARE(m_server->requests().size(), 1);
    }

    void boardUseCase() {
        const auto rows =
            successOf(QCoro::waitFor(m_registry->get<FetchCurrenciesBoardUseCase>()->call()));
        // Stops the test before rows is dereferenced when the call failed.
        QVERIFY(rows);
        QCOMPARE(rows->size(), 1);
        QCOMPARE(rows->first().symbol(), u"EUR"_s);
        // The test passes no group, so rateGroupId=5 has to be filled in below the use case.
        QCOMPARE(lastTarget(), QByteArray("/FinanceApi/Home/currencies?rateGroupId=5"));
        // The token set in init() has to arrive as a bearer header.
        QCOMPARE(m_server->requests().last().header("Authorization"),
                 QByteArray("Bearer token-of-the-test"));
    }

    void rateGroupUseCase() {
        const auto groups =
            successOf(QCoro::waitFor(m_registry->get<FetchGroupIdCurrenciesUseCase>()->call()));
        QVERIFY(groups);
        // The key gives the list for that symbol, and its first entry is the object held in
        // currency.
        QCOMPARE(groups->find(u"EUR_IST")->first().price().toDouble(), 70000.0);
        QCOMPARE(lastTarget(), QByteArray("/FinanceApi/Home/currencies/fv3?rateGroupId=5"));
    }

    void letterAndLanguageUseCasesSendNoQuery() {
        const auto letter =
            successOf(QCoro::waitFor(m_registry->get<FetchLetterUseCase>()->call()));
        QVERIFY(letter);
        QCOMPARE(letter->name(), u"News"_s);
        QCOMPARE(lastTarget(), QByteArray("/LetterSystem/random"));
        QVERIFY(!m_server->requests().last().hasQuery);

        const auto language =
            successOf(QCoro::waitFor(m_registry->get<FetchPrefLangUseCase>()->call()));
        QVERIFY(language);
        QCOMPARE(language->lang(), u"fa"_s);
        QCOMPARE(language->currency(), u"TMN"_s);
        QCOMPARE(lastTarget(), QByteArray("/FinanceApi/pref-lang"));
        QVERIFY(!m_server->requests().last().hasQuery);
    }

    // The first row shows that the slash in EUR/USD is sent as %2F. The second shows that a
    // default request still sends its three keys, bare and without an equals sign.
    void timeSeriesUseCase_data() {
        QTest::addColumn<TimeSeriesRequest>("request");
        QTest::addColumn<QByteArray>("target");
        QTest::addRow("board's query for EUR")
            << TimeSeriesRequest({.symbol = u"EUR/USD"_s, .interval = u"1h"_s, .range = u"25"_s})
            << QByteArray("/FinanceApi/time-series?symbol=EUR%2FUSD&interval=1h&range=25");
        QTest::addRow("fresh request")
            << TimeSeriesRequest() << QByteArray("/FinanceApi/time-series?symbol&interval&range");
    }
    // Runs once per row, each with its own server and registry, so the last target belongs to that
    // row.
    void timeSeriesUseCase() {
        QFETCH(TimeSeriesRequest, request);
        QFETCH(QByteArray, target);
        const auto series =
            successOf(QCoro::waitFor(m_registry->get<FetchTimeSeriesUseCase>()->call(request)));
        QVERIFY(series);
        // The served "1,1" has to be read as 1.1, not cut off at the comma.
        QCOMPARE(series->values()->first().open(), 1.1);
        QCOMPARE(lastTarget(), target);
    }

    void failuresArriveAsResults() {
        // Replaces the handler for this test only, since init() makes a new server for the next
        // one.
        m_server->setHandler([](const auto&) {
            return LoopbackServer::json(404,
                                        R"({"error":"Not Found","message":"No letter today"})");
        });
        const auto result = QCoro::waitFor(m_registry->get<FetchLetterUseCase>()->call());
        // The text comes from the "message" field of the body, not from "error" or the status
        // code.
        QCOMPARE(failureMessage(result), u"No letter today"_s);
    }

    void missingBaseUrlSaysWhatToConfigure() {
        ServiceSettings settings;
        settings.baseUrlProblem = u"The finance service address is not configured."_s;
        // A separate registry is used because m_registry already has a working base address.
        ServiceLocator registry;
        // Configuring succeeds even without an address. The problem is only reported as the result
        // of a call, with the text taken from the settings.
        QVERIFY(configureDependencies(registry, settings));
        const auto result = QCoro::waitFor(registry.get<FetchCurrenciesBoardUseCase>()->call());
        QCOMPARE(failureMessage(result), u"The finance service address is not configured."_s);
    }
};

// Provides an application without a GUI, whose event loop the waits need. The moc include has to
// follow because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestUseCases)
#include "tst_use_cases.moc"
