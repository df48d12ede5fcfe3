/*
 * Builds the table of instruments once, on the first call of Instrument::catalogue(), and returns
 * the same constant list from then on. registered() makes currencies that carry a cash group,
 * plain() makes bare rows, and coin() builds on plain() for pieces that move with the gold ounce.
 * A row's position matters beyond display: MarketData uses it as the number of the row's random
 * walk and as the key of its pinned price, so inserting or moving a row gives the rows it shifts
 * other price paths for the same seed.
 */
#include "instrument.h"

using namespace Qt::StringLiterals;

namespace {

// Daily moves of about 0.5 % (major currencies), 1 % (gold), 3-4 % (digital coins), spread
// over the 1440 minutes of a day.
constexpr double calm = 0.00013;
constexpr double lively = 0.0002;
constexpr double goldVolatility = 0.00026;
// Covers just a coin's own movement against gold; the ounce's moves come on top through follows.
// Together the two walks give about sqrt(0.00026² + 0.00008²) = 0.00027 per minute.
constexpr double coinPremiumVolatility = 0.00008;
constexpr double bitcoinVolatility = 0.0008;
constexpr double etherVolatility = 0.001;

constexpr double gramsPerOunce = 31.1035;
// Also the base value of the XAU row, so the ounce and the coins start from one gold price.
constexpr double ounceInDollars = 2350;

// Dollars per coin: fine gold weight times the ounce price, times what the market pays on top.
constexpr double coinValue(double fineGrams, double premium) {
    // A gram of 18 carat gold holds 0.75 g of fine gold; at a premium of 1.05 that is 2350 * 0.75
    // / 31.1035 * 1.05, about 59.5 dollars.
    return ounceInDollars * fineGrams / gramsPerOunce * premium;
}

using Kind = Instrument::Kind;
using Quotes = Instrument::Quotes;

// Leaves spread and follows at their defaults, so these rows have a half-gap of 0.003 and move on
// their own walk alone.
Instrument registered(QString symbol, QString title, QString currency, double value,
                      double volatility, int order, Quotes cashs = Quotes::Listed,
                      Quotes remittances = Quotes::Listed) {
    Instrument instrument;
    instrument.symbol = std::move(symbol);
    instrument.title = std::move(title);
    instrument.currencyName = std::move(currency);
    instrument.kind = Kind::Fiat;
    instrument.baseValue = value;
    instrument.volatility = volatility;
    instrument.order = order;
    instrument.isRegister = true;
    // The board sends this id as text, while the models in the rate groups carry theirs as a
    // number.
    instrument.cashGroupId = u"5"_s;
    instrument.cashs = cashs;
    instrument.remittances = remittances;
    return instrument;
}

// Sets no cash group and leaves both quote fields Absent, so the board omits those three keys. An
// order of std::nullopt drops the "order" key as well.
Instrument plain(QString symbol, QString title, QString currency, Kind kind, double value,
                 double volatility, std::optional<int> order, double spread) {
    Instrument instrument;
    instrument.symbol = std::move(symbol);
    instrument.title = std::move(title);
    instrument.currencyName = std::move(currency);
    instrument.kind = kind;
    instrument.baseValue = value;
    instrument.volatility = volatility;
    instrument.order = order;
    instrument.isRegister = false;
    instrument.spread = spread;
    return instrument;
}

Instrument coin(QString symbol, QString title, double value, int order) {
    // The title also serves as the currency name in the time series. It is copied for both, so
    // neither argument may be moved from here.
    Instrument instrument = plain(std::move(symbol), title, title, Kind::Gold, value,
                                  coinPremiumVolatility, order, 0.004);
    // MarketData looks this symbol up and uses the result as an index without a check, so the XAU
    // row has to stay in the catalogue.
    instrument.follows = u"XAU"_s;
    instrument.cashGroupId = u"9"_s;
    return instrument;
}

QList<Instrument> buildCatalogue() {
    QList<Instrument> rows;
    // Digital coins and gold first: the board's own order is not the display order.
    rows << plain(u"BTC"_s, u"Bitcoin"_s, u"Bitcoin"_s, Kind::Crypto, 65'000, bitcoinVolatility, 31,
                  0.002);
    rows << plain(u"ETH"_s, u"Ethereum"_s, u"Ethereum"_s, Kind::Crypto, 3'400, etherVolatility, 32,
                  0.002);
    // The row whose title is its symbol.
    rows << plain(u"USDT"_s, u"USDT"_s, u"Tether"_s, Kind::Crypto, 1.004, 0.00002, 30, 0.002);

    rows << plain(u"XAU"_s, u"Gold ounce"_s, u"Gold Spot"_s, Kind::Gold, ounceInDollars,
                  goldVolatility, 20, 0.002);
    rows << coin(u"GOLD18"_s, u"Gold gram (18 carat)"_s, coinValue(0.75, 1.05), 21);
    rows << coin(u"EMAMI"_s, u"Emami gold coin"_s, coinValue(7.3233, 1.25), 22);
    // Shares order 22 with the row before it: order values are not unique keys.
    rows << coin(u"AZADI"_s, u"Bahar Azadi gold coin"_s, coinValue(7.3233, 1.2), 22);
    rows << coin(u"HALF"_s, u"Half gold coin"_s, coinValue(3.6617, 1.35), 24);
    rows << coin(u"QUARTER"_s, u"Quarter gold coin"_s, coinValue(1.8308, 1.55), 25);
    rows << coin(u"GERAMI"_s, u"Gram gold coin"_s, coinValue(0.9, 1.8), 26);

    // Values are in dollars, so the dollar is exactly 1 and needs a volatility of 0 to stay there.
    // Its Toman price still moves, through the separate walk of the dollar rate.
    rows << registered(u"USD"_s, u"US dollar"_s, u"US Dollar"_s, 1, 0, 1);
    rows << registered(u"EUR"_s, u"Euro"_s, u"Euro"_s, 1.085, calm, 2);
    rows << registered(u"GBP"_s, u"British pound"_s, u"British Pound"_s, 1.27, calm, 3);
    rows << registered(u"AED"_s, u"UAE dirham"_s, u"UAE Dirham"_s, 0.2723, 0.00001, 4);
    rows << registered(u"TRY"_s, u"Turkish lira"_s, u"Turkish Lira"_s, 0.0308, lively, 5);
    rows << registered(u"CNY"_s, u"Chinese yuan"_s, u"Chinese Yuan Renminbi"_s, 0.138, calm, 6);
    rows << registered(u"RUB"_s, u"Russian rouble"_s, u"Russian Ruble"_s, 0.0109, lively, 7);
    rows << registered(u"CAD"_s, u"Canadian dollar"_s, u"Canadian Dollar"_s, 0.731, calm, 8);
    rows << registered(u"AUD"_s, u"Australian dollar"_s, u"Australian Dollar"_s, 0.66, calm, 9);
    rows << registered(u"CHF"_s, u"Swiss franc"_s, u"Swiss Franc"_s, 1.10, calm, 10);
    // Empty sends "cashs" and "remittances" as empty arrays, whereas Absent leaves the keys out.
    rows << registered(u"JPY"_s, u"Japanese yen"_s, u"Japanese Yen"_s, 0.00645, calm, 11,
                       Quotes::Empty, Quotes::Empty);
    rows << registered(u"IQD"_s, u"Iraqi dinar"_s, u"Iraqi Dinar"_s, 0.000763, lively, 12);
    rows << registered(u"AFN"_s, u"Afghan afghani"_s, u"Afghan Afghani"_s, 0.0141, lively, 13,
                       Quotes::Listed, Quotes::Empty);
    rows << registered(u"KWD"_s, u"Kuwaiti dinar"_s, u"Kuwaiti Dinar"_s, 3.25, calm, 14);
    // Same order as the Kuwaiti dinar, and the one registered row without cash quotes.
    rows << registered(u"SAR"_s, u"Saudi riyal"_s, u"Saudi Riyal"_s, 0.2666, 0.00001, 14,
                       Quotes::Absent, Quotes::Listed);

    rows << plain(u"OMR"_s, u"Omani rial"_s, u"Omani Rial"_s, Kind::Fiat, 2.597, 0.00001, 16,
                  0.004);
    // Two rows without an order.
    rows << plain(u"AMD"_s, u"Armenian dram"_s, u"Armenian Dram"_s, Kind::Fiat, 0.00258, lively,
                  std::nullopt, 0.006);
    rows << plain(u"GEL"_s, u"Georgian lari"_s, u"Georgian Lari"_s, Kind::Fiat, 0.37, lively,
                  std::nullopt, 0.006);

    // The Toman rows: the Toman without an order, the Rial without "isRegister".
    rows << plain(u"TMN"_s, u"Toman"_s, u"Iranian Toman"_s, Kind::Toman, 1, 0, std::nullopt, 0);
    Instrument rial =
        plain(u"IRR"_s, u"Iranian rial"_s, u"Iranian Rial"_s, Kind::Toman, 0.1, 0, 40, 0);
    // plain() has set this to false, which would still be sent; only an unset optional keeps the
    // key off the board.
    rial.isRegister.reset();
    rows << rial;
    return rows;
}

} // namespace

const QList<Instrument>& Instrument::catalogue() {
    // Initialised on first use and kept until the program ends, so references to rows stay valid
    // between calls.
    static const QList<Instrument> rows = buildCatalogue();
    return rows;
}
