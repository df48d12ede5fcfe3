/*
 * Checks convertCurrencyTo, which takes a board row priced in Toman, the key of a rate group and
 * the rate groups, and returns the row in the display currency. The helpers build rows, quotes and
 * rate groups; the data functions pair each input with the row expected from it. Rows are not
 * compared field by field: describe turns both sides into text first, so a failed check prints all
 * the prices at once. The two constant markets supply the rates, one with made-up edge cases and
 * one with the demo service's groups.
 */
#include "core/conversion/currency_conversion.h"

#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Price = std::optional<double>;

// Gives the plain fields from which both Cashs and Remittances are built. A price left as
// std::nullopt is missing, which conversion has to keep apart from 0.
PriceQuote::Fields quote(Price price, Price buy, Price sell, Price exFee = std::nullopt) {
    return {.title = u"quote"_s,
            .symbol = u"Q"_s,
            .price = price,
            .buyPrice = buy,
            .sellPrice = sell,
            .exFee = exFee};
}

// Fields that conversion must leave alone get fixed values here, so a change to one of them shows
// up in the describe text. A list left out is missing, which is not the same as an empty list.
CurrenciesBoardResponse row(const QString& symbol, Price price, Price buy, Price sell,
                            std::optional<QList<Cashs>> cashs = std::nullopt,
                            std::optional<QList<Remittances>> remittances = std::nullopt) {
    return CurrenciesBoardResponse({.title = symbol + u" title"_s,
                                    .symbol = symbol,
                                    .image = u"https://example.org/i.png"_s,
                                    .order = 3,
                                    .price = price,
                                    .buyPrice = buy,
                                    .sellPrice = sell,
                                    .isRegister = true,
                                    .cashGroupId = u"7"_s,
                                    .cashs = std::move(cashs),
                                    .remittances = std::move(remittances)});
}

// The same number goes into all the price fields, so these tests do not pin down which of them is
// read as the rate. JsonNumber takes whole and fractional numbers alike.
CurrencyModel rate(const QString& symbol, JsonNumber price) {
    return CurrencyModel({.title = symbol,
                          .symbol = symbol,
                          .price = price,
                          .current = price,
                          .buyPrice = price,
                          .sellPrice = price,
                          .exFee = 0});
}

// Every group holds a second model, to show that only the first counts.
RateGroups groups(std::initializer_list<std::pair<QString, QList<CurrencyModel>>> entries) {
    RateGroups result;
    // The order of the models is kept, which matters because the first one supplies the rate.
    for (const auto& [key, models] : entries)
        result.insert(key, models);
    return result;
}

// 17 significant digits tell any two different doubles apart, so equal texts mean equal prices,
// without tolerance. A missing price becomes "-" and cannot be taken for 0.
QString text(Price value) {
    return value ? QString::number(*value, 'g', 17) : u"-"_s;
}

// The quote in cash reads "1000000/990000/- fee 5000". Title and symbol are left out.
QString describe(const PriceQuote& q) {
    return text(q.price()) + u'/' + text(q.buyPrice()) + u'/' + text(q.sellPrice()) + u" fee "_s +
           text(q.exFee());
}

template <typename Quote>
QString describe(const std::optional<QList<Quote>>& quotes) {
    // A missing list reads "missing" and an empty one "[]", so swapping one for the other fails
    // the comparison.
    if (!quotes)
        return u"missing"_s;
    QStringList parts;
    for (const Quote& q : *quotes)
        parts.append(describe(q));
    return u'[' + parts.join(u", "_s) + u']';
}

// The prices of a row and of its quotes, and the fields conversion never touches.
QString describe(const CurrenciesBoardResponse& r) {
    return r.symbol().value_or(u"?"_s) + u": "_s + text(r.price()) + u'/' + text(r.buyPrice()) +
           u'/' + text(r.sellPrice()) + u" cashs "_s + describe(r.cashs()) + u" remittances "_s +
           describe(r.remittances()) + u" | "_s + r.title().value_or(QString()) + u' ' +
           r.image().value_or(QString()) + u' ' + QString::number(r.order().value_or(-1)) + u' ' +
           r.cashGroupId().value_or(QString()) + u' ' +
           (r.isRegister().value_or(false) ? u"registered"_s : u"plain"_s);
}

// Has no sell price. At 50000 Toman per unit it becomes 20/19.8/-, while the exFee stays 5000.
const QList<Cashs> cash{Cashs(quote(1000000, 990000, std::nullopt, 5000))};
// The second quote lacks both price and exFee, so each field has to be converted on its own. At
// 50000 it becomes -/10/10.5.
const QList<Remittances> transfer{Remittances(quote(2000000, 1950000, 2050000, 100)),
                                  Remittances(quote(std::nullopt, 500000, 525000))};

// The edge cases are a whole and a fractional rate, a rate of 0 (AED), an empty group (USDT) and a
// group whose key is not TMN although its first model is (ODD). Second models carry other rates,
// so using one by mistake gives wrong prices.
const RateGroups market = groups({
    {u"TMN"_s, {rate(u"TMN"_s, 1), rate(u"IRR"_s, 10)}},
    {u"USD_IST"_s, {rate(u"USD_IST"_s, qint64(50000)), rate(u"USD"_s, 49000.0)}},
    {u"EUR_IST"_s, {rate(u"EUR_IST"_s, 62500.5), rate(u"EUR"_s, 62000.0)}},
    {u"AED"_s, {rate(u"AED"_s, 0.0)}},
    {u"USDT"_s, {}},
    {u"ODD"_s, {rate(u"TMN"_s, 1), rate(u"X"_s, 2.0)}},
});

// The demo service's rate groups: the Toman group lists the Toman, then the rial at 0.1 Toman.
const RateGroups demoMarket = groups({
    {u"TMN"_s, {rate(u"TMN"_s, 1), rate(u"IRR"_s, 0.1)}},
    {u"EUR_IST"_s, {rate(u"EUR_IST"_s, 89513.0), rate(u"EUR_THR"_s, 89155.0)}},
    {u"AED"_s, {rate(u"AED"_s, 22465.0)}},
    {u"USDT"_s, {rate(u"USDT"_s, 82583.5)}},
    {u"USD_IST"_s, {rate(u"USD_IST"_s, qint64(82500)), rate(u"USD_THR"_s, 82170.0)}},
    {u"TRY_IST"_s, {}},
    {u"ZERO"_s, {rate(u"ZERO"_s, 0.0)}},
});

} // namespace

// Each expected value is a complete row, so a case also states which parts of the input must come
// out unchanged.
class TestCurrencyConversion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void convertsOneRow_data() {
        QTest::addColumn<CurrenciesBoardResponse>("input");
        QTest::addColumn<QString>("target");
        QTest::addColumn<CurrenciesBoardResponse>("expected");

        // The rate is the first model's 50000, not the second's 49000: 1025000 / 50000 = 20.5.
        QTest::addRow("dollar: prices and quotes divided, exFee kept")
            << row(u"USD"_s, 1025000, 1000000, 1050000, cash, transfer) << u"USD_IST"_s
            << row(u"USD"_s, 20.5, 20, 21, QList<Cashs>{Cashs(quote(20, 19.8, std::nullopt, 5000))},
                   QList<Remittances>{Remittances(quote(40, 39, 41, 100)),
                                      Remittances(quote(std::nullopt, 10, 10.5))});
        // The Toman row turns the rate round: it shows the 50000 Toman that one dollar costs. Its
        // cash quotes are passed through undivided.
        QTest::addRow("dollar: TMN row costs one dollar")
            << row(u"TMN"_s, 1, 1, 1, cash) << u"USD_IST"_s
            << row(u"TMN"_s, 50000, 50000, 50000, cash);
        // Ten rials make a Toman, so the row shows 50000 * 10 = 500000. The buy price, missing in
        // the input, is filled in as well.
        QTest::addRow("dollar: IRR row in rials")
            << row(u"IRR"_s, 0.1, std::nullopt, 0.1) << u"USD_IST"_s
            << row(u"IRR"_s, 500000, 500000, 500000);
        // The expected prices are the bare quotients, so rounding anywhere in the conversion would
        // fail the exact comparison.
        QTest::addRow("euro: no rounding")
            << row(u"GBP"_s, 100000, 125001, 125001) << u"EUR_IST"_s
            << row(u"GBP"_s, 100000 / 62500.5, 125001 / 62500.5, 125001 / 62500.5);
        QTest::addRow("toman: TMN row shows 1")
            << row(u"TMN"_s, 1, 1, 1) << u"TMN"_s << row(u"TMN"_s, 1, 1, 1);
        QTest::addRow("toman: IRR row shows 10")
            << row(u"IRR"_s, 0.1, 0.1, 0.1) << u"TMN"_s << row(u"IRR"_s, 10, 10, 10);
        // The board is already in Toman, so prices and quotes come back as they went in.
        QTest::addRow("toman: other rows keep their prices")
            << row(u"USD"_s, 1025000, 1000000, 1050000, cash, transfer) << u"TMN"_s
            << row(u"USD"_s, 1025000, 1000000, 1050000, cash, transfer);
        // The first model's rate is 1, so 1000 stays 1000. Taking the second model's rate of 2
        // would give 500.
        QTest::addRow("first model is the Toman entry")
            << row(u"USD"_s, 1000, 1000, 1000, cash) << u"ODD"_s
            << row(u"USD"_s, 1000, 1000, 1000, cash);
        QTest::addRow("no such group") << row(u"USD"_s, 1000, 1000, 1000, cash) << u"GBP_IST"_s
                                       << row(u"USD"_s, 1000, 1000, 1000, cash);
        QTest::addRow("no such group, Toman row")
            << row(u"TMN"_s, 1, 1, 1) << u"GBP_IST"_s << row(u"TMN"_s, 1, 1, 1);
        QTest::addRow("empty group")
            << row(u"USD"_s, 1000, 1000, 1000) << u"USDT"_s << row(u"USD"_s, 1000, 1000, 1000);
        // A rate of 0 cannot be divided by, so the row keeps its Toman prices.
        QTest::addRow("rate of 0") << row(u"USD"_s, 1000, 1000, 1000, cash) << u"AED"_s
                                   << row(u"USD"_s, 1000, 1000, 1000, cash);
        // The Toman row is not divided but set to the rate, so here it shows 0, unlike with a
        // missing group, where it keeps 1.
        QTest::addRow("rate of 0, Toman row")
            << row(u"TMN"_s, 1, 1, 1) << u"AED"_s << row(u"TMN"_s, 0, 0, 0);
        // The lower-case key finds no group, so 1000 is not divided by 50000.
        QTest::addRow("symbols compare exactly")
            << row(u"USD"_s, 1000, 1000, 1000) << u"usd_ist"_s << row(u"USD"_s, 1000, 1000, 1000);
        // Only the sell price is there to divide: 100000 / 50000 = 2. Unlike the rial row, other
        // rows do not get their missing prices filled in.
        QTest::addRow("missing prices and lists stay missing")
            << row(u"USD"_s, std::nullopt, std::nullopt, 100000) << u"USD_IST"_s
            << row(u"USD"_s, std::nullopt, std::nullopt, 2);
        QTest::addRow("empty lists stay empty")
            << row(u"USD"_s, 100000, 100000, 100000, QList<Cashs>{}, QList<Remittances>{})
            << u"USD_IST"_s << row(u"USD"_s, 2, 2, 2, QList<Cashs>{}, QList<Remittances>{});
    }

    // The Toman and rial rows as the demo service sends them (prices in Toman: 1 and 0.1, the
    // rial without buy and sell prices): the TMN row shows Toman per unit of the display
    // currency, the IRR row always ten times that, in rials.
    void tomanAndRialRows_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<double>("toman");
        QTest::addColumn<double>("rial");

        QTest::addRow("toman") << u"TMN"_s << 1.0 << 10.0;
        QTest::addRow("euro") << u"EUR_IST"_s << 89513.0 << 895130.0;
        QTest::addRow("dirham") << u"AED"_s << 22465.0 << 224650.0;
        // A rate with a fraction: 82583.5 * 10 = 825835, which a double holds exactly.
        QTest::addRow("tether") << u"USDT"_s << 82583.5 << 825835.0;
        QTest::addRow("dollar") << u"USD_IST"_s << 82500.0 << 825000.0;
        // No rate: the prices stay in Toman, the TMN row keeps its 1.
        QTest::addRow("no such group") << u"GBP_IST"_s << 1.0 << 10.0;
        QTest::addRow("empty group") << u"TRY_IST"_s << 1.0 << 10.0;
        // A group that exists with a rate of 0 gives 0 in both rows, while a missing or empty
        // group leaves 1 and 10.
        QTest::addRow("rate of 0") << u"ZERO"_s << 0.0 << 0.0;
    }

    void tomanAndRialRows() {
        QFETCH(QString, target);
        QFETCH(double, toman);
        QFETCH(double, rial);

        const CurrenciesBoardResponse tmn =
            convertCurrencyTo(row(u"TMN"_s, 1, 1, 1, cash), target, demoMarket);
        // Only the price is given, yet the expected row has all three prices. The cash quotes must
        // come through untouched.
        const CurrenciesBoardResponse irr = convertCurrencyTo(
            row(u"IRR"_s, 0.1, std::nullopt, std::nullopt, cash), target, demoMarket);
        QCOMPARE(describe(tmn), describe(row(u"TMN"_s, toman, toman, toman, cash)));
        QCOMPARE(describe(irr), describe(row(u"IRR"_s, rial, rial, rial, cash)));
        // Reached only when both texts matched, so both prices are present and can be
        // dereferenced.
        QCOMPARE(*irr.price(), 10 * *tmn.price());
    }

    void convertsOneRow() {
        QFETCH(CurrenciesBoardResponse, input);
        QFETCH(QString, target);
        QFETCH(CurrenciesBoardResponse, expected);
        // Taken before the call, so that the last check compares against the row as it was.
        const QString before = describe(input);
        QCOMPARE(describe(convertCurrencyTo(input, target, market)), describe(expected));
        // The row it was given is never changed.
        QCOMPARE(describe(input), before);
    }
};

QTEST_GUILESS_MAIN(TestCurrencyConversion)
#include "tst_currency_conversion.moc"
