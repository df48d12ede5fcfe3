#pragma once

#include "core/enum/currency_convertor_type.h"
#include "data/model/currencies_board_response.h"
#include "data/model/rate_groups.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <array>
#include <optional>

// How many Toman one unit of each display currency cost at one moment: the first rate of the
// currency's group, as the board converts with. A missing rate (no group, an empty group, a rate
// of 0) is left out; the Toman's own rate is 1.
class DisplayRates {
public:
    // The first rate of each display currency's group, as the board converts with.
    [[nodiscard]] static DisplayRates fromRateGroups(const RateGroups& rateGroups);

    [[nodiscard]] std::optional<double> rate(CurrencyConvertorType type) const {
        return m_rates[std::size_t(type)];
    }
    void setRate(CurrencyConvertorType type, std::optional<double> rate) {
        m_rates[std::size_t(type)] = rate && *rate > 0 ? rate : std::nullopt;
    }

    // A price of the row `symbol` received in Toman, in the display currency, as the board
    // shows it: the TMN row is the Toman price of one unit of the display currency, the IRR row
    // ten times that; other rows are divided by the rate. Without a rate the price stays in
    // Toman, as on the board.
    [[nodiscard]] std::optional<double> convert(const QString& symbol,
                                                std::optional<double> tomanPrice,
                                                CurrencyConvertorType type) const;

    friend bool operator==(const DisplayRates&, const DisplayRates&) = default;

private:
    std::array<std::optional<double>, 5> m_rates{};
};

// Which of a row's prices: registered rows have a buy and a sell price beside the price.
enum class PriceField { price, buy, sell };

// "price", "buy" or "sell", as files keep it.
[[nodiscard]] QString priceFieldName(PriceField field);
// The field of that name; nothing for another text.
[[nodiscard]] std::optional<PriceField> priceFieldFromName(const QString& name);

// One row of one recorded board answer, in Toman.
struct HistoryQuote {
    QString symbol;
    QString title;
    double price = 0;
    std::optional<double> buy;
    std::optional<double> sell;

    // The price of that field, when the row has it.
    [[nodiscard]] std::optional<double> of(PriceField field) const;

    friend bool operator==(const HistoryQuote&, const HistoryQuote&) = default;
};

// One live board answer as it is recorded: when it came (this computer's clock, UTC), its rows
// with a price, and the display rates in force.
struct HistoryAnswer {
    QDateTime receivedAt;
    QList<HistoryQuote> quotes;
    DisplayRates rates;

    // The board rows as received (rows without a symbol or a price are left out) with the
    // rates of the rate groups in force.
    [[nodiscard]] static HistoryAnswer fromBoard(const QDateTime& receivedAt,
                                                 const QList<CurrenciesBoardResponse>& rows,
                                                 const RateGroups& rateGroups);
};

// A recorded price of one row at one moment, with the rates that convert it.
struct HistoryPoint {
    QDateTime at; // UTC
    double price = 0;
    std::optional<double> buy;
    std::optional<double> sell;
    DisplayRates rates;

    // The price of that field, when the row had it.
    [[nodiscard]] std::optional<double> of(PriceField field) const;
};

// Open, high, low and close of one value over a candle.
struct HistoryOhlc {
    double open = 0;
    double high = 0;
    double low = 0;
    double close = 0;

    friend bool operator==(const HistoryOhlc&, const HistoryOhlc&) = default;
};

// One candle of one row, in Toman, with the display rates at its close.
struct HistoryCandle {
    QDateTime start;    // the hour or the day (UTC) the candle covers
    QDateTime closedAt; // the time of its last recorded price
    HistoryOhlc price;
    std::optional<HistoryOhlc> buy; // over the prices that had one; none when none had
    std::optional<HistoryOhlc> sell;
    DisplayRates rates; // at closedAt
};

// The chart's ranges built from the history: hourly candles over 7 days, daily ones over 30 days
// and a year.
enum class HistoryRange { sevenDays, thirtyDays, oneYear };

// Why the store records nothing, or had to start anew; `none` while all is well.
enum class HistoryProblem {
    none,
    // Damaged (not a database, or failing its check): kept beside under a dated name, and a new,
    // empty store started. History works again, but what was recorded is gone from view.
    restarted,
    // Cannot be opened or written (a directory in its place, read-only, a newer version than
    // this program knows, a full disk): the program runs on without history.
    unavailable,
};

Q_DECLARE_METATYPE(HistoryRange)
Q_DECLARE_METATYPE(HistoryProblem)
