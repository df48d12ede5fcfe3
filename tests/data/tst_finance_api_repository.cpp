/*
 * Runs the finance repository against a loopback HTTP server, so an answer passes through the
 * client, its interceptors, the API service, the remote data source and the JSON readers before a
 * test looks at it. A test queues answers in the order its calls will take them, builds a Stack on
 * the server's origin and waits for the coroutines with QCoro::waitFor. The cache tests also move
 * the Stack's clock by hand and count the requests that reached the server, which shows whether a
 * price came from memory or from the network.
 */
#include "core/network/api_service.h"
#include "core/network/http_client.h"
#include "core/network/interceptor/auth_interceptor.h"
#include "core/network/interceptor/error_interceptor.h"
#include "data/data_source/finance_api_remote_data_source_impl.h"
#include "data/repository/finance_api_repository_impl.h"

#include "support/api_result_helpers.h"
#include "support/loopback_server.h"
#include "support/test_log.h"

#include <QCoro/QCoroTask>
#include <QLoggingCategory>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Symbol and price are the parts that vary, so a price of 1 or 2 tells which queued answer a
// result came from. The symbol goes into the JSON unescaped and must hold no quote or backslash.
QByteArray currency(const QByteArray& symbol, int price) {
    return "{\"title\":\"t\",\"symbol\":\"" + symbol + "\",\"price\":" + QByteArray::number(price) +
           R"(,"current":1,"buyPrice":1,"sellPrice":1,"isRegister":false,"cashGroupId":1,)"
           R"("subCash":false,"exFee":0})";
}

// The whole data path on a loopback server, with a clock the test moves and pauses not waited.
struct Stack {
    // The repository's clock is a lambda holding this Stack's address. A copied or moved Stack
    // would leave the repository reading the old object's time, so build it in place and keep it
    // there.
    explicit Stack(const QUrl& origin) {
        auto client = std::make_shared<HttpClient>(HttpClient::Options{.baseUrl = origin});
        client->addInterceptor(std::make_shared<AuthInterceptor>(u"t"_s));
        client->addInterceptor(std::make_shared<ErrorInterceptor>());
        // The pause function finishes at once, so a pause the service asks for costs the test no
        // time.
        auto service = std::make_shared<ApiService>(
            client, [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; });
        repository = std::make_shared<FinanceApiRepositoryImpl>(
            std::make_shared<FinanceApiRemoteDataSourceImpl>(service), [this] { return now; });
    }

    // Blocks on the event loop until the call ends and hands back the whole result, so a test can
    // look at either the success or the failure.
    ApiResult<RateGroups> rateGroups() {
        return QCoro::waitFor(repository->fetchGroupIdCurrencies(u"5"_s));
    }

    // Read anew whenever the repository asks for the time, so assigning to it between two calls
    // ages the cache. It stands before the repository because members are destroyed in reverse
    // order: the clock outlives its reader.
    QDateTime now = QDateTime(QDate(2025, 7, 3), QTime(12, 0));
    std::shared_ptr<FinanceApiRepositoryImpl> repository;
};

// The price of the first currency of the first group, to tell answers apart.
int firstPrice(const std::optional<RateGroups>& groups) {
    // -1 stands for no answer, no groups or an empty first group; the prices used here are
    // positive, so it cannot pass for one of them. The optional is tested first because the other
    // checks dereference it.
    if (!groups || groups->isEmpty() || groups->begin()->second.isEmpty())
        return -1;
    return int(groups->begin()->second.first().price().toDouble());
}

} // namespace

class TestFinanceApiRepository : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestLog> m_log;

private Q_SLOTS:
    void initTestCase() {
        m_log = std::make_unique<TestLog>();
        // Silences the debug level of this one category; its warnings and errors still come
        // through.
        QLoggingCategory::setFilterRules(u"zolvek.network.debug=false"_s);
    }

    // The first row carries order 2 and the second 1, so sorting by that field would swap them and
    // fail the test.
    void boardRowsInTheOrderOfTheAnswer() {
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(
            200, R"([{"symbol":"EUR","order":2},{"symbol":"USD","Order":1,"cashs":[]}])"));
        server.enqueue(LoopbackServer::json(200, "[]"));
        Stack stack(server.origin());
        const auto rows = successOf(QCoro::waitFor(stack.repository->fetchCurrenciesBoard(u"5"_s)));
        QVERIFY(rows);
        QCOMPARE(rows->size(), 2);
        QCOMPARE(rows->at(0).symbol(), u"EUR"_s);
        QCOMPARE(rows->at(1).symbol(), u"USD"_s);
        // Board rows come from a list and are not converted: "Order" is not "order".
        QVERIFY(!rows->at(1).order());
        QVERIFY(rows->at(1).cashs()->isEmpty());

        // An empty list is a success with no rows, not a failure.
        const auto empty =
            successOf(QCoro::waitFor(stack.repository->fetchCurrenciesBoard(u"5"_s)));
        QVERIFY(empty);
        QVERIFY(empty->isEmpty());
    }

    // Both answers are valid JSON with status 200 but do not fit the record. Rows count from 0: in
    // the first case the sound record "A" is row 0, so the message names row 1.
    void unreadableAnswersAreFailuresNamingTheRecord_data() {
        QTest::addColumn<QByteArray>("board");
        QTest::addColumn<QString>("message");
        QTest::addRow("price as text")
            << QByteArray(R"([{"symbol":"A"},{"price":"12"}])")
            << u"The finance service's answer could not be read: board row 1: "
               "CurrenciesBoardResponse \"price\": expected a number, got a text"_s;
        QTest::addRow("row that is no object")
            << QByteArray(R"([7])")
            << u"The finance service's answer could not be read: board row 0 is a number, not "
               "an object"_s;
    }
    void unreadableAnswersAreFailuresNamingTheRecord() {
        QFETCH(QByteArray, board);
        QFETCH(QString, message);
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(200, board));
        Stack stack(server.origin());
        const auto result = QCoro::waitFor(stack.repository->fetchCurrenciesBoard(u"5"_s));
        QCOMPARE(failureMessage(result), message);
        // One request: an answer that cannot be read is not asked for again.
        QCOMPARE(server.requests().size(), 1);
    }

    // The four answers are taken in the order of the calls below: language, letter, a good series,
    // a broken one. Keys such as "LANG", "Id" and "Meta" still reach their fields here, unlike in
    // board rows. Prices may be numbers or texts, with a comma or a point: "1,5" reads as 1.5 and
    // "1.75" as 1.75.
    void otherRecordsThroughTheirReaders() {
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(200, R"({"LANG":"de","currency":"EUR"})"));
        server.enqueue(LoopbackServer::json(200, R"({"Id":3,"Name":"Hello","IsActive":true})"));
        server.enqueue(LoopbackServer::json(
            200, R"({"Meta":{"Currency_Base":"Euro"},"Values":[{"Datetime":"2025-07-03 14:00:00",)"
                 R"("Open":"1,5","High":2,"Low":1,"Close":"1.75"}],"Status":"ok"})"));
        // A candle with nothing but its time; the message must give the path down to it,
        // "values"[0], and the missing field.
        server.enqueue(LoopbackServer::json(200, R"({"values":[{"datetime":"2025-07-03"}]})"));
        Stack stack(server.origin());

        const auto language = successOf(QCoro::waitFor(stack.repository->fetchPrefLang()));
        QCOMPARE(language->lang(), u"de"_s);
        const auto letter = successOf(QCoro::waitFor(stack.repository->fetchLetterRandom()));
        QCOMPARE(letter->id(), 3);
        QCOMPARE(letter->name(), u"Hello"_s);
        QCOMPARE(letter->isActive(), true);
        const auto series =
            successOf(QCoro::waitFor(stack.repository->fetchTimeSeries(TimeSeriesRequest())));
        QCOMPARE(series->meta()->currencyBase(), u"Euro"_s);
        QCOMPARE(series->values()->first().open(), 1.5);
        QCOMPARE(series->values()->first().close(), 1.75);
        QCOMPARE(series->status(), u"ok"_s);
        const auto broken = QCoro::waitFor(stack.repository->fetchTimeSeries(TimeSeriesRequest()));
        QCOMPARE(
            failureMessage(broken),
            u"The finance service's answer could not be read: TimeSeriesResponse \"values\"[0]: "
            "TimeSeriesValues \"open\": required but missing"_s);
    }

    // The keys are deliberately out of alphabetical order: a sorted map would give AED, EUR_IST,
    // USD_IST. AED has no currencies and must still appear as a group.
    void rateGroupsKeepTheirOrderAndEmptyGroups() {
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(
            200, "{\"USD_IST\":[" + currency("USD", 60000) + "],\"AED\":[],\"EUR_IST\":[" +
                     currency("EUR", 70000) + "," + currency("EUR2", 1) + "]}"));
        Stack stack(server.origin());
        const auto groups = successOf(stack.rateGroups());
        QVERIFY(groups);
        QCOMPARE(groups->keys(), (QStringList{u"USD_IST"_s, u"AED"_s, u"EUR_IST"_s}));
        QVERIFY(groups->find(u"AED")->isEmpty());
        QCOMPARE(groups->find(u"EUR_IST")->size(), 2);
        QCOMPARE(groups->find(u"EUR_IST")->at(1).symbol(), u"EUR2"_s);
        // The group keys themselves compare exactly, as in the answer.
        QVERIFY(!groups->contains(u"eur_ist"));
    }

    // The limit itself counts as expired: at 299,999 ms the cache still answers, at 300,000 ms the
    // server is asked.
    void cacheAnswersForFiveMinutes_data() {
        QTest::addColumn<qint64>("ageMs");
        QTest::addColumn<bool>("asksAgain");
        QTest::addRow("at once") << qint64(0) << false;
        QTest::addRow("4 min 59 s") << qint64(299'000) << false;
        QTest::addRow("just under 5 min") << qint64(299'999) << false;
        QTest::addRow("exactly 5 min") << qint64(300'000) << true;
        QTest::addRow("an hour") << qint64(3'600'000) << true;
    }
    // The first call fills the cache with price 1, then the clock moves by ageMs. At 300,000 ms
    // the second call takes the second answer, giving price 2 and two requests; at 299,999 ms it
    // gives price 1 and the count stays at one. The clock then stands still, so the closing calls
    // must add no request.
    void cacheAnswersForFiveMinutes() {
        QFETCH(qint64, ageMs);
        QFETCH(bool, asksAgain);
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(200, "{\"USD\":[" + currency("USD", 1) + "]}"));
        server.enqueue(LoopbackServer::json(200, "{\"USD\":[" + currency("USD", 2) + "]}"));
        Stack stack(server.origin());
        QCOMPARE(firstPrice(successOf(stack.rateGroups())), 1);
        stack.now = stack.now.addMSecs(ageMs);
        QCOMPARE(firstPrice(successOf(stack.rateGroups())), asksAgain ? 2 : 1);
        QCOMPARE(server.requests().size(), asksAgain ? 2 : 1);
        // Handing out the cache leaves it whole for the calls after.
        QCOMPARE(firstPrice(successOf(stack.rateGroups())), asksAgain ? 2 : 1);
        QCOMPARE(firstPrice(successOf(stack.rateGroups())), asksAgain ? 2 : 1);
        QCOMPARE(server.requests().size(), asksAgain ? 2 : 1);
        QCOMPARE(server.requests().last().target,
                 QByteArray("/FinanceApi/Home/currencies/fv3?rateGroupId=5"));
    }

    void failureFallsBackToACacheOfAnyAge() {
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(200, "{\"USD\":[" + currency("USD", 1) + "]}"));
        // Takes over once the queued answer is used up, so the calls after the first meet a 500.
        server.setHandler(
            [](const auto&) { return LoopbackServer::json(500, R"({"message":"down"})"); });
        Stack stack(server.origin());
        QCOMPARE(firstPrice(successOf(stack.rateGroups())), 1);
        stack.now = stack.now.addDays(3);
        QCOMPARE(firstPrice(successOf(stack.rateGroups())), 1);
        // The second request proves that the server was asked and failed, and that price 1 is the
        // fallback rather than a cache still taken as fresh.
        QCOMPARE(server.requests().size(), 2);
        // The failure left the time alone, so the next call asks again.
        QCOMPARE(firstPrice(successOf(stack.rateGroups())), 1);
        QCOMPARE(server.requests().size(), 3);
    }

    // With nothing cached to fall back on, the caller gets the server's own message, taken from
    // inside the "error" object.
    void failureWithoutCacheIsTheFailure() {
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(404, R"({"error":{"message":"no group"}})"));
        Stack stack(server.origin());
        QCOMPARE(failureMessage(stack.rateGroups()), u"no group"_s);
    }

    void unreadableRateGroupsAreNotCached() {
        LoopbackServer server;
        server.enqueue(LoopbackServer::json(200, "{\"USD\":[" + currency("USD", 1) + "]}"));
        server.enqueue(LoopbackServer::json(200, R"({"USD":[{"title":"no more fields"}]})"));
        server.setHandler([](const auto&) { return LoopbackServer::json(503, "{}"); });
        Stack stack(server.origin());
        QCOMPARE(firstPrice(successOf(stack.rateGroups())), 1);
        stack.now = stack.now.addSecs(301);
        // The cache holds price 1, yet the failure is returned: unlike the 500 in the test above,
        // a 200 that cannot be read does not fall back to it.
        QCOMPARE(failureMessage(stack.rateGroups()),
                 u"The finance service's answer could not be read: rate group \"USD\"[0]: "
                 "CurrencyModel \"symbol\": required but missing"_s);
        // The earlier map is still there, and still expired.
        QCOMPARE(firstPrice(successOf(stack.rateGroups())), 1);
        // The third request shows the cache was still expired; had the unreadable answer renewed
        // its time, the last call would not have reached the server.
        QCOMPARE(server.requests().size(), 3);

        // A new server and Stack, so this case starts without a cached map.
        LoopbackServer other;
        other.enqueue(LoopbackServer::json(200, R"({"USD":{"not":"a list"}})"));
        Stack fresh(other.origin());
        QCOMPARE(failureMessage(fresh.rateGroups()),
                 u"The finance service's answer could not be read: rate group \"USD\" is an "
                 "object, not a list"_s);
    }

    void laterAnswerWinsTheCache() {
        LoopbackServer server;
        server.enqueue({.status = 200,
                        .headers = {{"Content-Type", "application/json"}},
                        .body = "{\"USD\":[" + currency("USD", 1) + "]}",
                        .delay = 400ms});
        server.enqueue(LoopbackServer::json(200, "{\"USD\":[" + currency("USD", 2) + "]}"));
        Stack stack(server.origin());
        auto slow = stack.repository->fetchGroupIdCurrencies(u"5"_s);
        // Waits until the server has seen the first request, so that the delayed answer goes to
        // slow. Without this the two requests could arrive in either order and swap answers.
        QTRY_COMPARE(server.requests().size(), 1);
        // Nothing is cached yet while slow is under way, so this call sends a request of its own.
        auto fast = stack.repository->fetchGroupIdCurrencies(u"5"_s);
        QCOMPARE(firstPrice(successOf(QCoro::waitFor(fast))), 2);
        // Slow was asked first but finishes last, so its price 1 replaces the 2 that fast stored.
        QCOMPARE(firstPrice(successOf(QCoro::waitFor(slow))), 1);
        // Fresh now, and holding the answer that came last.
        QCOMPARE(firstPrice(successOf(stack.rateGroups())), 1);
        QCOMPARE(server.requests().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestFinanceApiRepository)
#include "tst_finance_api_repository.moc"
