/*
 * Checks what holdings are worth against fixed quotes and rates, and how the holdings file is
 * written, read and set aside when damaged. The valuation tests pass holdings, quotes in Toman,
 * rates and a display currency to valueHoldings and compare values, shares and changes with
 * numbers worked out by hand. The file test saves through one HoldingsStore and loads through new
 * ones, so what it reads must come from the disk.
 */
#include "data/money/holdings_store.h"
#include "support/test_log.h"

#include <QCoro/QCoroTask>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Fixed and in UTC, so the results depend on neither the machine's clock nor its zone.
const QDateTime now = QDateTime(QDate(2026, 12, 17), QTime(22, 5, 30), Qt::UTC);

// A rate is the Toman cost of one unit, which makes Toman itself 1. Currencies not set here, such
// as aed, have no rate; the fallback case in valuesAHolding_data rests on that.
DisplayRates rates(double dollar, std::optional<double> euro = 90'000) {
    DisplayRates result;
    result.setRate(CurrencyConvertorType::toman, 1);
    result.setRate(CurrencyConvertorType::dollar, dollar);
    result.setRate(CurrencyConvertorType::euro, euro);
    return result;
}

// The demo service's rows, in Toman as received.
const QList<HistoryQuote> quotes{
    {.symbol = u"USD"_s,
     .title = u"US dollar"_s,
     .price = 82'500,
     .buy = std::nullopt,
     .sell = std::nullopt},
    {.symbol = u"SEKE"_s,
     .title = u"Emami coin"_s,
     .price = 60'000'000,
     .buy = 60'600'000,
     .sell = 59'400'000},
    {.symbol = u"TMN"_s,
     .title = u"Toman"_s,
     .price = 1,
     .buy = std::nullopt,
     .sell = std::nullopt},
    {.symbol = u"IRR"_s,
     .title = u"Rial"_s,
     .price = 0.1,
     .buy = std::nullopt,
     .sell = std::nullopt},
};

// The id repeats the symbol, so two holdings of USD share an id; the tests tell lines apart by
// position.
Holding holding(const QString& symbol, double amount, PriceField price = PriceField::price) {
    return {.id = symbol, .symbol = symbol, .amount = amount, .price = price};
}

// Takes the task by value because it is moved into waitFor, which runs the event loop until the
// result is there.
template <typename T>
T await(QCoro::Task<T> task) {
    return QCoro::waitFor(std::move(task));
}

} // namespace

class TestHoldings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valuesAHolding_data() {
        QTest::addColumn<Holding>("holding");
        QTest::addColumn<CurrencyConvertorType>("display");
        QTest::addColumn<double>("value");
        QTest::addColumn<CurrencyConvertorType>("unit");
        using enum CurrencyConvertorType;
        // 500 × 82,500 = 41,250,000 Toman.
        QTest::addRow("dollars in Toman")
            << holding(u"USD"_s, 500) << toman << 41'250'000.0 << toman;
        // Goes through Toman: 41,250,000 / 90,000 = 458.33 euros.
        QTest::addRow("dollars in euros")
            << holding(u"USD"_s, 500) << euro << 458.33333333333331 << euro;
        QTest::addRow("dollars in dollars") << holding(u"USD"_s, 500) << dollar << 500.0 << dollar;
        // The Toman and rial rows show how many of them a dollar costs; held, they are worth
        // their own amount in Toman.
        QTest::addRow("Toman in dollars")
            << holding(u"TMN"_s, 1'650'000) << dollar << 20.0 << dollar;
        // A rial is 0.1 Toman: 16,500,000 × 0.1 = 1,650,000 Toman, and divided by 82,500 that is
        // 20 dollars.
        QTest::addRow("rials in dollars")
            << holding(u"IRR"_s, 16'500'000) << dollar << 20.0 << dollar;
        // 2 × 59,400,000, the sell quote; the plain price would give 120,000,000.
        QTest::addRow("coins at their sell price")
            << holding(u"SEKE"_s, 2, PriceField::sell) << toman << 118'800'000.0 << toman;
        QTest::addRow("coins at their buy price in dollars")
            << holding(u"SEKE"_s, 2, PriceField::buy) << dollar << 121'200'000.0 / 82'500 << dollar;
        // The unit returned is then Toman too, so a caller must label the value with the returned
        // unit and not with the currency it asked for.
        QTest::addRow("no rate for the display currency: Toman, as the board")
            << holding(u"USD"_s, 500) << aed << 41'250'000.0 << toman;
    }
    // With a single holding the total equals its line and its share is the whole, 1.0.
    void valuesAHolding() {
        QFETCH(Holding, holding);
        QFETCH(CurrencyConvertorType, display);
        QFETCH(double, value);
        QFETCH(CurrencyConvertorType, unit);
        const HoldingsValue valued = valueHoldings({holding}, quotes, rates(82'500), display);
        QCOMPARE(valued.unit, unit);
        QCOMPARE(valued.lines.size(), 1);
        QCOMPARE(valued.lines[0].value, value);
        QCOMPARE(valued.total, value);
        QCOMPARE(valued.lines[0].share, std::optional<double>(1.0));
    }

    // 100 dollars and 8,250,000 / 82,500 = 100 dollars in Toman make 200, half each. GONE has no
    // quote, and USD has no buy price: the latter is marked as missing instead of being valued at
    // the plain price. Lines without a value keep their place, so indexes still match the holdings
    // passed in.
    void missingRowsAndPricesAreMarkedAndWorthNothing() {
        const HoldingsValue valued =
            valueHoldings({holding(u"USD"_s, 100), holding(u"GONE"_s, 5),
                           holding(u"USD"_s, 100, PriceField::buy), holding(u"TMN"_s, 8'250'000)},
                          quotes, rates(82'500), CurrencyConvertorType::dollar);
        QCOMPARE(valued.total, 200.0);
        QVERIFY(valued.lines[1].rowMissing);
        QCOMPARE(valued.lines[1].value, 0.0);
        QVERIFY(!valued.lines[1].share);
        QVERIFY(valued.lines[2].priceMissing);
        QCOMPARE(valued.lines[0].share, std::optional<double>(0.5));
        QCOMPARE(valued.lines[3].share, std::optional<double>(0.5));
    }

    void theDaysChangeIsInTheSameUnitWithThenRates() {
        // A day ago: a dollar cost 80,000 Toman and the coin 58,000,000.
        const QHash<QString, HistoryPoint> dayAgo{
            {u"USD"_s,
             {.at = now.addDays(-1),
              .price = 80'000,
              .buy = {},
              .sell = {},
              .rates = rates(80'000)}},
            {u"SEKE"_s,
             {.at = now.addDays(-1),
              .price = 58'000'000,
              .buy = 58'580'000,
              .sell = 57'420'000,
              .rates = rates(80'000)}},
        };
        const QList<Holding> holdings{holding(u"USD"_s, 500), holding(u"SEKE"_s, 1)};

        // In dollars a dollar holding does not move; the coin went from 725 to 727.27 dollars.
        HoldingsValue valued =
            valueHoldings(holdings, quotes, rates(82'500), CurrencyConvertorType::dollar, dayAgo);
        // 500 × 80,000 / 80,000 then and 500 × 82,500 / 82,500 now: both are 500 dollars.
        QCOMPARE(*valued.lines[0].changePercent, 0.0);
        // The old value uses the old rate: 58,000,000 / 80,000 = 725, against 727.27 now, a rise
        // of about 0.31 %. With today's rate for both days it would be about 3.4 %.
        QCOMPARE(*valued.lines[1].changePercent, (60'000'000.0 / 82'500 / 725 - 1) * 100);
        // Comes from the summed values, 1,227.27 against 1,225 or about 0.19 %, and is not an
        // average of the lines' percentages.
        QCOMPARE(*valued.totalChangePercent,
                 ((500 + 60'000'000.0 / 82'500) / (500 + 725.0) - 1) * 100);

        // In Toman both moved.
        valued =
            valueHoldings(holdings, quotes, rates(82'500), CurrencyConvertorType::toman, dayAgo);
        // 82,500 / 80,000 = 1.03125.
        QCOMPARE(*valued.lines[0].changePercent, 3.125);

        // One line without history: its change and the total's are not known.
        valued = valueHoldings({holding(u"USD"_s, 500), holding(u"TMN"_s, 1000)}, quotes,
                               rates(82'500), CurrencyConvertorType::toman, dayAgo);
        QVERIFY(valued.lines[0].changePercent);
        QVERIFY(!valued.lines[1].changePercent);
        // A total over the known lines alone would set today's full sum against a partial one from
        // yesterday.
        QVERIFY(!valued.totalChangePercent);
    }

    // The first three files are valid JSON with one bad value each, the last does not parse. One
    // bad holding makes the whole file count as damaged.
    void theFileKeepsThemAndSetsADamagedOneAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addRow("amount of zero") << QByteArray(
            R"({"format":1,"holdings":[{"id":"a","symbol":"USD","amount":0,"price":"price"}]})");
        QTest::addRow("negative amount") << QByteArray(
            R"({"format":1,"holdings":[{"id":"a","symbol":"USD","amount":-5,"price":"price"}]})");
        QTest::addRow("unknown price") << QByteArray(
            R"({"format":1,"holdings":[{"id":"a","symbol":"USD","amount":5,"price":"mid"}]})");
        QTest::addRow("cut short") << QByteArray(R"({"format":1,"holdings":[{"id":"a")");
    }
    void theFileKeepsThemAndSetsADamagedOneAside() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"holdings.json"_s);
        // A fractional amount and two different price fields, so that a loss of either shows in
        // the comparison.
        const QList<Holding> holdings{holding(u"USD"_s, 500.25),
                                      holding(u"SEKE"_s, 2, PriceField::sell)};
        HoldingsStore store(path);
        QVERIFY(await(store.save(holdings)));
        QCOMPARE(HoldingsStore(path).load(now).value, holdings);

        QFile file(path);
        // Opening with WriteOnly empties the file first, so it holds exactly these bytes; closing
        // it flushes them before the load.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        const HoldingsStore::Loaded loaded = HoldingsStore(path).load(now);
        QCOMPARE(loaded.problem, HoldingsStore::Problem::damaged);
        QVERIFY(loaded.value.isEmpty());
        // The damaged file is kept byte for byte under the path in keptAs, so what the user had
        // entered can still be recovered from it.
        QFile kept(loaded.keptAs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), bytes);
    }

private:
    TestLog m_log;
};

QTEST_GUILESS_MAIN(TestHoldings)
#include "tst_holdings.moc"
