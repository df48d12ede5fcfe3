#pragma once

#include "instrument.h"
#include "price_walk.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

#include <unordered_map>

// The prices the service quotes, all in Toman: the board, the rate groups and the time series.
// Every instrument follows its own seeded random walk (PriceWalk), and the Toman value of a
// dollar follows one more, so the board, the rate groups and the time series agree at any
// minute.
class MarketData {
public:
    // anchorMinute: the minute at which every price stands at its catalogue value.
    MarketData(quint64 seed, qint64 anchorMinute);

    // The board rows at that minute; icon addresses start with iconBase.
    // Rows whose symbol is in withoutIcon carry no "image".
    [[nodiscard]] QJsonArray board(qint64 minute, const QUrl& iconBase,
                                   const QStringList& withoutIcon = {});
    // The rate groups at that minute, keyed by display-currency symbol.
    [[nodiscard]] QJsonObject rateGroups(qint64 minute);
    // A time series answer for "BASE/QUOTE" candles of interval, range of them, newest
    // first, the newest one holding the given minute.
    [[nodiscard]] QJsonObject timeSeries(const QString& symbol, const QString& interval,
                                         const QString& range, qint64 minute);

    // Toman per unit of the instrument at that minute, rounded as the board shows it.
    [[nodiscard]] double tomanPrice(const QString& symbol, qint64 minute);

    // Holds an instrument at a Toman price in every answer (the board, the rate groups and its
    // candles) until released, so that a test can move a price where it wants it. False for a
    // symbol the service does not quote.
    bool pin(const QString& symbol, double toman);
    void release(const QString& symbol);
    void releaseAll();
    // Symbol to Toman price.
    [[nodiscard]] QJsonObject pins() const;

    static constexpr double tomanPerDollarAtAnchor = 82'500;
    static constexpr int maxRange = 5000;
    static constexpr qint64 maxLookbackMinutes = 60 * 24 * 60;

private:
    [[nodiscard]] int indexOf(const QString& symbol) const;
    [[nodiscard]] double dollarRate(qint64 minute);
    [[nodiscard]] double dollarValue(int index, qint64 minute);
    [[nodiscard]] double rawTomanPrice(int index, qint64 minute);
    [[nodiscard]] std::vector<double> dollarValues(int index, qint64 first, qint64 count);

    PriceWalk m_walk;
    std::unordered_map<int, double> m_pinned;
};
