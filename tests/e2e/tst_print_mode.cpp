// zolvek --print, the built program run as a child process with nothing in its environment but a
// home, a configuration folder and the finance service's address and token, against the demo
// service with a fixed seed and a frozen clock: the text table, the JSON document and the candles
// compared with the files under tests/data/print_mode, and every failure with its status and its
// one line on standard error. The price history's prices, from a history the test records through
// the store's own code. The price alerts, from an alerts.json the test writes, read and never
// changed.

#include "demo_service_process.h"

#include "data/alerts/alert_rule_store.h"
#include "data/history/price_history_database.h"
#include "print/plain_json.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The demo services are started with this token and the runs are given the same one. The "error
// answer" row passes a different one on purpose, to be refused.
const QString token = u"print-mode-token-3a9d"_s;

// What one run of the program left behind. The status stays -1 when the process did not end by
// itself in a normal way, a value no case expects, so a crash or a hang cannot pass for one of the
// expected statuses 0, 1 and 2. Standard output is kept as raw bytes, for the JSON parser and for
// exact comparison.
struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// A number written in the exponent form (1.21271e-05), which neither CSV nor JSON carries.
const QRegularExpression exponentForm(u"[0-9][eE][+-]?[0-9]"_s);

// A file that cannot be opened gives a warning and an empty array. A function with a return value
// cannot use QVERIFY, so the failure shows up in the caller's comparison, with the warning above
// it naming the path.
QByteArray golden(const QString& name) {
    QFile file(QStringLiteral(ZOLVEK_TEST_DATA_DIR) + u"/print_mode/"_s + name);
    if (!file.open(QIODevice::ReadOnly))
        qWarning("cannot read %s", qPrintable(file.fileName()));
    return file.readAll();
}

} // namespace

// The cases share one running demo service but no files. For each data row init() makes a new
// home, the case puts into it what the program is to find (preferences, history, holdings,
// alerts), runZolvek() starts the program on that home, and the case then compares status, output
// and the files left behind. The path helpers and runZolvek() have to agree on the folder layout
// below the home.
class TestPrintMode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void printsTheBoardAsText_data();
    void printsTheBoardAsText();
    void printsTheBoardAsJson();
    void printsTheTomanRowsAndTinyPricesAsJson();
    void printsTheCandles_data();
    void printsTheCandles();
    void failsWithItsStatusAndOneLine_data();
    void failsWithItsStatusAndOneLine();
    void printsTheHistory_data();
    void printsTheHistory();
    void printsTheHistoryAsJson();
    void convertsAnAmount_data();
    void convertsAnAmount();
    void printsTheHoldings();
    void leavesDamagedHoldingsAlone();
    void printsTheAlerts_data();
    void printsTheAlerts();
    void printsTheAlertsAsJson();
    void printsNoAlertsWithoutTheFile();
    void leavesUnreadableAlertsAlone_data();
    void leavesUnreadableAlertsAlone();

private:
    // Writes alerts.json as the program would; its bytes.
    QByteArray writeAlerts();
    [[nodiscard]] QString alertsPath() const;
    // Records a few answers into the history of this case's home, as the program would.
    void recordHistory();
    [[nodiscard]] QString historyPath() const;
    // baseUrl empty: no service configured.
    Run runZolvek(const QStringList& arguments, const QString& baseUrl, const QString& accessToken);
    // Takes the whole text of the preferences file, its [General] line included. Call it before
    // runZolvek(), as the program is a separate process that reads the file by itself.
    void savePreferences(const QString& ini);
    [[nodiscard]] QString preferencesPath() const;

    // Replaced before each data row. The path helpers are computed from it at the time of the
    // call, so a path kept from an earlier row would point into a folder that is gone.
    std::unique_ptr<QTemporaryDir> m_home;
    // The time zone of the program's clock times; the system's when empty.
    QString m_timeZone;
    // Started once in initTestCase() and used by every case that needs prices. Since its seed and
    // clock are fixed, the order of the cases does not change what it answers.
    std::unique_ptr<DemoServiceProcess> m_service;
    QString m_stoppedServiceUrl;
};

// Runs once before the cases. A QVERIFY that fails here makes Qt Test skip them all, so no case
// has to check that the service is up.
void TestPrintMode::initTestCase() {
    QStringList arguments = DemoServiceProcess::deterministicArguments();
    arguments << u"--token"_s << token << u"--quiet"_s;
    m_service = std::make_unique<DemoServiceProcess>(arguments);
    QString error;
    QVERIFY2(m_service->start(&error), qPrintable(error));

    // An address where nothing answers: one of a service that has been stopped.
    DemoServiceProcess stopped(arguments);
    QVERIFY2(stopped.start(&error), qPrintable(error));
    // Taken before stop(), while the address is known to be that of a service that did start. The
    // cases with "stopped" therefore fail on the connection and not on a malformed address.
    m_stoppedServiceUrl = stopped.baseUrl().toString();
    stopped.stop();
}

// Qt Test calls this before every data row, not just once for each test function, so two rows of
// the same case do not see each other's files. Replacing the pointer also destroys the former
// QTemporaryDir, which removes its folder.
void TestPrintMode::init() {
    // A fresh home for every case: no preferences, no log.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // printsTheAlerts() sets a zone. Without this line it would stay set for the cases that run
    // after it.
    m_timeZone.clear();
}

// The config folder here is the one runZolvek() passes as XDG_CONFIG_HOME. If one of them changed
// alone, the program would start without the saved preferences and the rows that depend on them
// would fail.
QString TestPrintMode::preferencesPath() const {
    return m_home->filePath(u"config/Zolvek/Zolvek.conf"_s);
}

// A QVERIFY that fails in a helper marks the case as failed but returns only from the helper; the
// caller goes on. The local QFile is closed when the function returns, so the text is on disk
// before the program starts.
void TestPrintMode::savePreferences(const QString& ini) {
    QVERIFY(QDir().mkpath(QFileInfo(preferencesPath()).absolutePath()));
    QFile file(preferencesPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ini.toUtf8());
}

Run TestPrintMode::runZolvek(const QStringList& arguments, const QString& baseUrl,
                             const QString& accessToken) {
    // Starts empty instead of from the system's environment, so a language, time zone or ZOLVEK_
    // variable set on the developer's machine cannot change the output.
    QProcessEnvironment environment;
    environment.insert(u"HOME"_s, m_home->path());
    environment.insert(u"XDG_CONFIG_HOME"_s, m_home->filePath(u"config"_s));
    // Must stay the folder that historyPath(), alertsPath() and the holdings cases write to.
    // Otherwise the program would look elsewhere and report no data.
    environment.insert(u"XDG_DATA_HOME"_s, m_home->filePath(u"data"_s));
    if (!baseUrl.isEmpty())
        environment.insert(u"ZOLVEK_API_BASE_URL"_s, baseUrl);
    // An empty argument leaves the variable out altogether instead of setting it to an empty text,
    // so the program sees the same as a user who has configured nothing.
    if (!accessToken.isEmpty())
        environment.insert(u"ZOLVEK_API_TOKEN"_s, accessToken);
    if (!m_timeZone.isEmpty())
        environment.insert(u"TZ"_s, m_timeZone);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZOLVEK_PATH), arguments);
    Run run;
    // A hang guard only: a service that does not answer costs three attempts and two pauses.
    if (!process.waitForFinished(120'000)) {
        // Also reached when the program could not be started, as waitForFinished() returns false
        // then too. The second wait lets the killed child end before its QProcess is destroyed.
        // The caller gets status -1 and no output.
        process.kill();
        process.waitForFinished();
        return run;
    }
    // exitCode() has a meaning only after a normal exit, so a crash is turned into -1 here.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // The two streams are read apart, which lets a case demand an empty standard error next to a
    // full standard output, and the other way round.
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The preferences column holds the text of the preferences file, and an empty one means that no
// file is made. The rows go from defaults, to options, to saved values, to both together.
void TestPrintMode::printsTheBoardAsText_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("preferences");
    QTest::addColumn<QString>("goldenFile");

    QTest::addRow("nothing saved: registered rows, dollar, English")
        << QStringList{} << QString() << u"board_dollar_en.txt"_s;
    // The language option also decides the digits and words of the table, so this row has a
    // Persian file to compare with although nothing is saved.
    QTest::addRow("toman by symbol in any case, Persian")
        << QStringList{u"--currency"_s, u"tmn"_s, u"--lang"_s, u"fa"_s} << QString()
        << u"board_toman_fa.txt"_s;
    // No options at all: what differs from the first row comes from the preferences file. The list
    // of symbols is saved with a space after each comma, which the reader has to accept.
    QTest::addRow("saved language, currency and rows")
        << QStringList{}
        << u"[General]\napp_locale=fa\nsaved_currency_drop_down_type=euro\n"
           u"saved_currency_type=EUR_IST\nsaved_currencies=EUR, USD, TMN\n"_s
        << u"board_saved_euro_fa.txt"_s;
    // Both the language and the currency are saved with other values than the options give (fa
    // against en, aed against Euro), so the comparison fails if a saved value wins. The symbols
    // mix upper and lower case.
    QTest::addRow("options over the saved preferences")
        << QStringList{u"--currency"_s, u"Euro"_s,      u"--lang"_s,
                       u"en"_s,         u"--symbols"_s, u"usd,EUR,TMN,irr"_s}
        << u"[General]\napp_locale=fa\nsaved_currency_drop_down_type=aed\n"_s
        << u"board_euro_en.txt"_s;
    // The rial row counts rials: ten times the Toman row, 10 in the Toman display.
    QTest::addRow("Toman and rial rows in Toman")
        << QStringList{u"--currency"_s, u"toman"_s, u"--symbols"_s, u"IRR,TMN,USD"_s} << QString()
        << u"board_toman_rows_toman_en.txt"_s;
    // The same symbols and currency as in printsTheTomanRowsAndTinyPricesAsJson(), so the two
    // expected files show the same rows as text and as JSON.
    QTest::addRow("Toman and rial rows and a tiny price in dollars, Persian")
        << QStringList{u"--currency"_s, u"dollar"_s,    u"--lang"_s,
                       u"fa"_s,         u"--symbols"_s, u"IQD,TMN,IRR"_s}
        << QString() << u"board_toman_rows_dollar_fa.txt"_s;
}

void TestPrintMode::printsTheBoardAsText() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, preferences);
    QFETCH(QString, goldenFile);
    if (!preferences.isEmpty())
        savePreferences(preferences);
    // Stays empty when there is no preferences file. The comparison at the end then also fails if
    // the run creates one with something in it.
    QByteArray savedBefore;
    if (QFile file(preferencesPath()); file.open(QIODevice::ReadOnly))
        savedBefore = file.readAll();

    const Run run =
        runZolvek(QStringList{u"--print"_s} + arguments, m_service->baseUrl().toString(), token);
    // The status comes first, with standard error as the message, so a failing run explains itself
    // instead of showing up as a difference from an empty table.
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    // Compared as decoded text and not as bytes, so that a failure prints the Persian digits in a
    // readable form.
    QCOMPARE(QString::fromUtf8(run.out), QString::fromUtf8(golden(goldenFile)));

    // Preferences are read, never written; the window's log is not touched.
    QByteArray savedAfter;
    if (QFile file(preferencesPath()); file.open(QIODevice::ReadOnly))
        savedAfter = file.readAll();
    QCOMPARE(savedAfter, savedBefore);
    QVERIFY(!QFile::exists(m_home->filePath(u"Documents/app_logs.txt"_s)));
}

void TestPrintMode::printsTheBoardAsJson() {
    const Run run = runZolvek({u"--print"_s, u"--json"_s, u"--currency"_s, u"TOMAN"_s},
                              m_service->baseUrl().toString(), token);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QJsonParseError error;
    // Text that is not JSON gives an empty object here. The check of the parse error below tells
    // that apart from a document with missing values.
    QJsonObject printed = QJsonDocument::fromJson(run.out, &error).object();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));

    // The client's clock is not frozen: only the form of the time is fixed.
    static const QRegularExpression iso8601(
        uR"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d(\.\d{3})?(Z|[+-]\d\d:\d\d)$)"_s);
    // take() returns the time and removes it from the object in one step. What is left can then be
    // compared as a whole with the expected document, whose own time is removed as well.
    const QString time = printed.take(u"time"_s).toString();
    QVERIFY2(iso8601.match(time).hasMatch(), qPrintable(time));

    QJsonObject expected = QJsonDocument::fromJson(golden(u"board_toman.json"_s)).object();
    expected.remove(u"time"_s);
    // Compares all keys and values, in any order of the keys, so a field added to the output fails
    // here until the expected file has it too.
    QCOMPARE(printed, expected);
}

void TestPrintMode::printsTheTomanRowsAndTinyPricesAsJson() {
    const Run run = runZolvek(
        {u"--print"_s, u"--json"_s, u"--currency"_s, u"dollar"_s, u"--symbols"_s, u"IQD,TMN,IRR"_s},
        m_service->baseUrl().toString(), token);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // The Iraqi dinar costs less than a thousandth of a dollar: still a plain decimal.
    QVERIFY2(!QString::fromUtf8(run.out).contains(exponentForm), run.out.constData());
    QJsonObject printed = QJsonDocument::fromJson(run.out).object();
    // The time is that of the run and differs each time, so it is taken out of both documents
    // before they are compared.
    printed.remove(u"time"_s);
    QJsonObject expected =
        QJsonDocument::fromJson(golden(u"board_toman_rows_dollar.json"_s)).object();
    expected.remove(u"time"_s);
    QCOMPARE(printed, expected);

    const QJsonArray rows = printed.value(u"rows"_s).toArray();
    QCOMPARE(rows.size(), 3);
    // In board order: the Toman row has no order, the rial row comes last.
    const QJsonObject toman = rows.at(0).toObject();
    // The symbols were asked for as IQD, TMN, IRR but are expected with TMN first and IRR last, so
    // the order of the option does not decide the order of the rows.
    const QJsonObject rial = rows.at(2).toObject();
    QCOMPARE(toman.value(u"symbol"_s).toString(), u"TMN"_s);
    QCOMPARE(rial.value(u"symbol"_s).toString(), u"IRR"_s);
    // Checks the two rows against each other, independent of the expected file: if that file were
    // made anew with a wrong factor, this would still fail. QCOMPARE compares doubles with a small
    // relative tolerance, which absorbs the rounding of such tiny prices.
    for (const auto& key : {u"price"_s, u"buy"_s, u"sell"_s})
        QCOMPARE(rial.value(key).toDouble(), 10 * toman.value(key).toDouble());
}

void TestPrintMode::printsTheCandles_data() {
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("goldenFile");

    // Given in lower case for the CSV run, while the JSON run converts it to upper case, so both
    // spellings must lead to the same candles.
    QTest::addRow("euro") << u"eur"_s << u"candles_eur.csv"_s;
    // The Toman in dollars: every value below a ten-thousandth.
    QTest::addRow("toman") << u"TMN"_s << u"candles_tmn.csv"_s;
}

void TestPrintMode::printsTheCandles() {
    QFETCH(QString, symbol);
    QFETCH(QString, goldenFile);
    const Run csv =
        runZolvek({u"--print"_s, u"--candles"_s, symbol}, m_service->baseUrl().toString(), token);
    QVERIFY2(csv.status == 0, qPrintable(csv.err));
    QCOMPARE(QString::fromUtf8(csv.out), QString::fromUtf8(golden(goldenFile)));
    QVERIFY2(!QString::fromUtf8(csv.out).contains(exponentForm), csv.out.constData());

    // The same candles as JSON objects, value for value.
    const Run json = runZolvek({u"--print"_s, u"--candles"_s, symbol.toUpper(), u"--json"_s},
                               m_service->baseUrl().toString(), token);
    QVERIFY2(json.status == 0, qPrintable(json.err));
    QVERIFY2(!QString::fromUtf8(json.out).contains(exponentForm), json.out.constData());
    const QJsonArray candles = QJsonDocument::fromJson(json.out).array();
    // The text ends with a line break, so a plain split would give one more, empty, part. Skipping
    // empty parts and removing the header leaves line i beside candle i.
    QStringList lines = QString::fromUtf8(csv.out).split(u'\n', Qt::SkipEmptyParts);
    lines.removeFirst();
    // The exact count keeps the loop below from passing on two empty outputs, and the equal sizes
    // checked next keep lines.at(i) within its range. The CSV has 26 lines: the header and 25
    // candles.
    QCOMPARE(candles.size(), 25);
    QCOMPARE(candles.size(), lines.size());
    for (qsizetype i = 0; i < candles.size(); ++i) {
        const QJsonObject candle = candles.at(i).toObject();
        const QStringList fields = lines.at(i).split(u',');
        QCOMPARE(candle.value(u"time"_s).toString(), fields.at(0));
        const QStringList names{u"open"_s, u"high"_s, u"low"_s, u"close"_s};
        // Field 0 is the time, so open, high, low and close are the fields 1 to 4, hence f + 1.
        // The times are compared as text, the prices as numbers.
        for (qsizetype f = 0; f < names.size(); ++f)
            QCOMPARE(candle.value(names.at(f)).toDouble(), fields.at(f + 1).toDouble());
    }
}

// Status 2 is for a request that cannot be carried out as written, status 1 for one that failed on
// the way to the prices. firstLine is just the beginning of the message; where the rest depends on
// the network error, it stops after "zolvek: ".
void TestPrintMode::failsWithItsStatusAndOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("service"); // "demo", "stopped" or "none"
    QTest::addColumn<QString>("accessToken");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("firstLine");

    QTest::addRow("unknown currency") << QStringList{u"--currency"_s, u"yen"_s} << u"demo"_s
                                      << token << 2 << u"zolvek: unknown currency 'yen'."_s;
    QTest::addRow("unknown language") << QStringList{u"--lang"_s, u"xx"_s} << u"demo"_s << token
                                      << 2 << u"zolvek: unknown language 'xx'."_s;
    QTest::addRow("unknown symbol") << QStringList{u"--symbols"_s, u"USD,ZZZ"_s} << u"demo"_s
                                    << token << 2 << u"zolvek: the board lists no symbol 'ZZZ'."_s;
    QTest::addRow("unknown option") << QStringList{u"--bogus"_s} << u"demo"_s << token << 2
                                    << u"zolvek: Unknown option 'bogus'."_s;
    QTest::addRow("service not configured")
        << QStringList{} << u"none"_s << token << 1
        << u"zolvek: The finance service address is not configured"_s;
    // The request reaches the service and is refused there. The message expected is the one in the
    // service's answer, with the program's name put before it.
    QTest::addRow("error answer: the service's message")
        << QStringList{} << u"demo"_s << u"wrong-token"_s << 1 << u"zolvek: Invalid access token"_s;
    // The same unknown symbol would end with status 2 if the board had been read. Without a board
    // nothing can be said about the symbol, so the failed connection has to be reported, with
    // status 1.
    QTest::addRow("service down, before an unknown symbol is known")
        << QStringList{u"--symbols"_s, u"ZZZ"_s} << u"stopped"_s << token << 1 << u"zolvek: "_s;
    QTest::addRow("candles of a symbol the board does not list")
        << QStringList{u"--candles"_s, u"FOO"_s} << u"demo"_s << token << 2
        << u"zolvek: the board lists no symbol 'FOO'."_s;
    QTest::addRow("candles, service down before the symbol is known")
        << QStringList{u"--candles"_s, u"FOO"_s} << u"stopped"_s << token << 1 << u"zolvek: "_s;
    // A missing history file is treated like a history without this symbol: status 2, and no
    // service is needed to find out.
    QTest::addRow("history of a symbol never recorded, no history at all")
        << QStringList{u"--history"_s, u"USD"_s} << u"none"_s << token << 2
        << u"zolvek: the price history knows no symbol 'USD'."_s;
    QTest::addRow("conversion from a row the board does not list")
        << QStringList{u"--convert"_s, u"100"_s, u"XYZ"_s, u"EUR"_s} << u"demo"_s << token << 2
        << u"zolvek: the board lists no symbol 'XYZ'."_s;
    // A comma is accepted as a separator of thousands: convertsAnAmount_data() has "2,500" for
    // 2500. Here two digits follow it, and the amount must be refused rather than read as 5 or as
    // 0.05.
    QTest::addRow("conversion of a German decimal comma")
        << QStringList{u"--convert"_s, u"0,05"_s, u"USD"_s, u"EUR"_s} << u"demo"_s << token << 2
        << u"zolvek: '0,05' is not an amount."_s;
    QTest::addRow("conversion without its target")
        << QStringList{u"--convert"_s, u"100"_s, u"USD"_s} << u"demo"_s << token << 2
        << u"zolvek: --convert AMOUNT needs FROM and TO after it."_s;
    QTest::addRow("conversion as JSON")
        << QStringList{u"--convert"_s, u"100"_s, u"USD"_s, u"EUR"_s, u"--json"_s} << u"demo"_s
        << token << 2 << u"zolvek: --convert prints a number, never JSON."_s;
    // The range is refused although there is no history either, so the message about the range has
    // to win over the one about the unknown symbol.
    QTest::addRow("history over an unknown range")
        << QStringList{u"--history"_s, u"USD"_s, u"--since"_s, u"2w"_s} << u"none"_s << token << 2
        << u"zolvek: unknown range '2w' (7d, 30d or 1y)."_s;
}

void TestPrintMode::failsWithItsStatusAndOneLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, service);
    QFETCH(QString, accessToken);
    QFETCH(int, status);
    QFETCH(QString, firstLine);
    // Any other name gives an empty address, and runZolvek() then leaves the variable out.
    const QString baseUrl = service == u"demo"_s      ? m_service->baseUrl().toString()
                            : service == u"stopped"_s ? m_stoppedServiceUrl
                                                      : QString();

    const Run run = runZolvek(QStringList{u"--print"_s} + arguments, baseUrl, accessToken);
    QCOMPARE(run.status, status);
    // Printing never makes a history.
    QVERIFY(!QFile::exists(historyPath()));
    // Nothing may reach standard output on a failure, so a script that reads the output does not
    // take a message for data.
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    // The last line ends with a line break, so the split gives one more, empty, part at the end. A
    // single line such as "zolvek: x" therefore counts as two parts.
    const QStringList lines = run.err.split(u'\n');
    QVERIFY2(lines.constFirst().startsWith(firstLine), qPrintable(run.err));
    // The size is tested before lines.at(2) is used, as at() must not be called beyond the end.
    // The parts are the message at 0, the empty line at 1 and the usage at 2.
    if (status == 2) {
        // The line, an empty line, then the usage.
        QVERIFY2(lines.size() > 2 && lines.at(2).startsWith(u"Usage: zolvek"_s),
                 qPrintable(run.err));
    } else {
        QCOMPARE(lines.size(), 2); // one line and its end
    }
}

QString TestPrintMode::historyPath() const {
    return m_home->filePath(u"data/Zolvek/history.sqlite"_s);
}

namespace {

// Recorded relative to the moment the case runs: --since counts back from the printing's clock.
const QDateTime recordedFrom = QDateTime::currentDateTimeUtc();

// An answer with one row, its prices in Toman and the same rates each time: 90,000 Toman for a
// dollar, 100,000 for a euro. The round rates make most expected values short: 94,500 Toman are
// 1.05 dollars or 0.945 euros. std::nullopt stands for a price the service did not send.
HistoryAnswer recorded(qint64 secondsAgo, const QString& symbol, double price,
                       std::optional<double> buy, std::optional<double> sell) {
    HistoryAnswer answer{
        .receivedAt = recordedFrom.addSecs(-secondsAgo), .quotes = {}, .rates = {}};
    answer.rates.setRate(CurrencyConvertorType::toman, 1);
    answer.rates.setRate(CurrencyConvertorType::dollar, 90000);
    answer.rates.setRate(CurrencyConvertorType::euro, 100000);
    answer.quotes.append(
        {.symbol = symbol, .title = symbol, .price = price, .buy = buy, .sell = sell});
    return answer;
}

// The line --history prints for a recorded moment.
QString line(qint64 secondsAgo, const QString& price, const QString& buy, const QString& sell) {
    // recordedFrom is set once, when the test program starts, so the lines built in the data
    // function match the moments recorded later by the case. A price that is not there is an empty
    // field: the row of 40 days ago ends in "0.8,,".
    return QStringList{recordedFrom.addSecs(-secondsAgo).toString(Qt::ISODateWithMs), price, buy,
                       sell}
        .join(u',');
}

} // namespace

// Writes four moments for USD and one for EUR, placed so that each range of --since cuts them
// differently: 7d keeps the two of today, 30d adds the one of ten days ago, and 1y reaches the one
// of 40 days ago. EUR has nothing within seven days.
void TestPrintMode::recordHistory() {
    PriceHistoryDatabase history({.path = historyPath()});
    // The home is new and no data folder is made here first, so open() has to manage without one.
    // If this check fails, the helper returns early and the case goes on without a history.
    QCOMPARE(history.open(recordedFrom), HistoryProblem::none);
    const qint64 day = 24 * 3600;
    // Recorded from the oldest to the newest, the order in which a running program would receive
    // them. The printing is expected the other way round, newest first.
    for (const HistoryAnswer& answer :
         {recorded(40 * day, u"USD"_s, 72000, std::nullopt, std::nullopt),
          recorded(10 * day, u"USD"_s, 81000, 81500, 80500),
          recorded(10 * day, u"EUR"_s, 99000, std::nullopt, std::nullopt),
          recorded(2 * 3600, u"USD"_s, 90000, 90900, 89100),
          recorded(3600, u"USD"_s, 94500, 94950, std::nullopt)}) {
        QCOMPARE(history.record(answer), PriceHistoryDatabase::WriteResult::written);
    }
    // The older ones become hourly candles, as in a program that has run for a while.
    while (history.rollUpStep(recordedFrom)) {
    }
}

void TestPrintMode::printsTheHistory_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");
    const qint64 day = 24 * 3600;

    // 81,500 / 90,000 is 0.90555... and has no short decimal form, so the expected text is made
    // with plainNumber(). For the moments of 10 and 40 days ago the time and price are expected as
    // recorded, although recordHistory() has rolled up the older entries by then.
    QTest::addRow("everything kept, in dollars by default")
        << QStringList{u"--history"_s, u"usd"_s}
        << QStringList{
               u"time,price,buy,sell"_s, line(3600, u"1.05"_s, u"1.055"_s, QString()),
               line(2 * 3600, u"1"_s, u"1.01"_s, u"0.99"_s),
               line(10 * day, u"0.9"_s, plainNumber(81500.0 / 90000), plainNumber(80500.0 / 90000)),
               line(40 * day, u"0.8"_s, QString(), QString())};
    // The entry of ten days ago falls out of the range. In Toman the recorded numbers come back
    // unchanged, as the rate of the Toman is 1.
    QTest::addRow("seven days in Toman")
        << QStringList{u"--history"_s, u"USD"_s, u"--since"_s, u"7d"_s, u"--currency"_s, u"toman"_s}
        << QStringList{u"time,price,buy,sell"_s, line(3600, u"94500"_s, u"94950"_s, QString()),
                       line(2 * 3600, u"90000"_s, u"90900"_s, u"89100"_s)};
    // The entry of 40 days ago falls out. Divided by the euro rate of 100,000, 81,000 Toman become
    // 0.81.
    QTest::addRow("thirty days in euros")
        << QStringList{u"--history"_s, u"USD"_s,        u"--since"_s,
                       u"30d"_s,       u"--currency"_s, u"EUR_IST"_s}
        << QStringList{u"time,price,buy,sell"_s, line(3600, u"0.945"_s, u"0.9495"_s, QString()),
                       line(2 * 3600, u"0.9"_s, u"0.909"_s, u"0.891"_s),
                       line(10 * day, u"0.81"_s, u"0.815"_s, u"0.805"_s)};
    // EUR was recorded ten days ago, so the symbol is known and the run succeeds with no points. A
    // symbol that was never recorded ends with status 2 instead.
    QTest::addRow("a known row with nothing in the range: the header alone")
        << QStringList{u"--history"_s, u"EUR"_s, u"--since"_s, u"7d"_s}
        << QStringList{u"time,price,buy,sell"_s};
}

void TestPrintMode::printsTheHistory() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    recordHistory();
    // No service: the history is read from the file alone.
    const Run run = runZolvek(QStringList{u"--print"_s} + arguments, QString(), QString());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    // The added line break belongs to the last line: the header alone is also expected to end with
    // one.
    QCOMPARE(QString::fromUtf8(run.out), lines.join(u'\n') + u'\n');
}

void TestPrintMode::printsTheHistoryAsJson() {
    recordHistory();
    // Read after recordHistory() and before the run, to be compared byte for byte at the end. The
    // history must therefore be opened for reading without leaving a trace in the file.
    const QByteArray before = [this] {
        QFile file(historyPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    const Run run = runZolvek({u"--print"_s, u"--history"_s, u"USD"_s, u"--since"_s, u"1y"_s,
                               u"--json"_s, u"--currency"_s, u"toman"_s},
                              QString(), QString());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    const QJsonArray points = QJsonDocument::fromJson(run.out).array();
    // The range of a year covers all four moments of USD. The one recorded for EUR must not appear
    // among them.
    QCOMPARE(points.size(), 4);
    const QJsonObject newest = points.at(0).toObject();
    QCOMPARE(newest.value(u"time"_s).toString(),
             recordedFrom.addSecs(-3600).toString(Qt::ISODateWithMs));
    QVERIFY(newest.value(u"time"_s).toString().endsWith(u'Z'));
    QCOMPARE(newest.value(u"price"_s).toDouble(), 94500.0);
    QCOMPARE(newest.value(u"buy"_s).toDouble(), 94950.0);
    // The key has to be there with the value null. For a missing key value() gives an undefined
    // value, for which isNull() is false.
    QVERIFY(newest.value(u"sell"_s).isNull());
    QCOMPARE(points.at(3).toObject().value(u"price"_s).toDouble(), 72000.0);
    // Printing changed nothing in the file.
    QFile file(historyPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

// The arguments are those that follow --convert: the amount, the source, the target, then further
// options. The expected numbers are computed here from the two prices and not copied from an
// output.
void TestPrintMode::convertsAnAmount_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("expected");
    // The demo service's frozen board: a dollar 82,500 Toman, a euro 89,513; the dollar's rate
    // group (USD_IST) follows the dollar row.
    constexpr double dollar = 82'500;
    constexpr double euro = 89'513;
    // Through Toman: 100 × 82,500 / 89,513, about 92.165 euros.
    QTest::addRow("dollars in euros")
        << QStringList{u"100"_s, u"USD"_s, u"EUR"_s} << 100 * dollar / euro;
    QTest::addRow("typed in Persian digits, in Persian")
        << QStringList{u"۱۰۰"_s, u"USD"_s, u"EUR"_s, u"--lang"_s, u"fa"_s} << 100 * dollar / euro;
    QTest::addRow("grouped, lower case")
        << QStringList{u"2,500"_s, u"eur"_s, u"usd"_s} << 2500 * euro / dollar;
    QTest::addRow("a display currency into the Toman row")
        << QStringList{u"1"_s, u"USD_IST"_s, u"TMN"_s} << dollar;
    // 4,125 / 82,500 = 0.05. The Toman row is its own unit, so one division is enough.
    QTest::addRow("Toman into dollars") << QStringList{u"4125"_s, u"TMN"_s, u"USD"_s} << 0.05;
    // The amount begins with a dash and must not be taken for an option. Expected are -123,750
    // Toman.
    QTest::addRow("a negative amount")
        << QStringList{u"-1.5"_s, u"USD"_s, u"TMN"_s} << -1.5 * dollar;
}

void TestPrintMode::convertsAnAmount() {
    QFETCH(QStringList, arguments);
    QFETCH(double, expected);
    const Run run = runZolvek(QStringList{u"--print"_s, u"--convert"_s} + arguments,
                              m_service->baseUrl().toString(), token);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    // Alone on its line, Latin digits and a point whatever the language.
    static const QRegularExpression plain(u"^-?[0-9]+(\\.[0-9]+)?\n$"_s);
    // The pattern allows one number and one line break, so a unit, a grouping comma or a Persian
    // digit fails here before the value is looked at.
    QVERIFY2(plain.match(QString::fromUtf8(run.out)).hasMatch(), run.out.constData());
    // The comparison of doubles has a small relative tolerance, so the printed number may be
    // rounded in its last digits.
    QCOMPARE(run.out.trimmed().toDouble(), expected);
}

void TestPrintMode::printsTheHoldings() {
    const QString path = m_home->filePath(u"data/Zolvek/holdings.json"_s);
    // The home is new and has no data folder yet, and QFile does not make one.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format":1,"holdings":[)"
               R"({"id":"a","symbol":"USD","amount":500,"price":"price"},)"
               R"({"id":"b","symbol":"EUR","amount":2.5,"price":"price"},)"
               R"({"id":"c","symbol":"GONE","amount":7,"price":"price"}]})");
    // Closing writes the buffered bytes out. The program runs while this object still exists, so
    // it could otherwise find an empty or partial file.
    file.close();

    const Run json =
        runZolvek({u"--print"_s, u"--holdings"_s, u"--json"_s, u"--currency"_s, u"dollar"_s},
                  m_service->baseUrl().toString(), token);
    QVERIFY2(json.status == 0, qPrintable(json.err));
    const QJsonObject document = QJsonDocument::fromJson(json.out).object();
    // The option says "dollar", but the document names the currency by its symbol.
    QCOMPARE(document.value(u"currency"_s).toObject().value(u"symbol"_s).toString(), u"USD_IST"_s);
    const QJsonArray lines = document.value(u"holdings"_s).toArray();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].toObject().value(u"value"_s).toDouble(), 500.0);
    // 2.5 euros are 223,782.5 Toman, or about 2.7125 dollars.
    QCOMPARE(lines[1].toObject().value(u"value"_s).toDouble(), 2.5 * 89'513 / 82'500);
    // A row no longer on the board stays, marked, worth nothing.
    QVERIFY(lines[2].toObject().value(u"missing"_s).toBool());
    QVERIFY(lines[2].toObject().value(u"value"_s).isNull());
    // The total is the sum of the two rows that have a price, about 502.71 dollars. The missing
    // row adds nothing and does not make the total null.
    QCOMPARE(document.value(u"total"_s).toDouble(), 500 + 2.5 * 89'513 / 82'500);

    const Run text = runZolvek(
        {u"--print"_s, u"--holdings"_s, u"--currency"_s, u"toman"_s, u"--lang"_s, u"fa"_s},
        m_service->baseUrl().toString(), token);
    QVERIFY2(text.status == 0, qPrintable(text.err));
    // In Persian digits, as the board prints them: 500 × 82,500 Toman.
    QVERIFY2(QString::fromUtf8(text.out).contains(u"۴۱٬۲۵۰٬۰۰۰"_s), text.out.constData());
}

void TestPrintMode::leavesDamagedHoldingsAlone() {
    const QString path = m_home->filePath(u"data/Zolvek/holdings.json"_s);
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Stops in the middle of the first holding, as a write that was cut short would. The run is
    // expected to fail with status 1 instead of printing no holdings.
    file.write(R"({"format":1,"holdings":[{"id":"a")");
    file.close();
    const Run run =
        runZolvek({u"--print"_s, u"--holdings"_s}, m_service->baseUrl().toString(), token);
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.startsWith(u"zolvek: the holdings in "_s), qPrintable(run.err));
    // Printing moves nothing aside: the file is where it was, as it was.
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files),
             QStringList{u"holdings.json"_s});
}

QString TestPrintMode::alertsPath() const {
    return m_home->filePath(u"data/Zolvek/alerts.json"_s);
}

// The bytes come from the store's own encode(), so the file has the form the program reads. The
// five rules cover different statuses, and their order matters: printsTheAlertsAsJson() picks them
// by index. The bytes are returned so that a case can show that the file did not change.
QByteArray TestPrintMode::writeAlerts() {
    // Sets what all five rules need. Everything else keeps the defaults of AlertRule, so the lines
    // below show just what makes each rule special. The fixed creation date keeps the file the
    // same on every run.
    const auto rule = [](const QString& id, const QString& symbol, AlertKind kind,
                         CurrencyConvertorType unit) {
        AlertRule made;
        made.id = id;
        made.symbol = symbol;
        made.kind = kind;
        made.unit = unit;
        made.createdAt = QDateTime(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC);
        return made;
    };
    // Armed, above a line in Toman.
    AlertRule usdAbove =
        rule(u"usd-above"_s, u"USD"_s, AlertKind::above, CurrencyConvertorType::toman);
    usdAbove.line = 90000;
    usdAbove.state.armed = true;
    // Fired below its line on another day, waiting for the price to come back.
    AlertRule usdBelow =
        rule(u"usd-below"_s, u"USD"_s, AlertKind::below, CurrencyConvertorType::toman);
    usdBelow.line = 80000;
    // Set to false here, and left unset in the rule for GBP. The two are different: false means
    // that the rule has fired and waits for the price to return, unset that no price has been
    // judged yet.
    usdBelow.state.armed = false;
    usdBelow.state.firedAt = QDateTime(QDate(2026, 12, 10), QTime(14, 5), Qt::UTC);
    usdBelow.state.firedValue = 79850;
    // Paused, on the buy price, in dollars.
    AlertRule eurBuy =
        rule(u"eur-buy"_s, u"EUR"_s, AlertKind::below, CurrencyConvertorType::dollar);
    eurBuy.field = PriceField::buy;
    eurBuy.line = 1.05;
    eurBuy.paused = true;
    // Made before a price was judged.
    AlertRule gbpAbove =
        rule(u"gbp-above"_s, u"GBP"_s, AlertKind::above, CurrencyConvertorType::euro);
    gbpAbove.line = 1.2;
    // A move on a row the board no longer lists: named by its symbol, marked missing.
    AlertRule gone = rule(u"sek-move"_s, u"SEK"_s, AlertKind::move, CurrencyConvertorType::dollar);
    // A move has a percentage, a direction and a window in place of a line, so its line must come
    // out as null in the JSON.
    gone.percent = 2.5;
    gone.direction = AlertDirection::up;
    gone.window = AlertWindow::oneHour;
    gone.state.rowMissing = true;

    const QByteArray bytes =
        AlertRuleStore(alertsPath()).encode({usdAbove, usdBelow, eurBuy, gbpAbove, gone});
    // The function returns a value and cannot use QVERIFY, so a failure is a warning here and the
    // case then fails on the output.
    if (!QDir().mkpath(QFileInfo(alertsPath()).absolutePath()))
        qWarning("cannot make the data folder");
    QFile file(alertsPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(alertsPath()));
    return bytes;
}

void TestPrintMode::printsTheAlerts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("service"); // "demo" or "none"
    QTest::addColumn<QString>("goldenFile");

    QTest::addRow("English, rows named by the board") << u"en"_s << u"demo"_s << u"alerts_en.txt"_s;
    QTest::addRow("Persian, rows named by the board") << u"fa"_s << u"demo"_s << u"alerts_fa.txt"_s;
    // Without the service the rules are still printed, their rows named by their symbols.
    QTest::addRow("English, no service") << u"en"_s << u"none"_s << u"alerts_en_symbols.txt"_s;
}

void TestPrintMode::printsTheAlerts() {
    QFETCH(QString, language);
    QFETCH(QString, service);
    QFETCH(QString, goldenFile);
    const QByteArray before = writeAlerts();
    // The text shows clock times in the local zone of the program. Without a fixed zone, the
    // firing at 14:05 UTC would be printed differently from one machine to the next.
    m_timeZone = u"UTC"_s;
    const bool withService = service == u"demo"_s;
    const Run run = runZolvek({u"--print"_s, u"--alerts"_s, u"--lang"_s, language},
                              withService ? m_service->baseUrl().toString() : QString(), token);
    // Status 0 is expected without the service too: the rules are in the file, and only the names
    // of the rows are lost.
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(QString::fromUtf8(run.out), QString::fromUtf8(golden(goldenFile)));
    if (withService) {
        QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    } else {
        // One line says why the rows go by their symbols.
        QVERIFY2(run.err.startsWith(u"zolvek: rows named by their symbols: "_s),
                 qPrintable(run.err));
        QCOMPARE(run.err.count(u'\n'), 1);
    }
    // Printing changes nothing in the file.
    QFile file(alertsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestPrintMode::printsTheAlertsAsJson() {
    writeAlerts();
    // Plain fields need no service, and ask none.
    const Run run = runZolvek({u"--print"_s, u"--alerts"_s, u"--json"_s}, QString(), QString());
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QVERIFY2(!exponentForm.match(QString::fromUtf8(run.out)).hasMatch(), run.out.constData());
    const QJsonArray rules = QJsonDocument::fromJson(run.out).object().value(u"rules"_s).toArray();
    // Checked first because the lines below take rules by index, in the order in which
    // writeAlerts() made them.
    QCOMPARE(rules.size(), 5);

    const QJsonObject armed = rules.at(0).toObject();
    QCOMPARE(armed.value(u"id"_s).toString(), u"usd-above"_s);
    QCOMPARE(armed.value(u"symbol"_s).toString(), u"USD"_s);
    QCOMPARE(armed.value(u"kind"_s).toString(), u"above"_s);
    QCOMPARE(armed.value(u"field"_s).toString(), u"price"_s);
    // Units are written as symbols and not as the names used in the code: toman is TMN here,
    // dollar is USD_IST and euro EUR_IST in the rules below.
    QCOMPARE(armed.value(u"unit"_s).toString(), u"TMN"_s);
    QCOMPARE(armed.value(u"line"_s).toDouble(), 90000.0);
    // A field that does not apply to this kind of rule is written as null and not left out,
    // because isNull() is false for a missing key.
    QVERIFY(armed.value(u"percent"_s).isNull());
    QVERIFY(armed.value(u"direction"_s).isNull());
    QVERIFY(armed.value(u"window"_s).isNull());
    QCOMPARE(armed.value(u"status"_s).toString(), u"armed"_s);
    QCOMPARE(armed.value(u"armed"_s).toBool(), true);
    QVERIFY(armed.value(u"firedAt"_s).isNull());
    QVERIFY(armed.value(u"firedValue"_s).isNull());
    QCOMPARE(armed.value(u"paused"_s).toBool(), false);
    QCOMPARE(armed.value(u"rowMissing"_s).toBool(), false);

    const QJsonObject fired = rules.at(1).toObject();
    QCOMPARE(fired.value(u"status"_s).toString(), u"waitingForReturn"_s);
    // With true as the fallback, a null or missing value does not count as false. That keeps this
    // rule apart from the one that has not been judged, whose value is null.
    QCOMPARE(fired.value(u"armed"_s).toBool(true), false);
    QCOMPARE(fired.value(u"firedAt"_s).toString(), u"2026-12-10T14:05:00.000Z"_s);
    QCOMPARE(fired.value(u"firedValue"_s).toDouble(), 79850.0);

    const QJsonObject paused = rules.at(2).toObject();
    QCOMPARE(paused.value(u"status"_s).toString(), u"paused"_s);
    // The rule is paused and has not been judged either, and the status names the pause.
    QCOMPARE(paused.value(u"paused"_s).toBool(), true);
    QCOMPARE(paused.value(u"field"_s).toString(), u"buy"_s);
    QCOMPARE(paused.value(u"unit"_s).toString(), u"USD_IST"_s);
    QCOMPARE(paused.value(u"line"_s).toDouble(), 1.05);

    const QJsonObject waiting = rules.at(3).toObject();
    QCOMPARE(waiting.value(u"status"_s).toString(), u"waitingForPrice"_s);
    QVERIFY(waiting.value(u"armed"_s).isNull());
    QCOMPARE(waiting.value(u"unit"_s).toString(), u"EUR_IST"_s);

    const QJsonObject move = rules.at(4).toObject();
    QCOMPARE(move.value(u"kind"_s).toString(), u"move"_s);
    QCOMPARE(move.value(u"status"_s).toString(), u"rowMissing"_s);
    QCOMPARE(move.value(u"rowMissing"_s).toBool(), true);
    QVERIFY(move.value(u"line"_s).isNull());
    QCOMPARE(move.value(u"percent"_s).toDouble(), 2.5);
    QCOMPARE(move.value(u"direction"_s).toString(), u"up"_s);
    QCOMPARE(move.value(u"window"_s).toString(), u"1h"_s);
}

// No file means no alerts, which is a success: empty text, or a document with an empty list, and
// nothing on standard error.
void TestPrintMode::printsNoAlertsWithoutTheFile() {
    const Run text =
        runZolvek({u"--print"_s, u"--alerts"_s}, m_service->baseUrl().toString(), token);
    QVERIFY2(text.status == 0, qPrintable(text.err));
    QVERIFY2(text.err.isEmpty(), qPrintable(text.err));
    QVERIFY2(text.out.isEmpty(), text.out.constData());
    const Run json = runZolvek({u"--print"_s, u"--alerts"_s, u"--json"_s}, QString(), QString());
    QVERIFY2(json.status == 0, qPrintable(json.err));
    // The parentheses keep the comma inside the braces from being read as a separator of macro
    // arguments.
    QCOMPARE(QJsonDocument::fromJson(json.out).object(), (QJsonObject{{u"rules"_s, QJsonArray()}}));
    // Printing makes no file.
    QVERIFY(!QFile::exists(alertsPath()));
}

// %1 in each message stands for the path of the file, which is not known until the home of the
// case exists. The test puts it in.
void TestPrintMode::leavesUnreadableAlertsAlone_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    // The expected text ends at the opening parenthesis, as the reason that follows it is not
    // fixed by this row.
    QTest::addRow("cut off") << QByteArray(R"({"format":1,"rules":[{"id":"a")")
                             << u"zolvek: the price alerts in %1 are damaged ("_s;
    QTest::addRow("a rule without its line")
        << QByteArray(R"({"format":1,"rules":[{"id":"a","symbol":"USD","kind":"above",)"
                      R"("field":"price","unit":"TMN","paused":false,)"
                      R"("createdAt":"2026-12-01T09:30:00.000Z","state":{}}]})")
        << u"zolvek: the price alerts in %1 are damaged (\"line\" is missing); the file is left "
           "as it is."_s;
    // Its extra key and higher number must lead to the message about a newer format, not to the
    // one about damage.
    QTest::addRow("a newer format") << QByteArray(R"({"format":2,"rules":[],"groups":[]})")
                                    << u"zolvek: the price alerts in %1 are of format 2, newer "
                                       "than this version reads (1); the file is left as it is."_s;
}

void TestPrintMode::leavesUnreadableAlertsAlone() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QVERIFY(QDir().mkpath(QFileInfo(alertsPath()).absolutePath()));
    QFile file(alertsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // The bytes have to be on disk before the program reads them, and the same object is opened
    // again for reading at the end.
    file.close();
    // Both forms of output must refuse the file in the same way. The second run also shows that
    // the first one left it in place.
    for (const QStringList& arguments : {QStringList{u"--print"_s, u"--alerts"_s},
                                         QStringList{u"--print"_s, u"--alerts"_s, u"--json"_s}}) {
        const Run run = runZolvek(arguments, m_service->baseUrl().toString(), token);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.out.isEmpty(), run.out.constData());
        QVERIFY2(run.err.startsWith(message.arg(alertsPath())), qPrintable(run.err));
        // One line break means one line: the usage is not printed for a file that cannot be read,
        // unlike for a wrong argument.
        QCOMPARE(run.err.count(u'\n'), 1);
    }
    // The file is where it was, as it was; nothing is moved aside.
    QCOMPARE(QDir(QFileInfo(alertsPath()).absolutePath()).entryList(QDir::Files),
             QStringList{u"alerts.json"_s});
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), content);
}

// Makes an application without a GUI, so the test needs no display. The cases judge the program by
// its output and its files.
QTEST_GUILESS_MAIN(TestPrintMode)
#include "tst_print_mode.moc"
