// zolvek-demo-service over real HTTP: started as a child process, asked with
// QNetworkAccessManager, its answers checked against the records Zolvek reads.

#include "demo_service/control_access.h"
#include "demo_service_process.h"
#include "http_exchange.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <QUrlQuery>

#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Distinctive enough that finding it in the service's log could not be chance; the output case
// searches the log for it.
const QByteArray token = "e2e-token-4f1d0c";

// These paths carry their queries, ready for DemoServiceProcess::url(). The error body names the
// path alone, so comparisons with it go through QUrl(path).path().
const QString boardPath = u"/FinanceApi/Home/currencies?rateGroupId=5"_s;
const QString groupsPath = u"/FinanceApi/Home/currencies/fv3?rateGroupId=5"_s;
const QString prefLangPath = u"/FinanceApi/pref-lang"_s;
const QString letterPath = u"/LetterSystem/random"_s;
// %2F is the slash of EUR/USD, encoded for the query. The range of 25 is the number of candles the
// tests count.
const QString seriesPath = u"/FinanceApi/time-series?symbol=EUR%2FUSD&interval=1h&range=25"_s;

// Takes the list by value, so the caller's arguments stay as they were and the token goes to the
// end.
QStringList withToken(QStringList arguments) {
    return arguments << u"--token"_s << QString::fromLatin1(token);
}

// A body that is not JSON gives a null document. Lookups in it come back undefined or empty, so
// the caller's comparison fails, and the warning shows the first 200 bytes to explain why.
QJsonDocument parse(const QByteArray& body) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("not JSON (%s): %s", qPrintable(error.errorString()), body.left(200).constData());
    return document;
}

// Returns a copy of the first matching row. Without a match the object is empty, and a price read
// from it is 0 and not an error.
QJsonObject rowOf(const QJsonArray& board, const QString& symbol) {
    for (const QJsonValue& row : board) {
        if (row[u"symbol"_s].toString() == symbol)
            return row.toObject();
    }
    return {};
}

// The value under key, whatever the letter case of the key.
QJsonValue valueIgnoringCase(const QJsonObject& object, const QString& key) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return it.value();
    }
    // Undefined, not null: a key that is there with a JSON null must not look like a missing key
    // to the caller's isUndefined().
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace

// Most cases ask the shared m_service, which runs with a fixed seed and start time. init() clears
// its faults and nothing else, so a case that moves the clock or needs other options starts a
// process of its own, and the one that pins a price takes the pin back itself.
class TestDemoService : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void financeEndpointsRequireTheToken_data();
    void financeEndpointsRequireTheToken();
    void tokenComesFromOptionOrEnvironment();
    void unknownPathsGetTheErrorShape_data();
    void unknownPathsGetTheErrorShape();
    void rateGroupIdIsChecked();

    void boardHasTheRowsZolvekHandles();
    void rateGroupsAgreeWithTheBoard();
    void prefLangFollowsItsOptions_data();
    void prefLangFollowsItsOptions();
    void lettersComeAtRandomInAllForms();
    void letterCanBePinned();
    void iconsCanBeLeftOut();
    void timeSeriesGivesHourlyCandlesNewestFirst();
    void timeSeriesRefusesWhatItCannotAnswer_data();
    void timeSeriesRefusesWhatItCannotAnswer();
    void sameSeedAndStartGiveTheSameAnswers();
    void pricesMoveEveryMinute();
    void aPriceCanBePinned();

    void faultsAnswerAsSwitched_data();
    void faultsAnswerAsSwitched();
    void redirectsEndInTheAnswer_data();
    void redirectsEndInTheAnswer();
    void faultsFromTheCommandLine();
    void faultWithCountWearsOff();
    void faultsNeedTheTokenFirst();
    void controlPathListsAndClears();
    void controlPathRefusesBadRequests_data();
    void controlPathRefusesBadRequests();
    void controlPathIsForThisMachineOnly_data();
    void controlPathIsForThisMachineOnly();

    void iconsArePngBadgesWithoutToken();
    void badCommandLinesAreRefused_data();
    void badCommandLinesAreRefused();
    void outputNamesRequestsButNeverTheToken_data();
    void outputNamesRequestsButNeverTheToken();

private:
    [[nodiscard]] QJsonArray board(const DemoServiceProcess& service);
    [[nodiscard]] QJsonObject object(const DemoServiceProcess& service, const QString& path);
    void setFault(const QString& endpoint, const QString& fault);
    static void verifyErrorBody(const HttpExchange::Answer& answer, int status, const QString& path,
                                const QString& message);

    std::unique_ptr<DemoServiceProcess> m_service;
    // Has to come before m_http, which is built with its address; the reverse order of destruction
    // keeps the manager alive longer.
    QNetworkAccessManager m_network;
    HttpExchange m_http{&m_network};
};

// The port is known only once the service has started, so addresses are always made with url() or
// baseUrl() afterwards. Its loopback host is also what lets the tests use the control path.
void TestDemoService::initTestCase() {
    m_service = std::make_unique<DemoServiceProcess>(
        withToken(DemoServiceProcess::deterministicArguments() << u"--quiet"_s));
    QString error;
    QVERIFY2(m_service->start(&error), qPrintable(error));
    QCOMPARE(m_service->baseUrl().host(), u"127.0.0.1"_s);
}

// A fault without a count stays on until it is cleared, so one left by a case would break the
// next. This also proves before each case that the service still answers.
void TestDemoService::init() {
    const auto cleared = m_http.send("DELETE", m_service->url(u"/_control/faults"_s));
    QCOMPARE(cleared.status, 200);
}

// An unexpected status gives a warning and then whatever the body parses to. A JSON error object
// becomes an empty array here, so the caller fails on missing rows with the cause in the output.
QJsonArray TestDemoService::board(const DemoServiceProcess& service) {
    const auto answer = m_http.get(service.url(boardPath), token);
    if (answer.status != 200)
        qWarning("board answered %d: %s", answer.status, answer.body.constData());
    return parse(answer.body).array();
}

// Used for healthy and refused time series alike, as both come as objects. As in board(), a status
// other than 200 is a warning and the caller's checks decide.
QJsonObject TestDemoService::object(const DemoServiceProcess& service, const QString& path) {
    const auto answer = m_http.get(service.url(path), token);
    if (answer.status != 200)
        qWarning("%s answered %d: %s", qPrintable(path), answer.status, answer.body.constData());
    return parse(answer.body).object();
}

// The fault may carry its own count, as in "503@1"; without one it lasts until cleared. QCOMPARE
// returns from this helper only, so a caller that depends on the fault asks
// QTest::currentTestFailed() afterwards.
void TestDemoService::setFault(const QString& endpoint, const QString& fault) {
    const QJsonObject body{{u"endpoint"_s, endpoint}, {u"fault"_s, fault}};
    const auto answer =
        m_http.send("POST", m_service->url(u"/_control/faults"_s), QJsonDocument(body).toJson());
    QCOMPARE(answer.status, 200);
}

// The status stands in the body twice, at the top and inside error, and both must agree with the
// HTTP status. The fixed timestamp holds only for a service started with the deterministic
// arguments whose clock has not been moved, which is true of m_service.
void TestDemoService::verifyErrorBody(const HttpExchange::Answer& answer, int status,
                                      const QString& path, const QString& message) {
    QVERIFY(answer.finished);
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.contentType, "application/json");
    const QJsonObject body = parse(answer.body).object();
    QCOMPARE(body[u"statusCode"_s].toInt(), status);
    QCOMPARE(body[u"path"_s].toString(), path);
    QCOMPARE(body[u"timestamp"_s].toString(), u"2025-07-03T14:00:00.000Z"_s);
    const QJsonObject error = body[u"error"_s].toObject();
    QCOMPARE(error[u"statusCode"_s].toInt(), status);
    QCOMPARE(error[u"message"_s].toString(), message);
    QVERIFY(!error[u"error"_s].toString().isEmpty());
}

void TestDemoService::financeEndpointsRequireTheToken_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("authorization");
    QTest::addColumn<QString>("message");

    // Two rows for each of the five paths and two more for the header's form make twelve rows.
    const QList<QString> paths{boardPath, groupsPath, prefLangPath, letterPath, seriesPath};
    for (const QString& path : paths) {
        const QByteArray name = QUrl(path).path().toUtf8();
        QTest::addRow("%s without header", name.constData())
            << path << QByteArray() << u"Missing access token"_s;
        // The right token with one more character: a service that compared only the beginning
        // would let it in.
        QTest::addRow("%s wrong token", name.constData())
            << path << QByteArray("Bearer " + token + "x") << u"Invalid access token"_s;
    }
    QTest::addRow("token under another scheme")
        << boardPath << QByteArray("Basic " + token) << u"Invalid access token"_s;
    QTest::addRow("scheme alone") << boardPath << QByteArray("Bearer") << u"Invalid access token"_s;
}

// An empty authorization stands for a request without the header, which has its own message. Each
// row then repeats its path with the right token, so a 401 cannot come from a path that refuses
// everybody.
void TestDemoService::financeEndpointsRequireTheToken() {
    QFETCH(QString, path);
    QFETCH(QByteArray, authorization);
    QFETCH(QString, message);

    const auto refused = authorization.isEmpty()
                             ? m_http.get(m_service->url(path))
                             : m_http.getWithAuthorization(m_service->url(path), authorization);
    verifyErrorBody(refused, 401, QUrl(path).path(), message);
    // The checks in verifyErrorBody() leave only that function when they fail, so the case has to
    // stop itself.
    if (QTest::currentTestFailed())
        return;
    // HTTP asks a 401 answer to name the scheme it expects.
    QCOMPARE(refused.wwwAuthenticate, "Bearer");

    // The scheme is in small letters here because HTTP treats its name without regard to case; the
    // token itself must match exactly.
    const auto accepted = m_http.getWithAuthorization(m_service->url(path), "bearer " + token);
    QCOMPARE(accepted.status, 200);
    QCOMPARE(accepted.contentType, "application/json");
}

// Each process is asked with both tokens, so the test shows which one counts and also that the
// other is refused.
void TestDemoService::tokenComesFromOptionOrEnvironment() {
    // Starts from a copy of the real environment, so the child keeps what it needs to run, such as
    // library paths, and gains one variable.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"ZOLVEK_DEMO_TOKEN"_s, u"from-environment"_s);

    DemoServiceProcess fromEnvironment({u"--quiet"_s}, environment);
    QString error;
    QVERIFY2(fromEnvironment.start(&error), qPrintable(error));
    QCOMPARE(m_http.get(fromEnvironment.url(prefLangPath), "from-environment").status, 200);
    QCOMPARE(m_http.get(fromEnvironment.url(prefLangPath), token).status, 401);

    // Gets both sources with different tokens. If the two were both accepted, the 401 below would
    // not come.
    DemoServiceProcess optionWins(withToken({u"--quiet"_s}), environment);
    QVERIFY2(optionWins.start(&error), qPrintable(error));
    QCOMPARE(m_http.get(optionWins.url(prefLangPath), token).status, 200);
    QCOMPARE(m_http.get(optionWins.url(prefLangPath), "from-environment").status, 401);
}

// Covers paths with no route, a known path under another method, and pictures that do not exist.
// The message tells the first two kinds from the third.
void TestDemoService::unknownPathsGetTheErrorShape_data() {
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");

    QTest::addRow("unknown path") << QByteArray("GET") << u"/FinanceApi/Home"_s
                                  << u"Cannot GET /FinanceApi/Home"_s;
    QTest::addRow("root") << QByteArray("GET") << u"/"_s << u"Cannot GET /"_s;
    QTest::addRow("finance path, other method") << QByteArray("POST") << u"/FinanceApi/pref-lang"_s
                                                << u"Cannot POST /FinanceApi/pref-lang"_s;
    QTest::addRow("icon not png") << QByteArray("GET") << u"/icons/USD.gif"_s
                                  << u"No picture at /icons/USD.gif"_s;
    QTest::addRow("letter without picture")
        << QByteArray("GET") << u"/letters/2.png"_s << u"No picture at /letters/2.png"_s;
    QTest::addRow("unknown letter")
        << QByteArray("GET") << u"/letters/99.png"_s << u"No picture at /letters/99.png"_s;
}

void TestDemoService::unknownPathsGetTheErrorShape() {
    QFETCH(QByteArray, verb);
    QFETCH(QString, path);
    QFETCH(QString, message);

    // The POST goes out without a token and still expects 404, not 401: a method the path does not
    // have is answered before the token is asked for.
    const auto answer = verb == "GET" ? m_http.get(m_service->url(path), token)
                                      : m_http.send(verb, m_service->url(path), "{}");
    verifyErrorBody(answer, 404, path, message);
}

// A missing group is a bad request, 400, while a group that is given but not known is not found,
// 404. In both bodies the path comes without the query.
void TestDemoService::rateGroupIdIsChecked() {
    verifyErrorBody(m_http.get(m_service->url(u"/FinanceApi/Home/currencies"_s), token), 400,
                    u"/FinanceApi/Home/currencies"_s,
                    u"The query parameter rateGroupId is required"_s);
    verifyErrorBody(
        m_http.get(m_service->url(u"/FinanceApi/Home/currencies/fv3?rateGroupId=6"_s), token), 404,
        u"/FinanceApi/Home/currencies/fv3"_s, u"Unknown rate group: 6"_s);
}

// Goes through the rows once, checks what must hold for each row and counts the special forms. The
// counts are judged after the loop, so that the board as a whole is shown to contain the forms
// Zolvek has to cope with.
void TestDemoService::boardHasTheRowsZolvekHandles() {
    const QJsonArray rows = board(*m_service);
    QVERIFY2(rows.size() >= 25 && rows.size() <= 40, qPrintable(QString::number(rows.size())));

    QSet<QString> symbols;
    QSet<int> orders;
    int withoutOrder = 0;
    int repeatedOrders = 0;
    int registered = 0;
    int withoutImage = 0;
    int titleIsSymbol = 0;
    int listedCash = 0, emptyCash = 0, absentCash = 0, emptyRemittances = 0;
    // Starts at the lowest int, so the first row with an order cannot count as out of order.
    int previousOrder = std::numeric_limits<int>::min();
    bool sentInOrder = true;

    for (const QJsonValue& value : rows) {
        const QJsonObject row = value.toObject();
        const QString symbol = row[u"symbol"_s].toString();
        // The symbol is the key by which rowOf() finds a row, so it must be present and must not
        // repeat.
        QVERIFY2(!symbol.isEmpty() && !symbols.contains(symbol), qPrintable(symbol));
        symbols << symbol;
        if (row[u"title"_s].toString() == symbol)
            ++titleIsSymbol;

        // Orders 1, 3, 2 would set sentInOrder to false at the third row, since 2 is below 3, and
        // it stays false from then on. A row without an order is counted and leaves previousOrder
        // alone. Equal neighbours still count as sorted.
        if (row.contains(u"order"_s)) {
            const int order = row[u"order"_s].toInt();
            if (orders.contains(order))
                ++repeatedOrders;
            orders << order;
            sentInOrder = sentInOrder && order >= previousOrder;
            previousOrder = order;
        } else {
            ++withoutOrder;
        }

        // isDouble() holds for JSON numbers alone, so a price sent as a text fails here. The
        // candles of the time series do the opposite and send texts.
        for (const QString& key : {u"price"_s, u"buyPrice"_s, u"sellPrice"_s})
            QVERIFY2(row[key].isDouble(), qPrintable(symbol + u' ' + key));
        // Quoted for the customer: buying costs more than selling brings.
        QVERIFY2(row[u"sellPrice"_s].toDouble() <= row[u"price"_s].toDouble() &&
                     row[u"price"_s].toDouble() <= row[u"buyPrice"_s].toDouble(),
                 qPrintable(symbol));

        if (row.contains(u"image"_s)) {
            // The address is absolute and names the port of the running service, so it can be
            // loaded as it stands.
            const QString image = row[u"image"_s].toString();
            QCOMPARE(image, m_service->url(u"/icons/%1.png"_s.arg(symbol)).toString());
        } else {
            ++withoutImage;
        }

        // Cash and remittance quotes are examined for registered rows only. The order of the tests
        // matters: toArray() turns a missing list into an empty one, so absence has to be asked
        // for first.
        if (row[u"isRegister"_s].toBool()) {
            ++registered;
            if (!row.contains(u"cashs"_s))
                ++absentCash;
            else if (row[u"cashs"_s].toArray().isEmpty())
                ++emptyCash;
            else
                ++listedCash;
            if (row[u"remittances"_s].toArray().isEmpty())
                ++emptyRemittances;
            // On the board the group id is a text; in the rate groups the same field is a number.
            QVERIFY2(row[u"cashGroupId"_s].isString(), qPrintable(symbol));
            // Both kinds of quote must have the same fields, so they are joined and checked in one
            // loop. A missing list adds nothing.
            QJsonArray quotes = row[u"cashs"_s].toArray();
            for (const QJsonValue& remittance : row[u"remittances"_s].toArray())
                quotes.append(remittance);
            // std::as_const keeps the range loop from detaching the array, which a loop over a
            // non-const Qt container may do.
            for (const QJsonValue& quote : std::as_const(quotes)) {
                for (const QString& key : {u"title"_s, u"symbol"_s, u"price"_s, u"buyPrice"_s,
                                           u"sellPrice"_s, u"exFee"_s})
                    QVERIFY2(quote.toObject().contains(key), qPrintable(symbol + u' ' + key));
            }
        }
    }

    QVERIFY(symbols.contains(u"TMN"_s));
    QVERIFY(symbols.contains(u"IRR"_s));
    QVERIFY(withoutOrder >= 2);
    QVERIFY(repeatedOrders >= 1);
    QVERIFY2(!sentInOrder, "the rows should come unsorted, so that Zolvek's sort shows");
    // Between 40 and 60 percent of the rows are registered, written with whole numbers to avoid a
    // division. For 30 rows the limits are 120 and 180, so 12 to 18 registered rows pass.
    QVERIFY(registered * 10 >= rows.size() * 4 && registered * 10 <= rows.size() * 6);
    QVERIFY(listedCash >= 1);
    QVERIFY(emptyCash >= 1);
    QCOMPARE(absentCash, 1);
    QVERIFY(emptyRemittances >= 1);
    // Every row has a badge of its own unless --without-icon leaves it out.
    QCOMPARE(withoutImage, 0);
    QVERIFY(titleIsSymbol >= 1);

    // Toman prices of mid-2025: the values the walks start from at the start minute.
    QCOMPARE(rowOf(rows, u"USD"_s)[u"price"_s].toDouble(), 82'500);
    QCOMPARE(rowOf(rows, u"EUR"_s)[u"price"_s].toDouble(), 89'513);
    QCOMPARE(rowOf(rows, u"TMN"_s)[u"price"_s].toDouble(), 1);
    // Ten rials make one Toman, so the price is a fraction and a reader that kept whole numbers
    // would show 0.
    QCOMPARE(rowOf(rows, u"IRR"_s)[u"price"_s].toDouble(), 0.1);
    QVERIFY(rowOf(rows, u"BTC"_s)[u"price"_s].toDouble() > 1e9);
}

// The board and the groups come from two requests. Their prices can be compared exactly because
// the service's clock stands still between them.
void TestDemoService::rateGroupsAgreeWithTheBoard() {
    const QJsonArray rows = board(*m_service);
    const QJsonObject groups = object(*m_service, groupsPath);

    const QStringList displayCurrencies{u"TMN"_s, u"EUR_IST"_s, u"AED"_s, u"USDT"_s, u"USD_IST"_s};
    int others = 0;
    int empty = 0;
    bool mixedCase = false;
    const QStringList fields{u"title"_s,    u"symbol"_s,    u"price"_s,      u"current"_s,
                             u"buyPrice"_s, u"sellPrice"_s, u"isRegister"_s, u"cashGroupId"_s,
                             u"subCash"_s,  u"exFee"_s};
    // Every model is checked, including those of groups outside the five display currencies. Empty
    // groups are counted first, so others counts only groups that have models.
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        QVERIFY(group.value().isArray());
        const QJsonArray models = group.value().toArray();
        if (models.isEmpty())
            ++empty;
        else if (!displayCurrencies.contains(group.key()))
            ++others;
        for (const QJsonValue& value : models) {
            const QJsonObject model = value.toObject();
            // Looked up without regard to letter case, because one model spells its keys
            // differently on purpose; the exact spelling is tested further down.
            for (const QString& field : fields)
                QVERIFY2(!valueIgnoringCase(model, field).isUndefined(),
                         qPrintable(group.key() + u' ' + field));
            QVERIFY(valueIgnoringCase(model, u"isRegister"_s).isBool());
            QVERIFY(valueIgnoringCase(model, u"subCash"_s).isBool());
            // JSON has no integer type of its own, so wholeness is checked by value: 5 equals its
            // floor, while 5.5 would be compared with 5 and fail.
            const double groupId = valueIgnoringCase(model, u"cashGroupId"_s).toDouble(-1);
            QCOMPARE(groupId, std::floor(groupId));
            // The field has already been found with case ignored, so a miss under the exact key
            // can only mean another spelling.
            for (const QString& field : fields)
                mixedCase = mixedCase || !model.contains(field);
        }
    }
    for (const QString& key : displayCurrencies)
        QVERIFY2(!groups[key].toArray().isEmpty(), qPrintable(key));
    QVERIFY(others >= 1);
    QVERIFY(empty >= 1);
    QVERIFY2(mixedCase, "one model should spell its keys in other letter cases");

    // A missing group or model makes these chained lookups undefined, so the comparison fails and
    // nothing crashes.
    QCOMPARE(groups[u"TMN"_s][0][u"symbol"_s].toString(), u"TMN"_s);
    QCOMPARE(groups[u"TMN"_s][0][u"price"_s].toDouble(), 1);
    const auto firstPrice = [&](const QString& key) {
        return groups[key][0][u"price"_s].toDouble();
    };
    const auto boardPrice = [&](const QString& symbol) {
        return rowOf(rows, symbol)[u"price"_s].toDouble();
    };
    // The keys differ between the two answers: the groups say USD_IST and EUR_IST where the board
    // says USD and EUR. AED and USDT have the same name in both.
    QCOMPARE(firstPrice(u"USD_IST"_s), boardPrice(u"USD"_s));
    QCOMPARE(firstPrice(u"EUR_IST"_s), boardPrice(u"EUR"_s));
    QCOMPARE(firstPrice(u"AED"_s), boardPrice(u"AED"_s));
    QCOMPARE(firstPrice(u"USDT"_s), boardPrice(u"USDT"_s));
}

// A value of "-" leaves the field out of the answer altogether. Other values go through unchanged,
// as the small letters of "tmn" show.
void TestDemoService::prefLangFollowsItsOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QJsonObject>("expected");

    QTest::addRow("default") << QStringList()
                             << QJsonObject{{u"lang"_s, u"en"_s}, {u"currency"_s, u"USD_IST"_s}};
    QTest::addRow("chosen") << QStringList{u"--pref-lang"_s, u"fa"_s, u"--pref-currency"_s,
                                           u"tmn"_s}
                            << QJsonObject{{u"lang"_s, u"fa"_s}, {u"currency"_s, u"tmn"_s}};
    QTest::addRow("language left out")
        << QStringList{u"--pref-lang"_s, u"-"_s} << QJsonObject{{u"currency"_s, u"USD_IST"_s}};
    QTest::addRow("currency left out")
        << QStringList{u"--pref-currency"_s, u"-"_s} << QJsonObject{{u"lang"_s, u"en"_s}};
}

// The options are read at the start, so each row needs its own process. The whole object is
// compared, so a field that should be left out fails the case as surely as a wrong value.
void TestDemoService::prefLangFollowsItsOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QJsonObject, expected);

    DemoServiceProcess service(withToken(arguments << u"--quiet"_s));
    QString error;
    QVERIFY2(service.start(&error), qPrintable(error));
    QCOMPARE(object(service, prefLangPath), expected);
}

// Each flag stays true once a letter has shown that form. The flags are judged after the 30 draws,
// since a single draw can show only some of the forms.
void TestDemoService::lettersComeAtRandomInAllForms() {
    QSet<int> ids;
    bool picture = false, inactivePicture = false, noPicture = false, https = false, noLink = false,
         longDescription = false;
    for (int i = 0; i < 30; ++i) {
        const QJsonObject letter = object(*m_service, letterPath);
        const int id = letter[u"id"_s].toInt();
        ids << id;
        QVERIFY(!letter[u"name"_s].toString().isEmpty());
        // The picture's address is built from the letter's own id, so letter 3 must name
        // /letters/3.png on this service.
        if (letter.contains(u"image"_s)) {
            QCOMPARE(letter[u"image"_s].toString(),
                     m_service->url(u"/letters/%1.png"_s.arg(id)).toString());
            (letter[u"isActive"_s].toBool(true) ? picture : inactivePicture) = true;
        } else {
            noPicture = true;
        }
        if (letter.contains(u"link"_s))
            https = https || letter[u"link"_s].toString().startsWith(u"https://"_s);
        else
            noLink = true;
        longDescription = longDescription || letter[u"description"_s].toString().size() > 200;
    }
    QVERIFY2(ids.size() >= 4, "30 draws should meet most letters");
    QVERIFY(picture && inactivePicture && noPicture && https && noLink && longDescription);
}

// Three draws in a row must give the same letter, which chance alone would rarely do. Letter 3 is
// an inactive one with a picture, so both can be checked on it.
void TestDemoService::letterCanBePinned() {
    DemoServiceProcess service(withToken({u"--letter"_s, u"3"_s, u"--quiet"_s}));
    QString error;
    QVERIFY2(service.start(&error), qPrintable(error));
    for (int i = 0; i < 3; ++i) {
        const QJsonObject letter = object(service, letterPath);
        QCOMPARE(letter[u"id"_s].toInt(), 3);
        QCOMPARE(letter[u"isActive"_s], QJsonValue(false));
    }
    // Loaded without a token: pictures are open, unlike the endpoint that names them.
    const auto picture = m_http.get(QUrl(object(service, letterPath)[u"image"_s].toString()));
    QCOMPARE(picture.status, 200);
    QCOMPARE(QImage::fromData(picture.body, "PNG").size(), QSize(1200, 400));
}

void TestDemoService::iconsCanBeLeftOut() {
    // The option is given twice, once for each symbol, and both must take effect.
    DemoServiceProcess service(
        withToken({u"--without-icon"_s, u"AMD"_s, u"--without-icon"_s, u"GERAMI"_s, u"--quiet"_s}));
    QString error;
    QVERIFY2(service.start(&error), qPrintable(error));
    QStringList withoutImage;
    for (const QJsonValue& value : board(service)) {
        const QJsonObject row = value.toObject();
        if (!row.contains(u"image"_s))
            withoutImage << row[u"symbol"_s].toString();
    }
    // The board does not come sorted, so the symbols are put in order before the comparison.
    withoutImage.sort();
    QCOMPARE(withoutImage, (QStringList{u"AMD"_s, u"GERAMI"_s}));
}

// Runs against the shared service, whose clock stands at 14:00 UTC on 3 July 2025. The newest
// candle therefore has a known time, and the others follow from it.
void TestDemoService::timeSeriesGivesHourlyCandlesNewestFirst() {
    const QJsonObject series = object(*m_service, seriesPath);
    QCOMPARE(series[u"status"_s].toString(), u"ok"_s);
    const QJsonObject meta = series[u"meta"_s].toObject();
    QCOMPARE(meta[u"symbol"_s].toString(), u"EUR/USD"_s);
    QCOMPARE(meta[u"interval"_s].toString(), u"1h"_s);
    QCOMPARE(meta[u"currency_base"_s].toString(), u"Euro"_s);
    QCOMPARE(meta[u"currency_quote"_s].toString(), u"US Dollar"_s);
    QVERIFY(!meta[u"exchange"_s].toString().isEmpty());
    QVERIFY(!meta[u"type"_s].toString().isEmpty());

    const QJsonArray values = series[u"values"_s].toArray();
    QCOMPARE(values.size(), 25);
    const QDateTime newest(QDate(2025, 7, 3), QTime(14, 0), Qt::UTC);
    for (qsizetype i = 0; i < values.size(); ++i) {
        const QJsonObject candle = values[i].toObject();
        // Each step goes back one hour: index 0 is 14:00, index 1 is 13:00 and index 24 is 14:00
        // on the day before. The text has no zone; the expected times are formed in UTC.
        QCOMPARE(candle[u"datetime"_s].toString(),
                 newest.addSecs(-3600 * i).toString(u"yyyy-MM-dd HH:mm:ss"_s));
        double prices[4];
        const QStringList keys{u"open"_s, u"high"_s, u"low"_s, u"close"_s};
        // The keys and the prices share their index, so the order open, high, low, close has to
        // match the names given to the four values below.
        for (int k = 0; k < 4; ++k) {
            QVERIFY2(candle[keys[k]].isString(), "candle prices travel as texts");
            bool ok = false;
            prices[k] = candle[keys[k]].toString().toDouble(&ok);
            QVERIFY(ok);
            QVERIFY2(prices[k] > 0.9 && prices[k] < 1.3, qPrintable(candle[keys[k]].toString()));
        }
        const double open = prices[0], high = prices[1], low = prices[2], close = prices[3];
        // The low may equal the open or the close but not lie above either, and the high may not
        // lie below them.
        QVERIFY(low <= std::min(open, close) && std::max(open, close) <= high);
    }

    // The newest close is the board's euro in dollars.
    const QJsonArray rows = board(*m_service);
    // Both prices are in Toman, so dividing them cancels the Toman: 89'513 / 82'500 is about
    // 1.08501. A close of 1.085 is off by some 6 millionths, well inside the tolerance of 1e-4
    // that leaves room for rounding in the text.
    const double boardRatio =
        rowOf(rows, u"EUR"_s)[u"price"_s].toDouble() / rowOf(rows, u"USD"_s)[u"price"_s].toDouble();
    const double close = values[0][u"close"_s].toString().toDouble();
    QVERIFY2(std::abs(close / boardRatio - 1) < 1e-4, qPrintable(QString::number(close)));

    // Every board row has a series against the dollar, the Toman rows too.
    const QJsonObject toman =
        object(*m_service, u"/FinanceApi/time-series?symbol=TMN%2FUSD&interval=1h&range=2"_s);
    QCOMPARE(toman[u"values"_s].toArray().size(), 2);
    // One Toman is 1 / 82'500 dollars, about 0.0000121. Rounded to four decimals it would be sent
    // as zero, which this check catches.
    QVERIFY(toman[u"values"_s][0][u"close"_s].toString().toDouble() > 0);
}

// The messages are the beginnings of the real ones, as the test compares with startsWith(); what
// follows, such as the list of intervals, may change freely. The symbol is encoded in the query
// and decoded in the message.
void TestDemoService::timeSeriesRefusesWhatItCannotAnswer_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("message");

    QTest::addRow("unknown symbol")
        << u"symbol=XYZ%2FUSD&interval=1h&range=25"_s << u"symbol not found: XYZ/USD"_s;
    QTest::addRow("symbol without pair")
        << u"symbol=EUR&interval=1h&range=25"_s << u"symbol not found: EUR"_s;
    QTest::addRow("unknown interval")
        << u"symbol=EUR%2FUSD&interval=1y&range=25"_s << u"interval must be one of"_s;
    QTest::addRow("range zero") << u"symbol=EUR%2FUSD&interval=1h&range=0"_s
                                << u"range must be a whole number"_s;
    QTest::addRow("range too long")
        << u"symbol=EUR%2FUSD&interval=1day&range=400"_s << u"range must be a whole number"_s;
}

// Time series refusals have a shape of their own, with status and message at the top, so
// verifyErrorBody() does not fit them. The missing values key is what Zolvek reads as a series
// without candles.
void TestDemoService::timeSeriesRefusesWhatItCannotAnswer() {
    QFETCH(QString, query);
    QFETCH(QString, message);

    const QJsonObject answer = object(*m_service, u"/FinanceApi/time-series?"_s + query);
    QCOMPARE(answer[u"status"_s].toString(), u"error"_s);
    QVERIFY(!answer.contains(u"values"_s));
    QVERIFY2(answer[u"message"_s].toString().startsWith(message),
             qPrintable(answer[u"message"_s].toString()));
}

void TestDemoService::sameSeedAndStartGiveTheSameAnswers() {
    // Two fresh twins: the letters come in the same order only from the first draw on.
    const QStringList arguments =
        withToken(DemoServiceProcess::deterministicArguments() << u"--quiet"_s);
    DemoServiceProcess first(arguments);
    DemoServiceProcess second(arguments);
    QStringList otherSeed = arguments;
    // Replaces the entry after "--seed", so the deterministic arguments must contain the option
    // and its value as two separate entries.
    otherSeed[otherSeed.indexOf(u"--seed"_s) + 1] = u"8"_s;
    DemoServiceProcess other(otherSeed);
    QString error;
    QVERIFY2(first.start(&error), qPrintable(error));
    QVERIFY2(second.start(&error), qPrintable(error));
    QVERIFY2(other.start(&error), qPrintable(error));

    const auto body = [&](const DemoServiceProcess& service, const QString& path) {
        // Icon addresses name the service's own port; the rest must match to the byte.
        return m_http.get(service.url(path), token)
            .body.replace(service.baseUrl().toEncoded(), "BASE");
    };
    // The letter path is listed four times because each request draws again: the twins must agree
    // on the sequence, not just on one letter.
    const QList<QString> paths{
        boardPath,  groupsPath,
        seriesPath, u"/FinanceApi/time-series?symbol=BTC%2FUSD&interval=15min&range=100"_s,
        letterPath, letterPath,
        letterPath, letterPath};
    for (const QString& path : paths)
        QCOMPARE(body(second, path), body(first, path));

    // Another seed: other walks, so other past prices.
    QVERIFY(body(other, seriesPath) != body(first, seriesPath));
}

// Needs a process of its own: the clock can only go forward, so a shared service could not be
// brought back to the start that other cases expect.
void TestDemoService::pricesMoveEveryMinute() {
    DemoServiceProcess service(
        withToken(DemoServiceProcess::deterministicArguments() << u"--quiet"_s));
    QString error;
    QVERIFY2(service.start(&error), qPrintable(error));
    // Moves the service's clock and returns the time it then reports, so each step is confirmed
    // before prices are read.
    const auto advance = [&](int seconds) {
        const auto answer =
            m_http.send("POST", service.url(u"/_control/clock"_s),
                        QJsonDocument(QJsonObject{{u"advanceSeconds"_s, seconds}}).toJson());
        return parse(answer.body)[u"now"_s].toString();
    };
    const auto dollar = [&] { return rowOf(board(service), u"USD"_s)[u"price"_s].toDouble(); };

    const double atStart = dollar();
    // After 59 seconds the time is still inside the minute 14:00, so the price must be the same.
    // One more second reaches 14:01 and the price takes its next step.
    QCOMPARE(advance(59), u"2025-07-03T14:00:59.000Z"_s);
    QCOMPARE(dollar(), atStart);
    QCOMPARE(advance(1), u"2025-07-03T14:01:00.000Z"_s);
    const double aMinuteLater = dollar();
    QVERIFY(aMinuteLater != atStart);
    // A step stays below one percent, which from 82'500 is less than 825 Toman.
    QVERIFY(std::abs(aMinuteLater / atStart - 1) < 0.01);
    QCOMPARE(object(service, groupsPath)[u"USD_IST"_s][0][u"price"_s].toDouble(), aMinuteLater);

    const QJsonArray minutes =
        object(service,
               u"/FinanceApi/time-series?symbol=EUR%2FUSD&interval=1min&range=2"_s)[u"values"_s]
            .toArray();
    // With candles of one minute the newest follows the moved clock to 14:01, and the one before
    // it is the start minute.
    QCOMPARE(minutes.size(), 2);
    QCOMPARE(minutes[0][u"datetime"_s].toString(), u"2025-07-03 14:01:00"_s);
    QCOMPARE(minutes[1][u"datetime"_s].toString(), u"2025-07-03 14:00:00"_s);
}

// Works on the shared service, and init() does not clear pinned prices. The pin therefore has to
// be removed at the end, or later cases would read 90'500.
void TestDemoService::aPriceCanBePinned() {
    const auto pin = [&](const QByteArray& body) {
        return m_http.send("POST", m_service->url(u"/_control/prices"_s), body);
    };
    QCOMPARE(pin(R"({"symbol":"USD","toman":90500})").status, 200);
    const QJsonObject dollar = rowOf(board(*m_service), u"USD"_s);
    QCOMPARE(dollar[u"price"_s].toDouble(), 90'500);
    // The buying and selling prices are formed around the pinned price, so the pin moves all
    // three.
    QVERIFY(dollar[u"buyPrice"_s].toDouble() > 90'500);
    QVERIFY(dollar[u"sellPrice"_s].toDouble() < 90'500);
    // The rate groups follow the pinned row, as they follow the board.
    QCOMPARE(object(*m_service, groupsPath)[u"USD_IST"_s][0][u"price"_s].toDouble(), 90'500);
    // The list holds exactly the one pin, so no other case has left one behind.
    QCOMPARE(parse(m_http.get(m_service->url(u"/_control/prices"_s)).body)[u"prices"_s],
             QJsonValue(QJsonObject{{u"USD"_s, 90'500}}));

    QCOMPARE(m_http.send("DELETE", m_service->url(u"/_control/prices?symbol=USD"_s)).status, 200);
    // Without the pin the row returns to the price of the current minute, which is still the start
    // minute of this service.
    QCOMPARE(rowOf(board(*m_service), u"USD"_s)[u"price"_s].toDouble(), 82'500);
    QCOMPARE(parse(m_http.get(m_service->url(u"/_control/prices"_s)).body)[u"prices"_s],
             QJsonValue(QJsonObject()));
}

// The meaning of expect depends on status: from 400 on it is the error message, otherwise a
// keyword that picks a check in the test. A status of 0 means that no HTTP answer came at all.
void TestDemoService::faultsAnswerAsSwitched_data() {
    QTest::addColumn<QString>("endpoint");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("expect");

    QTest::addRow("404") << u"board"_s << boardPath << u"404"_s << 404
                         << u"The requested resource was not found"_s;
    QTest::addRow("500") << u"rate-groups"_s << groupsPath << u"500"_s << 500
                         << u"Internal server error"_s;
    QTest::addRow("503") << u"pref-lang"_s << prefLangPath << u"503"_s << 503
                         << u"The service is temporarily unavailable"_s;
    QTest::addRow("empty") << u"letter"_s << letterPath << u"empty"_s << 200 << u"empty"_s;
    QTest::addRow("null") << u"time-series"_s << seriesPath << u"null"_s << 200 << u"null"_s;
    QTest::addRow("malformed") << u"board"_s << boardPath << u"malformed"_s << 200
                               << u"malformed"_s;
    // "shape" sends valid JSON of the wrong kind, so what arrives depends on the endpoint: the
    // board's array becomes an object, and the letter's object becomes an array.
    QTest::addRow("shape, array endpoint")
        << u"board"_s << boardPath << u"shape"_s << 200 << u"object"_s;
    QTest::addRow("shape, object endpoint")
        << u"letter"_s << letterPath << u"shape"_s << 200 << u"array"_s;
    QTest::addRow("delay") << u"pref-lang"_s << prefLangPath << u"delay:1"_s << 200 << u"late"_s;
    QTest::addRow("close") << u"rate-groups"_s << groupsPath << u"close"_s << 0 << u"closed"_s;
}

// Checks the common parts first and leaves early for error answers and for the closed connection,
// which have no JSON body of the usual kind. The remaining keywords look at the body.
void TestDemoService::faultsAnswerAsSwitched() {
    QFETCH(QString, endpoint);
    QFETCH(QString, path);
    QFETCH(QString, fault);
    QFETCH(int, status);
    QFETCH(QString, expect);

    setFault(endpoint, fault);
    if (QTest::currentTestFailed())
        return;
    const auto answer = m_http.get(m_service->url(path), token);
    QVERIFY(answer.finished);

    if (status >= 400) {
        verifyErrorBody(answer, status, QUrl(path).path(), expect);
        return;
    }
    QCOMPARE(answer.status, status);
    if (expect == u"closed"_s) {
        // The status of 0 alone would also fit other network failures; the error code shows that
        // the service closed the connection.
        QCOMPARE(answer.error, QNetworkReply::RemoteHostClosedError);
        return;
    }
    QCOMPARE(answer.contentType, "application/json");
    QJsonParseError parseError;
    // Parsed here and not with parse(), which would print a warning for bodies that are broken or
    // empty on purpose.
    const QJsonDocument document = QJsonDocument::fromJson(answer.body, &parseError);
    if (expect == u"empty"_s) {
        QVERIFY(answer.body.isEmpty());
    } else if (expect == u"null"_s) {
        QCOMPARE(answer.body, "null");
    } else if (expect == u"malformed"_s) {
        QVERIFY(!answer.body.isEmpty());
        QVERIFY(parseError.error != QJsonParseError::NoError);
    } else if (expect == u"object"_s) {
        QVERIFY(document.isObject());
    } else if (expect == u"array"_s) {
        QVERIFY(document.isArray());
    } else if (expect == u"late"_s) {
        // The fault asks for one second. The limit of 950 ms allows for a timer that fires
        // slightly early, while an answer without the delay would still miss it.
        QVERIFY2(answer.elapsedMs >= 950, qPrintable(QString::number(answer.elapsedMs)));
        // A late answer must still be the normal one.
        QCOMPARE(document[u"lang"_s].toString(), u"en"_s);
    }
}

void TestDemoService::redirectsEndInTheAnswer_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("sameOrigin");

    QTest::addRow("same origin") << u"redirect"_s << true;
    // The other origin has the same host and another port, which is enough to make it a different
    // origin.
    QTest::addRow("other origin") << u"redirect:other"_s << false;
}

void TestDemoService::redirectsEndInTheAnswer() {
    QFETCH(QString, fault);
    QFETCH(bool, sameOrigin);

    setFault(u"time-series"_s, fault);
    const auto redirect = m_http.get(m_service->url(seriesPath), token);
    // The exchange hands back the redirect itself, so the address can be examined before it is
    // followed by hand. A 307 tells the client to keep its method.
    QCOMPARE(redirect.status, 307);
    const QUrl target(QString::fromUtf8(redirect.location));
    QCOMPARE(target.host(), u"127.0.0.1"_s);
    QCOMPARE(target.port() == m_service->baseUrl().port(), sameOrigin);
    QCOMPARE(target.path(), u"/FinanceApi/time-series"_s);
    // Decoded before the comparison, so the check holds whether the slash of the symbol travels as
    // %2F or as it is.
    QCOMPARE(QUrlQuery(target).queryItemValue(u"symbol"_s, QUrl::FullyDecoded), u"EUR/USD"_s);

    // The target answers (the fault is still on, the redirected request skips it).
    const auto followed = m_http.get(target, token);
    QCOMPARE(followed.status, 200);
    QCOMPARE(parse(followed.body)[u"values"_s].toArray().size(), 25);
}

// The count in "all=empty@1" is kept for each endpoint separately: the letter uses up its one
// empty answer first, and the board still has its own afterwards.
void TestDemoService::faultsFromTheCommandLine() {
    DemoServiceProcess service(
        withToken({u"--quiet"_s, u"--fault"_s, u"letter=503"_s, u"--fault"_s, u"all=empty@1"_s}));
    QString error;
    QVERIFY2(service.start(&error), qPrintable(error));

    // The later switch replaced the earlier one for the letter; "all" reached every endpoint.
    QCOMPARE(m_http.get(service.url(letterPath), token).body, QByteArray());
    QCOMPARE(m_http.get(service.url(letterPath), token).status, 200);
    QCOMPARE(m_http.get(service.url(boardPath), token).body, QByteArray());
    QVERIFY(!m_http.get(service.url(boardPath), token).body.isEmpty());
}

// The count falls with each faulty answer: 500@2 is listed after the switch, 500@1 after the first
// request, and after the second the fault is gone and the third request gets 200.
void TestDemoService::faultWithCountWearsOff() {
    const QJsonObject body{
        {u"endpoint"_s, u"pref-lang"_s}, {u"fault"_s, u"500"_s}, {u"times"_s, 2}};
    const auto set =
        m_http.send("POST", m_service->url(u"/_control/faults"_s), QJsonDocument(body).toJson());
    // The count may be sent as a field of its own, and the list shows it in the same "@" form the
    // command line takes.
    QCOMPARE(parse(set.body)[u"faults"_s][u"pref-lang"_s].toString(), u"500@2"_s);

    QCOMPARE(m_http.get(m_service->url(prefLangPath), token).status, 500);
    QCOMPARE(
        parse(m_http.get(m_service->url(u"/_control/faults"_s)).body)[u"faults"_s][u"pref-lang"_s]
            .toString(),
        u"500@1"_s);
    QCOMPARE(m_http.get(m_service->url(prefLangPath), token).status, 500);
    QCOMPARE(m_http.get(m_service->url(prefLangPath), token).status, 200);
}

// The fault is good for one answer, so it shows which request used it.
void TestDemoService::faultsNeedTheTokenFirst() {
    setFault(u"board"_s, u"503@1"_s);
    QCOMPARE(m_http.get(m_service->url(boardPath)).status, 401);
    // The refused request did not use the fault up.
    QCOMPARE(m_http.get(m_service->url(boardPath), token).status, 503);
    QCOMPARE(m_http.get(m_service->url(boardPath), token).status, 200);
}

// Shows the three ways a switch can go: one endpoint cleared by name, all of them set at once, and
// all of them cleared.
void TestDemoService::controlPathListsAndClears() {
    setFault(u"board"_s, u"close"_s);
    setFault(u"letter"_s, u"delay:3@4"_s);
    const auto faults = [&] {
        return parse(m_http.get(m_service->url(u"/_control/faults"_s)).body)[u"faults"_s]
            .toObject();
    };
    QCOMPARE(faults(), (QJsonObject{{u"board"_s, u"close"_s}, {u"letter"_s, u"delay:3@4"_s}}));

    QCOMPARE(m_http.send("DELETE", m_service->url(u"/_control/faults?endpoint=board"_s)).status,
             200);
    QCOMPARE(faults(), (QJsonObject{{u"letter"_s, u"delay:3@4"_s}}));

    setFault(u"all"_s, u"null"_s);
    // "all" is stored as one entry for each of the five endpoints, not as an entry called all. The
    // count of five also shows that the letter's earlier delay was replaced and not kept beside
    // the new fault.
    QCOMPARE(faults().size(), 5);
    QCOMPARE(m_http.send("DELETE", m_service->url(u"/_control/faults"_s)).status, 200);
    QCOMPARE(faults(), QJsonObject());
}

// The bodies that reach the faults, clock and prices are wrong in one respect each, so a 400 can
// be put down to that one thing. Only the content type has a status of its own, 415.
void TestDemoService::controlPathRefusesBadRequests_data() {
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<int>("status");

    const QString faults = u"/_control/faults"_s;
    QTest::addRow("not JSON content")
        << QByteArray("POST") << faults << QByteArray(R"({"endpoint":"board","fault":"503"})")
        << QByteArray("text/plain") << 415;
    QTest::addRow("body not JSON") << QByteArray("POST") << faults << QByteArray("board=503")
                                   << QByteArray("application/json") << 400;
    QTest::addRow("unknown endpoint")
        << QByteArray("POST") << faults << QByteArray(R"({"endpoint":"quotes","fault":"503"})")
        << QByteArray("application/json") << 400;
    QTest::addRow("unknown fault")
        << QByteArray("POST") << faults << QByteArray(R"({"endpoint":"board","fault":"explode"})")
        << QByteArray("application/json") << 400;
    QTest::addRow("status the server cannot send")
        << QByteArray("POST") << faults << QByteArray(R"({"endpoint":"board","fault":"599"})")
        << QByteArray("application/json") << 400;
    QTest::addRow("times zero") << QByteArray("POST") << faults
                                << QByteArray(R"({"endpoint":"board","fault":"503","times":0})")
                                << QByteArray("application/json") << 400;
    QTest::addRow("clear unknown endpoint")
        << QByteArray("DELETE") << u"/_control/faults?endpoint=quotes"_s << QByteArray()
        << QByteArray() << 400;
    // Time that went back would undo what pricesMoveEveryMinute() relies on, so a negative step is
    // refused.
    QTest::addRow("clock backwards")
        << QByteArray("POST") << u"/_control/clock"_s << QByteArray(R"({"advanceSeconds":-60})")
        << QByteArray("application/json") << 400;
    const QString prices = u"/_control/prices"_s;
    QTest::addRow("price of an unknown row")
        << QByteArray("POST") << prices << QByteArray(R"({"symbol":"XYZ","toman":5})")
        << QByteArray("application/json") << 400;
    QTest::addRow("price of zero")
        << QByteArray("POST") << prices << QByteArray(R"({"symbol":"USD","toman":0})")
        << QByteArray("application/json") << 400;
    // The number would be acceptable without its quotes; a text is not converted.
    QTest::addRow("price as a text")
        << QByteArray("POST") << prices << QByteArray(R"({"symbol":"USD","toman":"90000"})")
        << QByteArray("application/json") << 400;
}

void TestDemoService::controlPathRefusesBadRequests() {
    QFETCH(QByteArray, verb);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(int, status);

    const auto answer = m_http.send(verb, m_service->url(path), body, contentType);
    QCOMPARE(answer.status, status);
    QVERIFY(!parse(answer.body)[u"error"_s][u"message"_s].toString().isEmpty());
    // init() has just cleared the faults, so an empty list here proves that the refused request
    // changed nothing.
    QCOMPARE(parse(m_http.get(m_service->url(u"/_control/faults"_s)).body)[u"faults"_s],
             QJsonValue(QJsonObject()));
}

void TestDemoService::controlPathIsForThisMachineOnly_data() {
    QTest::addColumn<QString>("peer");
    QTest::addColumn<bool>("allowed");

    QTest::addRow("IPv4 loopback") << u"127.0.0.1"_s << true;
    QTest::addRow("other IPv4 loopback") << u"127.8.9.10"_s << true;
    QTest::addRow("IPv6 loopback") << u"::1"_s << true;
    QTest::addRow("IPv4 loopback through IPv6") << u"::ffff:127.0.0.1"_s << true;
    QTest::addRow("private network") << u"192.168.1.20"_s << false;
    QTest::addRow("private network through IPv6") << u"::ffff:192.168.1.20"_s << false;
    QTest::addRow("IPv6 address") << u"2001:db8::1"_s << false;
    QTest::addRow("any address") << u"0.0.0.0"_s << false;
}

void TestDemoService::controlPathIsForThisMachineOnly() {
    QFETCH(QString, peer);
    QFETCH(bool, allowed);

    // The service listens on loopback only, so no other peer can reach it here; the rule that
    // guards the control path is checked on its own.
    QCOMPARE(ControlAccess::allows(QHostAddress(peer)), allowed);
}

void TestDemoService::iconsArePngBadgesWithoutToken() {
    const auto icon = m_http.get(m_service->url(u"/icons/USD.png"_s));
    QCOMPARE(icon.status, 200);
    QCOMPARE(icon.contentType, "image/png");
    // The PNG signature starts with the byte 0x89. The escape ends before the P, as P is not a
    // hexadecimal digit.
    QVERIFY(icon.body.startsWith("\x89PNG"));
    const QImage badge = QImage::fromData(icon.body, "PNG");
    QCOMPARE(badge.size(), QSize(128, 128));
    // The badge is a circle in a square of 128 pixels. The pixel (1, 1) lies about 89 from the
    // centre, outside the radius of 64, and is transparent; (20, 64) lies 44 from it, inside the
    // circle, and is opaque.
    QCOMPARE(qAlpha(badge.pixel(1, 1)), 0);
    QCOMPARE(qAlpha(badge.pixel(20, 64)), 255);
    // The letters are drawn over the circle's colour.
    QSet<QRgb> colours;
    // Reads the middle line of the badge. Background and letter colour alone would give two
    // colours; the smoothed edges of the letters add more.
    for (int x = 20; x < 108; ++x)
        colours << badge.pixel(x, 64);
    QVERIFY(colours.size() > 2);

    const auto other = m_http.get(m_service->url(u"/icons/EUR.png"_s));
    // The same point lies left of the letters in both badges, so different colours there mean
    // different circles for different symbols.
    QVERIFY(QImage::fromData(other.body, "PNG").pixel(20, 64) != badge.pixel(20, 64));

    const auto small = m_http.get(m_service->url(u"/icons/BTC.png?size=32"_s));
    QCOMPARE(QImage::fromData(small.body, "PNG").size(), QSize(32, 32));
    // The size comes from the request, so it has an upper limit, and a value beyond it is refused
    // and not cut down.
    QCOMPARE(m_http.get(m_service->url(u"/icons/BTC.png?size=4000"_s)).status, 400);

    // Every image the board names loads.
    for (const QJsonValue& row : board(*m_service)) {
        // A row may come without an image, so only those that name one are loaded. The requests
        // carry no token.
        if (row[u"image"_s].isString())
            QCOMPARE(m_http.get(QUrl(row[u"image"_s].toString())).status, 200);
    }
}

// The message is a piece of the text on standard error. For the last three rows it is the option's
// name, so the user learns which argument was wrong.
void TestDemoService::badCommandLinesAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::addRow("unknown fault")
        << QStringList{u"--fault"_s, u"board=explode"_s} << u"unknown fault"_s;
    QTest::addRow("unknown endpoint")
        << QStringList{u"--fault"_s, u"quotes=503"_s} << u"unknown endpoint"_s;
    QTest::addRow("delay without seconds")
        << QStringList{u"--fault"_s, u"board=delay"_s} << u"delay needs seconds"_s;
    QTest::addRow("start time") << QStringList{u"--start-time"_s, u"yesterday"_s}
                                << u"--start-time"_s;
    QTest::addRow("port") << QStringList{u"--port"_s, u"70000"_s} << u"--port"_s;
    QTest::addRow("letter") << QStringList{u"--letter"_s, u"9"_s} << u"--letter"_s;
}

void TestDemoService::badCommandLinesAreRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    // Runs the program directly and waits for it to end by itself, where the other cases wait for
    // a service that keeps running.
    QProcess process;
    process.start(QStringLiteral(ZOLVEK_DEMO_SERVICE_PATH), arguments);
    QVERIFY(process.waitForFinished(30'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    // Standard output is kept for the address of a running service, so a refused start must leave
    // it empty and explain itself on standard error.
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
    const QString error = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(error.contains(message), qPrintable(error));
}

void TestDemoService::outputNamesRequestsButNeverTheToken_data() {
    QTest::addColumn<bool>("quiet");

    QTest::addRow("request log") << false;
    QTest::addRow("quiet") << true;
}

// Three requests produce the three outcomes the log can name: an answer, a refusal and a
// connection closed without an answer. Both rows of the data share the checks below.
void TestDemoService::outputNamesRequestsButNeverTheToken() {
    QFETCH(bool, quiet);

    QStringList arguments = withToken({u"--fault"_s, u"letter=close"_s});
    if (quiet)
        arguments << u"--quiet"_s;
    DemoServiceProcess service(arguments);
    QString error;
    QVERIFY2(service.start(&error), qPrintable(error));
    QCOMPARE(m_http.get(service.url(boardPath), token).status, 200);
    QCOMPARE(m_http.get(service.url(prefLangPath), "not-the-token").status, 401);
    QCOMPARE(m_http.get(service.url(letterPath), token).error,
             QNetworkReply::RemoteHostClosedError);

    // Stopped by SIGTERM, as the run script does: a clean exit.
    QCOMPARE(service.stop(), 0);
    // The address and a line end are all of standard output, with or without --quiet, so a script
    // can read it as it is.
    QCOMPARE(service.standardOutput(), service.baseUrl().toEncoded() + '\n');
    const QByteArray log = service.standardError();
    QVERIFY(!log.contains(token));
    // Comparing with !quiet covers both rows: the line must be there in the normal run and must be
    // missing in the quiet one.
    QCOMPARE(log.contains("GET /FinanceApi/Home/currencies?rateGroupId=5 -> 200"), !quiet);
    QCOMPARE(log.contains("GET /FinanceApi/pref-lang -> 401"), !quiet);
    QCOMPARE(log.contains("GET /LetterSystem/random -> closed without answer"), !quiet);
}

// No display is needed: the service draws the badges in its own process, and QImage here only
// decodes them.
QTEST_GUILESS_MAIN(TestDemoService)
#include "tst_demo_service.moc"
