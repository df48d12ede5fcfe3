// The data layer as Zolvek builds it (settings, HTTP client with its interceptors, request
// executor, data source, repository, use cases) against zolvek-demo-service over real HTTP:
// every use case into records, a wrong token, and the rate groups' cache standing in for a
// failed call. Each fault the service can switch on is a case of tst_fault_matrix.

#include "core/network/api_service.h"
#include "core/service_registry/module/network_module.h"
#include "core/settings/service_settings.h"
#include "data/data_source/finance_api_remote_data_source_impl.h"
#include "data/repository/finance_api_repository_impl.h"
#include "demo_service_process.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "http_exchange.h"
#include "utils/log_service.h"

#include "support/api_result_helpers.h"
#include "support/wait_for_task.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;
using std::chrono::milliseconds;

namespace {

// The service gets it as --token and dataLayer() hands it to the settings, so both sides hold the
// same text; the wrong-token case changes the client's side only.
const QByteArray token = "e2e-data-layer-token";

using test_support::waitForTask;

// The result points into rows, so it holds only while the caller's list lives unchanged. The first
// match wins, and a symbol that is not there gives null.
const CurrenciesBoardResponse* rowOf(const QList<CurrenciesBoardResponse>& rows,
                                     const QString& symbol) {
    for (const auto& row : rows) {
        if (row.symbol() == symbol)
            return &row;
    }
    return nullptr;
}

} // namespace

// One service process serves all the cases, while each case builds its own DataLayer against it.
// What the cases share is reset by init(): the service's faults, the log and the recorded pauses.
class TestDataLayerEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void useCasesReadEveryEndpointIntoRecords();
    void unknownSymbolGivesASeriesWithoutCandles();
    void wrongTokenFailsWithTheServiceMessage();
    void rateGroupsFallBackToTheirCacheWhenTheServiceFails();

private:
    // The use cases stand on one repository, so a call through rateGroups leaves its cache to
    // later calls on the same layer. A second layer starts without that cache, which the last case
    // relies on.
    struct DataLayer {
        std::shared_ptr<ApiService> apiService;
        std::shared_ptr<FinanceApiRepositoryImpl> repository;
        FetchCurrenciesBoardUseCase board;
        FetchGroupIdCurrenciesUseCase rateGroups;
        FetchPrefLangUseCase prefLang;
        FetchLetterUseCase letter;
        FetchTimeSeriesUseCase timeSeries;
    };

    [[nodiscard]] std::unique_ptr<DataLayer> dataLayer(const QByteArray& accessToken,
                                                       FinanceApiRepositoryImpl::Clock clock = {});
    [[nodiscard]] QCoro::Task<> pause(milliseconds duration);
    void setFault(const QString& endpoint, const QString& fault);
    [[nodiscard]] int loggedFailedAttempts() const;

    QTemporaryDir m_home;
    std::unique_ptr<DemoServiceProcess> m_service;
    // Declared before m_http, which is given its address; members are destroyed in reverse order,
    // so the manager outlives its user.
    QNetworkAccessManager m_network;
    HttpExchange m_http{&m_network};
    // The executor's pauses between attempts, recorded instead of waited for.
    QList<qint64> m_pausesMs;
};

void TestDataLayerEndToEnd::initTestCase() {
    // The log goes to a documents folder of the test's own.
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toLocal8Bit());
    // With HOME alone replaced, an XDG_CONFIG_HOME from the caller's shell could still lead Qt to
    // the real user-dirs.dirs and so to the real documents folder. This has to happen before
    // init() first opens the log.
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");

    // The exact values in the first case rest on these arguments: the fixed start gives the price
    // of 82'500 and the newest candle at 14:00, and --letter 1 decides which letter comes.
    QStringList arguments = DemoServiceProcess::deterministicArguments();
    // One row without its icon address: the reader keeps the field missing.
    arguments << u"--token"_s << QString::fromLatin1(token) << u"--letter"_s << u"1"_s
              << u"--without-icon"_s << u"AMD"_s << u"--quiet"_s;
    m_service = std::make_unique<DemoServiceProcess>(arguments);
    QString error;
    QVERIFY2(m_service->start(&error), qPrintable(error));
}

// Runs before each case. The attempt counts are exact, so the log must start without earlier
// entries: the wrong-token case logs one attempt, and the cache case after it would otherwise
// count two.
void TestDataLayerEndToEnd::init() {
    QCOMPARE(m_http.send("DELETE", m_service->url(u"/_control/faults"_s)).status, 200);
    LogService::resetForTesting();
    QVERIFY(LogService::initialize());
    m_pausesMs.clear();
}

// Builds the layer from the bottom up: settings, HTTP client, ApiService, data source, repository,
// use cases. Each call gives a layer with its own token, clock and cache, all talking to the same
// service.
std::unique_ptr<TestDataLayerEndToEnd::DataLayer>
TestDataLayerEndToEnd::dataLayer(const QByteArray& accessToken,
                                 FinanceApiRepositoryImpl::Clock clock) {
    // The settings as Zolvek reads them from its environment.
    const QString baseUrl = m_service->baseUrl().toString();
    // Nothing here creates the named file, so the values come from the lookup function, which
    // takes the place of the process environment. Names other than the two below get a null
    // string.
    const ServiceSettings settings =
        ServiceSettings::load(m_home.filePath(u"no-service.conf"_s), [&](const char* name) {
            if (qstrcmp(name, "ZOLVEK_API_BASE_URL") == 0)
                return baseUrl;
            if (qstrcmp(name, "ZOLVEK_API_TOKEN") == 0)
                return QString::fromLatin1(accessToken);
            return QString();
        });
    // Only a warning, because QVERIFY returns without a value and cannot be used in a function
    // that returns one. The case then fails at its first call, with the reason already in the
    // output.
    if (!settings.baseUrl)
        qWarning("base URL refused: %s", qPrintable(settings.baseUrlProblem));

    // The executor asks pause() for its waits, so a retry costs no real time. The function holds
    // this, so a layer must not outlive the test object.
    auto apiService =
        std::make_shared<ApiService>(NetworkModule(settings).httpClient(),
                                     [this](milliseconds duration) { return pause(duration); });
    auto repository = std::make_shared<FinanceApiRepositoryImpl>(
        std::make_shared<FinanceApiRemoteDataSourceImpl>(apiService), std::move(clock));
    // The initialisers are matched to the fields by position. A new use case goes to the same
    // place in DataLayer and in this list.
    return std::unique_ptr<DataLayer>(new DataLayer{
        apiService,
        repository,
        FetchCurrenciesBoardUseCase(repository),
        FetchGroupIdCurrenciesUseCase(repository),
        FetchPrefLangUseCase(repository),
        FetchLetterUseCase(repository),
        FetchTimeSeriesUseCase(repository),
    });
}

// Finishes without suspending, so the next attempt would follow at once. An empty m_pausesMs
// therefore means that no wait was asked for.
QCoro::Task<> TestDataLayerEndToEnd::pause(milliseconds duration) {
    m_pausesMs.append(duration.count());
    co_return;
}

// No count is sent, so the fault stays on until init() clears it before the next case. A failed
// QCOMPARE leaves this helper only; the calling case goes on.
void TestDataLayerEndToEnd::setFault(const QString& endpoint, const QString& fault) {
    const QJsonObject body{{u"endpoint"_s, endpoint}, {u"fault"_s, fault}};
    QCOMPARE(
        m_http.send("POST", m_service->url(u"/_control/faults"_s), QJsonDocument(body).toJson())
            .status,
        200);
}

// Counts a piece of text in the log, so it depends on the executor's wording. An unreadable log
// gives -1, which keeps a missing file from passing as "no failed attempts".
int TestDataLayerEndToEnd::loggedFailedAttempts() const {
    QFile file(LogService::logFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return static_cast<int>(file.readAll().count("API ERROR [Attempt "));
}

void TestDataLayerEndToEnd::useCasesReadEveryEndpointIntoRecords() {
    const auto layer = dataLayer(token);

    const auto rows = successOf(waitForTask(layer->board.call()));
    QVERIFY(rows);
    QCOMPARE(rows->size(), 30);
    const auto* dollar = rowOf(*rows, u"USD"_s);
    QVERIFY(dollar);
    // The value_or fallbacks here and below differ from the expected values, so a missing field
    // shows up as a failed comparison instead of a read from an empty optional.
    QCOMPARE(dollar->price().value_or(-1), 82'500.0);
    QCOMPARE(dollar->isRegister(), std::optional(true));
    QCOMPARE(dollar->cashGroupId().value_or(QString()), u"5"_s);
    QCOMPARE(dollar->image().value_or(QString()), m_service->url(u"/icons/USD.png"_s).toString());
    QVERIFY(dollar->cashs() && dollar->cashs()->size() == 2);
    QCOMPARE(dollar->cashs()->at(0).symbol().value_or(QString()), u"USD_THR"_s);
    QVERIFY(dollar->remittances()->at(0).exFee().has_value());
    // A field left out and an empty list must stay apart: SAR comes without cashs and reads as no
    // value, JPY comes with an empty array and reads as a list of size 0.
    QVERIFY(!rowOf(*rows, u"SAR"_s)->cashs().has_value());
    QVERIFY(rowOf(*rows, u"JPY"_s)->cashs()->isEmpty());
    QVERIFY(!rowOf(*rows, u"TMN"_s)->order().has_value());
    QVERIFY(!rowOf(*rows, u"IRR"_s)->isRegister().has_value());
    QVERIFY(!rowOf(*rows, u"AMD"_s)->image().has_value());

    const auto groups = successOf(waitForTask(layer->rateGroups.call()));
    QVERIFY(groups);
    for (const QString& key : {u"TMN"_s, u"EUR_IST"_s, u"AED"_s, u"USDT"_s, u"USD_IST"_s})
        QVERIFY2(groups->find(key) && !groups->find(key)->isEmpty(), qPrintable(key));
    QCOMPARE(groups->find(u"TMN")->at(0).symbol(), u"TMN"_s);
    QCOMPARE(groups->find(u"USD_IST")->at(0).price().toDouble(), 82'500.0);
    // A group that is sent empty is still found; null from find() would mean that the key is
    // missing.
    QVERIFY(groups->find(u"TRY_IST") && groups->find(u"TRY_IST")->isEmpty());
    // The model whose keys the service spells in other letter cases reads all the same.
    const CurrencyModel& dubai = groups->find(u"AED")->at(1);
    QCOMPARE(dubai.symbol(), u"AED_DXB"_s);
    QCOMPARE(dubai.title(), u"UAE dirham, Dubai"_s);
    QVERIFY(dubai.buyPrice().toDouble() > 20'000);
    QCOMPARE(dubai.cashGroupId(), qint64(5));
    QCOMPARE(dubai.subCash(), true);

    const auto prefLang = successOf(waitForTask(layer->prefLang.call()));
    QVERIFY(prefLang);
    // No preference options were passed at the start, so these are the service's defaults.
    QCOMPARE(prefLang->lang().value_or(QString()), u"en"_s);
    QCOMPARE(prefLang->currency().value_or(QString()), u"USD_IST"_s);

    const auto letter = successOf(waitForTask(layer->letter.call()));
    QVERIFY(letter);
    QCOMPARE(letter->id().value_or(-1), qint64(1));
    QCOMPARE(letter->name().value_or(QString()), u"Rates refresh every minute"_s);
    QCOMPARE(letter->link().value_or(QString()), u"https://zolvek.app/news/live-rates"_s);
    QCOMPARE(letter->image().value_or(QString()), m_service->url(u"/letters/1.png"_s).toString());
    QCOMPARE(letter->isActive(), std::optional(true));
    QCOMPARE(letter->createdAt().value_or(QString()), u"2025-06-28T09:30:00Z"_s);

    const auto series = successOf(waitForTask(layer->timeSeries.call(
        TimeSeriesRequest({.symbol = u"EUR/USD"_s, .interval = u"1h"_s, .range = u"25"_s}))));
    QVERIFY(series);
    QCOMPARE(series->status().value_or(QString()), u"ok"_s);
    QVERIFY(series->meta());
    QCOMPARE(series->meta()->symbol().value_or(QString()), u"EUR/USD"_s);
    QCOMPARE(series->meta()->currencyBase().value_or(QString()), u"Euro"_s);
    QVERIFY(series->values());
    QCOMPARE(series->values()->size(), 25);
    const TimeSeriesValues& newest = series->values()->first();
    // Without a zone the candle's time reads as local time.
    QCOMPARE(newest.datetime(), QDateTime(QDate(2025, 7, 3), QTime(14, 0)));
    // The board starts with the euro at 89'513 and the dollar at 82'500 Toman, a ratio of about
    // 1.08501; the candle carries it as 1.085.
    QCOMPARE(newest.close(), 1.085);
    QCOMPARE(series->values()->at(1).datetime(), QDateTime(QDate(2025, 7, 3), QTime(13, 0)));

    // Nothing failed, nothing waited.
    QCOMPARE(loggedFailedAttempts(), 0);
    QCOMPARE(m_pausesMs, QList<qint64>());
}

// The service refuses the symbol inside an ordinary answer, so the call counts as a success. A
// caller has to look at status() or values() to notice.
void TestDataLayerEndToEnd::unknownSymbolGivesASeriesWithoutCandles() {
    const auto layer = dataLayer(token);
    const auto series = successOf(waitForTask(layer->timeSeries.call(
        TimeSeriesRequest({.symbol = u"XYZ/USD"_s, .interval = u"1h"_s, .range = u"25"_s}))));
    QVERIFY(series);
    QCOMPARE(series->status().value_or(QString()), u"error"_s);
    QVERIFY(!series->values().has_value());
}

void TestDataLayerEndToEnd::wrongTokenFailsWithTheServiceMessage() {
    const auto layer = dataLayer("not-" + token);
    const auto failure = failureOf(waitForTask(layer->board.call()));
    QVERIFY(failure);
    QCOMPARE(failure->statusCode().value_or(-1), qint64(401));
    // The path comes back without the query, although the request carried one.
    QCOMPARE(failure->path().value_or(QString()), u"/FinanceApi/Home/currencies"_s);
    QVERIFY(failure->error());
    QCOMPARE(failure->error()->message().value_or(QString()), u"Invalid access token"_s);
    QCOMPARE(failure->error()->error().value_or(QString()), u"Unauthorized"_s);
    QCOMPARE(failure->displayMessage(), u"Invalid access token"_s);
    // A refusal is not retried.
    QCOMPARE(m_pausesMs, QList<qint64>());
    QCOMPARE(loggedFailedAttempts(), 1);
}

void TestDataLayerEndToEnd::rateGroupsFallBackToTheirCacheWhenTheServiceFails() {
    QDateTime now = QDateTime::currentDateTime();
    // The clock reads now by reference, so moving the variable ages the cache. now is declared
    // first and so outlives the layer that uses it.
    const auto layer = dataLayer(token, [&now] { return now; });

    const auto fresh = successOf(waitForTask(layer->rateGroups.call()));
    QVERIFY(fresh);

    // Six minutes on the cache is stale: the request goes out, fails, and the cache answers.
    now = now.addSecs(6 * 60);
    setFault(u"rate-groups"_s, u"503"_s);
    const auto cached = successOf(waitForTask(layer->rateGroups.call()));
    QVERIFY(cached);
    QCOMPARE(cached->keys(), fresh->keys());
    // One failed attempt proves that the request really went out and was not repeated. It is read
    // before the second layer adds a failure of its own.
    QCOMPARE(loggedFailedAttempts(), 1);

    // Without a cache the same failure reaches the caller.
    const auto uncached = dataLayer(token);
    const auto failure = failureOf(waitForTask(uncached->rateGroups.call()));
    QVERIFY(failure);
    QCOMPARE(failure->statusCode().value_or(-1), qint64(503));
}

// Gives the cases a QCoreApplication, whose event loop the network needs, without a display. The
// moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDataLayerEndToEnd)
#include "tst_data_layer_e2e.moc"
