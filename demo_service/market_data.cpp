/*
 * Turns the catalogue and the random walks into the JSON answers of the service. Each walk level
 * becomes a dollar value by way of an exponential; the board and the rate groups multiply it by
 * the Toman rate of the dollar, while the time series divides the dollar values of two
 * instruments. The catalogue index ties it together, as it numbers both the walks and the pinned
 * prices. Minutes are passed in by the caller, so nothing here reads the current time. Prices stay
 * unrounded until they are written into an answer.
 */
#include "market_data.h"

#include "service_clock.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Walk number of the dollar rate. Instruments use their catalogue index as walk number, so this
// must stay above the last index, or the rate and one instrument would move in step.
constexpr int dollarRateWalk = 1000;
// The Toman value of a dollar moves about 1 % a day.
constexpr double dollarRateVolatility = 0.00026;

// Prices are quoted for the customer: the buy price (what buying costs, shown as the high) is
// above the sell price (what selling brings, shown as the low).

// Boards show whole Toman, and cents only for the cheapest units.
double roundToman(double value) {
    // The unrounded value picks the step: 82,499.6 becomes 82,500, 65.432 becomes 65.43 and
    // 0.10004 becomes 0.1. Anything below 0.00005 comes out as 0.
    if (value >= 100)
        return std::round(value);
    if (value >= 1)
        return std::round(value * 100) / 100;
    return std::round(value * 10'000) / 10'000;
}

struct IntervalSpec {
    const char16_t* name;
    qint64 minutes;
};

// The error message of timeSeries() lists the names in this order. No entry may have 0 minutes,
// because that stands for "no match" there.
constexpr IntervalSpec intervals[] = {
    {u"1min", 1}, {u"5min", 5}, {u"15min", 15}, {u"30min", 30}, {u"45min", 45},
    {u"1h", 60},  {u"2h", 120}, {u"4h", 240},   {u"8h", 480},   {u"1day", 1440},
};

// There is no default label, so a compiler that checks enum switches can point out a new Kind
// without a case.
QString exchangeOf(Instrument::Kind kind) {
    switch (kind) {
    case Instrument::Kind::Gold:
        return u"Bullion"_s;
    case Instrument::Kind::Crypto:
        return u"Crypto"_s;
    case Instrument::Kind::Toman:
    case Instrument::Kind::Fiat:
        break;
    }
    return u"Forex"_s;
}

QString typeOf(Instrument::Kind kind) {
    switch (kind) {
    case Instrument::Kind::Gold:
        return u"Commodity"_s;
    case Instrument::Kind::Crypto:
        return u"Digital Currency"_s;
    case Instrument::Kind::Toman:
    case Instrument::Kind::Fiat:
        break;
    }
    return u"Physical Currency"_s;
}

// Enough decimals for five significant digits, at least two.
int decimalsFor(double value) {
    // Written as a negation so that NaN is caught along with zero and negative values, for which
    // the logarithm gives nothing that can be cast to int.
    if (!(value > 0))
        return 2;
    // For 0.0308 the magnitude is -2, which gives 7 decimals; for 82,500 it is 4, and the
    // resulting 1 is raised to 2.
    const int magnitude = static_cast<int>(std::floor(std::log10(value)));
    return std::clamp(5 - magnitude, 2, 12);
}

// The error code travels in the body, next to the symbol and interval the request was understood
// to ask for.
QJsonObject seriesError(int code, const QString& message, const QString& symbol,
                        const QString& interval) {
    return QJsonObject{
        {u"meta"_s, QJsonObject{{u"symbol"_s, symbol}, {u"interval"_s, interval}}},
        {u"code"_s, code},
        {u"message"_s, message},
        {u"status"_s, u"error"_s},
    };
}

// Both sides are worked out from the unrounded price and rounded separately. A price of 1000 with
// a spread of 0.003 gives 1003 to buy and 997 to sell.
QJsonObject quote(const QString& title, const QString& symbol, double price, double spread,
                  double exFee) {
    return QJsonObject{
        {u"title"_s, title},
        {u"symbol"_s, symbol},
        {u"price"_s, roundToman(price)},
        {u"buyPrice"_s, roundToman(price * (1 + spread))},
        {u"sellPrice"_s, roundToman(price * (1 - spread))},
        {u"exFee"_s, exFee},
    };
}

// Mashhad is 0.4 % cheaper with a gap half as wide again: from 1000 at a spread of 0.003 it quotes
// 996, buying at 1000 and selling at 992.
QJsonArray cashQuotes(const Instrument& instrument, double price) {
    return QJsonArray{
        quote(u"%1 cash, Tehran"_s.arg(instrument.title), instrument.symbol + u"_THR"_s, price,
              instrument.spread, 0),
        quote(u"%1 cash, Mashhad"_s.arg(instrument.title), instrument.symbol + u"_MHD"_s,
              price * 0.996, instrument.spread * 1.5, 0),
    };
}

// Transfers cost 0.6 % and 0.9 % more than the plain price. The fee is reported in its own field
// and is not added to the prices.
QJsonArray remittanceQuotes(const Instrument& instrument, double price) {
    return QJsonArray{
        quote(u"%1 transfer, Istanbul"_s.arg(instrument.title), instrument.symbol + u"_IST"_s,
              price * 1.006, instrument.spread, 0.5),
        quote(u"%1 transfer, Dubai"_s.arg(instrument.title), instrument.symbol + u"_DXB"_s,
              price * 1.009, instrument.spread, 0.75),
    };
}

QJsonObject currencyModel(const QString& title, const QString& symbol, double price, double spread,
                          bool isRegister, bool subCash, double exFee) {
    // "price" and "current" carry the same number. A spread of 0, as the Toman models use, makes
    // the buy and sell prices equal to it.
    const double rounded = roundToman(price);
    return QJsonObject{
        {u"title"_s, title},
        {u"symbol"_s, symbol},
        {u"price"_s, rounded},
        {u"current"_s, rounded},
        {u"buyPrice"_s, roundToman(price * (1 + spread))},
        {u"sellPrice"_s, roundToman(price * (1 - spread))},
        {u"isRegister"_s, isRegister},
        {u"cashGroupId"_s, 5},
        {u"subCash"_s, subCash},
        {u"exFee"_s, exFee},
    };
}

// The same model with its keys in other letter cases: object answers are read without regard
// to case, and one model in the rate groups shows it.
QJsonObject withMixedCaseKeys(const QJsonObject& model) {
    static const QHash<QString, QString> spelled{
        {u"title"_s, u"Title"_s},
        {u"symbol"_s, u"SYMBOL"_s},
        {u"current"_s, u"Current"_s},
        {u"buyPrice"_s, u"BuyPrice"_s},
        {u"sellPrice"_s, u"sellprice"_s},
        {u"isRegister"_s, u"IsRegister"_s},
        {u"cashGroupId"_s, u"CashGroupID"_s},
        {u"exFee"_s, u"exfee"_s},
    };
    QJsonObject mixed;
    // Keys without an entry in the table, "price" and "subCash", keep their spelling through the
    // default of value().
    for (auto it = model.begin(); it != model.end(); ++it)
        mixed.insert(spelled.value(it.key(), it.key()), it.value());
    return mixed;
}

} // namespace

MarketData::MarketData(quint64 seed, qint64 anchorMinute)
    : m_walk(seed, anchorMinute) {}

// Compares case-sensitively, so callers must bring the symbol in the catalogue's upper case.
// Returns -1 for an unknown symbol, which must not reach the functions that take an index.
int MarketData::indexOf(const QString& symbol) const {
    const auto& rows = Instrument::catalogue();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (rows[i].symbol == symbol)
            return static_cast<int>(i);
    }
    return -1;
}

// The exponential keeps the rate above zero however far the walk falls. Level 0 gives 82,500;
// level 38, about one standard deviation after a day, gives 82,500 * exp(0.00988), about 83,319.
// Not const, because asking the walk for a level may extend its stored checkpoints.
double MarketData::dollarRate(qint64 minute) {
    return tomanPerDollarAtAnchor *
           std::exp(dollarRateVolatility * m_walk.level(dollarRateWalk, minute));
}

double MarketData::dollarValue(int index, qint64 minute) {
    const Instrument& instrument = Instrument::catalogue()[index];
    // Toman units have a fixed worth in Toman, so their dollar value moves against the dollar
    // rate: one Toman is 1 / 82,500 dollars at level 0.
    if (instrument.kind == Instrument::Kind::Toman)
        return instrument.baseValue / dollarRate(minute);
    double value =
        instrument.baseValue * std::exp(instrument.volatility * m_walk.level(index, minute));
    // Multiplies by how far the leader has moved from its own base. If the ounce goes from 2350 to
    // 2373.5, the factor is 1.01 and the coin gains 1 %. The call recurses, so a chain of follows
    // must never lead back to its start.
    if (!instrument.follows.isEmpty()) {
        const int leader = indexOf(instrument.follows);
        value *= dollarValue(leader, minute) / Instrument::catalogue()[leader].baseValue;
    }
    return value;
}

// Gives the same values as dollarValue() for count minutes in a row, but walks each track once
// instead of looking up each minute. A change to the formula in one has to be made in the other
// too.
std::vector<double> MarketData::dollarValues(int index, qint64 first, qint64 count) {
    const Instrument& instrument = Instrument::catalogue()[index];
    std::vector<double> values;
    if (instrument.kind == Instrument::Kind::Toman) {
        values = m_walk.levels(dollarRateWalk, first, count);
        for (double& value : values)
            value = instrument.baseValue /
                    (tomanPerDollarAtAnchor * std::exp(dollarRateVolatility * value));
        return values;
    }
    values = m_walk.levels(index, first, count);
    for (double& value : values)
        value = instrument.baseValue * std::exp(instrument.volatility * value);
    if (!instrument.follows.isEmpty()) {
        const int leader = indexOf(instrument.follows);
        const double leaderBase = Instrument::catalogue()[leader].baseValue;
        // Covers the same minutes as values, so the two can be paired by position.
        const std::vector<double> leaderValues = dollarValues(leader, first, count);
        for (size_t i = 0; i < values.size(); ++i)
            values[i] *= leaderValues[i] / leaderBase;
    }
    return values;
}

double MarketData::rawTomanPrice(int index, qint64 minute) {
    // A pin wins over everything else and affects its own row alone: the other prices are built
    // from the walks, so pinning USD or XAU does not move them.
    if (const auto pinned = m_pinned.find(index); pinned != m_pinned.end())
        return pinned->second;
    const Instrument& instrument = Instrument::catalogue()[index];
    // Answers the fixed worth directly; dividing by the dollar rate and multiplying by it again
    // could leave a rounding error.
    if (instrument.kind == Instrument::Kind::Toman)
        return instrument.baseValue;
    return dollarValue(index, minute) * dollarRate(minute);
}

double MarketData::tomanPrice(const QString& symbol, qint64 minute) {
    const int index = indexOf(symbol);
    // An unknown symbol gives 0 rather than an error.
    return index < 0 ? 0 : roundToman(rawTomanPrice(index, minute));
}

bool MarketData::pin(const QString& symbol, double toman) {
    const int index = indexOf(symbol);
    if (index < 0)
        return false;
    // A second pin on the same symbol replaces the first.
    m_pinned[index] = toman;
    return true;
}

void MarketData::release(const QString& symbol) {
    // An unknown symbol looks for key -1, which pin() never stores, so nothing is erased.
    m_pinned.erase(indexOf(symbol));
}

void MarketData::releaseAll() {
    m_pinned.clear();
}

QJsonObject MarketData::pins() const {
    QJsonObject result;
    for (const auto& [index, toman] : m_pinned)
        result.insert(Instrument::catalogue()[index].symbol, toman);
    return result;
}

QJsonArray MarketData::board(qint64 minute, const QUrl& iconBase, const QStringList& withoutIcon) {
    QJsonArray rows;
    const auto& catalogue = Instrument::catalogue();
    for (qsizetype i = 0; i < catalogue.size(); ++i) {
        const Instrument& instrument = catalogue[i];
        // Kept unrounded, since the spreads and the city factors below are applied to it and each
        // result is rounded once.
        const double price = rawTomanPrice(static_cast<int>(i), minute);

        QJsonObject row{
            {u"title"_s, instrument.title},
            {u"symbol"_s, instrument.symbol},
            {u"price"_s, roundToman(price)},
            {u"buyPrice"_s, roundToman(price * (1 + instrument.spread))},
            {u"sellPrice"_s, roundToman(price * (1 - instrument.spread))},
        };
        if (!withoutIcon.contains(instrument.symbol))
            row.insert(
                u"image"_s,
                iconBase.resolved(QUrl(u"icons/%1.png"_s.arg(instrument.symbol))).toString());
        // This and the next two checks ask whether a value is set, not what it is, so an
        // "isRegister" of false is still sent.
        if (instrument.order)
            row.insert(u"order"_s, *instrument.order);
        if (instrument.isRegister)
            row.insert(u"isRegister"_s, *instrument.isRegister);
        if (instrument.cashGroupId)
            row.insert(u"cashGroupId"_s, *instrument.cashGroupId);
        // Three outcomes: Absent sends no key, Empty sends an empty array and Listed sends the
        // quotes.
        if (instrument.cashs != Instrument::Quotes::Absent)
            row.insert(u"cashs"_s, instrument.cashs == Instrument::Quotes::Listed
                                       ? cashQuotes(instrument, price)
                                       : QJsonArray());
        if (instrument.remittances != Instrument::Quotes::Absent)
            row.insert(u"remittances"_s, instrument.remittances == Instrument::Quotes::Listed
                                             ? remittanceQuotes(instrument, price)
                                             : QJsonArray());
        rows.append(row);
    }
    return rows;
}

QJsonObject MarketData::rateGroups(qint64 minute) {
    const auto price = [&](const QString& symbol) {
        // The index is not checked, so only symbols from the catalogue may be asked for here.
        // Pinned prices apply.
        return rawTomanPrice(indexOf(symbol), minute);
    };
    const double dollar = price(u"USD"_s);
    const double euro = price(u"EUR"_s);
    const double dirham = price(u"AED"_s);

    // City prices are fixed factors on one base price. With the dollar at 82,500, Tehran stands at
    // 82,170, buying at 82,499 and selling at 81,841. The last group is empty on purpose of its
    // shape: its key is present with no models.
    return QJsonObject{
        {u"TMN"_s, QJsonArray{currencyModel(u"Toman"_s, u"TMN"_s, 1, 0, false, false, 0),
                              currencyModel(u"Iranian rial"_s, u"IRR"_s, 0.1, 0, false, false, 0)}},
        {u"USD_IST"_s, QJsonArray{currencyModel(u"US dollar, Istanbul"_s, u"USD_IST"_s, dollar,
                                                0.003, true, false, 0.5),
                                  currencyModel(u"US dollar, Tehran"_s, u"USD_THR"_s,
                                                dollar * 0.996, 0.004, true, true, 0)}},
        {u"EUR_IST"_s,
         QJsonArray{
             currencyModel(u"Euro, Istanbul"_s, u"EUR_IST"_s, euro, 0.003, true, false, 0.5),
             currencyModel(u"Euro, Tehran"_s, u"EUR_THR"_s, euro * 0.996, 0.004, true, true, 0)}},
        {u"AED"_s,
         QJsonArray{currencyModel(u"UAE dirham"_s, u"AED"_s, dirham, 0.003, true, false, 0),
                    withMixedCaseKeys(currencyModel(u"UAE dirham, Dubai"_s, u"AED_DXB"_s,
                                                    dirham * 1.004, 0.003, true, true, 0.75))}},
        {u"USDT"_s, QJsonArray{currencyModel(u"Tether"_s, u"USDT"_s, price(u"USDT"_s), 0.002, false,
                                             false, 0)}},
        {u"GBP_LDN"_s, QJsonArray{currencyModel(u"British pound, London"_s, u"GBP_LDN"_s,
                                                price(u"GBP"_s), 0.003, true, false, 0.6)}},
        {u"TRY_IST"_s, QJsonArray()},
    };
}

QJsonObject MarketData::timeSeries(const QString& requestedSymbol, const QString& interval,
                                   const QString& range, qint64 minute) {
    // The symbol is accepted in any letter case and with blanks around it; the interval below has
    // to match exactly, so "1H" is refused.
    const QString symbol = requestedSymbol.trimmed().toUpper();

    qint64 intervalMinutes = 0;
    for (const IntervalSpec& spec : intervals) {
        if (interval == QStringView(spec.name))
            intervalMinutes = spec.minutes;
    }
    // Must come before the range check, which multiplies by the interval's length.
    if (intervalMinutes == 0) {
        QStringList names;
        for (const IntervalSpec& spec : intervals)
            names << QString::fromUtf16(spec.name);
        return seriesError(400, u"interval must be one of %1"_s.arg(names.join(u", "_s)), symbol,
                           interval);
    }

    bool ok = false;
    const int count = range.toInt(&ok);
    // Two limits apply, the number of candles and the time they cover. With "30min", 60 days hold
    // 2,880 candles, so 5,000 is refused although it is within maxRange.
    if (!ok || count < 1 || count > maxRange ||
        static_cast<qint64>(count) * intervalMinutes > maxLookbackMinutes) {
        return seriesError(
            400,
            u"range must be a whole number from 1 to %1, covering at most %2 days"_s.arg(maxRange)
                .arg(maxLookbackMinutes / 1440),
            symbol, interval);
    }

    const QStringList pair = symbol.split(u'/');
    // Anything but exactly two parts, such as "USD" or "A/B/C", ends as an unknown symbol.
    const int base = pair.size() == 2 ? indexOf(pair[0]) : -1;
    const int quote = pair.size() == 2 ? indexOf(pair[1]) : -1;
    if (base < 0 || quote < 0)
        return seriesError(404, u"symbol not found: %1"_s.arg(requestedSymbol), symbol, interval);

    // Candles start at multiples of the interval; the newest holds the current minute.
    const qint64 newestStart = (minute / intervalMinutes) * intervalMinutes;
    const qint64 oldestStart = newestStart - (count - 1) * intervalMinutes;
    const qint64 span = minute - oldestStart + 1;
    const std::vector<double> baseValues = dollarValues(base, oldestStart, span);
    const std::vector<double> quoteValues = dollarValues(quote, oldestStart, span);
    // Valid from oldestStart to minute only, as there is no bounds check. Both values are in
    // dollars, so the dollar cancels out: USD/TMN at level 0 is 1 / (1 / 82,500) = 82,500.
    const auto valueAt = [&](qint64 m) {
        const auto i = static_cast<size_t>(m - oldestStart);
        return baseValues[i] / quoteValues[i];
    };

    // Chosen once from the current value, so all candles of an answer have the same number of
    // decimals.
    const int decimals = decimalsFor(valueAt(minute));
    const auto text = [decimals](double value) { return QString::number(value, 'f', decimals); };

    QJsonArray values;
    for (qint64 start = newestStart; start >= oldestStart; start -= intervalMinutes) {
        // The newest candle is usually unfinished and must stop at the current minute, where the
        // computed values end. In the example above it runs from 1005 to 1007 instead of 1019.
        const qint64 last = std::min(start + intervalMinutes - 1, minute);
        // High and low start from the opening value, so a candle of one minute has all four prices
        // equal.
        double high = valueAt(start);
        double low = high;
        for (qint64 m = start + 1; m <= last; ++m) {
            high = std::max(high, valueAt(m));
            low = std::min(low, valueAt(m));
        }
        values.append(QJsonObject{
            {u"datetime"_s, ServiceClock::startOfMinute(start).toString(u"yyyy-MM-dd HH:mm:ss"_s)},
            {u"open"_s, text(valueAt(start))},
            {u"high"_s, text(high)},
            {u"low"_s, text(low)},
            {u"close"_s, text(valueAt(last))},
        });
    }

    const Instrument& baseInstrument = Instrument::catalogue()[base];
    const Instrument& quoteInstrument = Instrument::catalogue()[quote];
    return QJsonObject{
        {u"meta"_s,
         QJsonObject{
             {u"symbol"_s, symbol},
             {u"interval"_s, interval},
             {u"currency_base"_s, baseInstrument.currencyName},
             {u"currency_quote"_s, quoteInstrument.currencyName},
             {u"exchange"_s, exchangeOf(baseInstrument.kind)},
             {u"exchange_timezone"_s, u"UTC"_s},
             {u"type"_s, typeOf(baseInstrument.kind)},
         }},
        {u"values"_s, values},
        {u"status"_s, u"ok"_s},
    };
}
