#pragma once

#include <QList>
#include <QString>

#include <optional>

// One rate the service quotes: a currency, a gold coin or bar, a digital coin, or the Toman
// itself. Prices follow the market of mid-2025 at the walk's anchor and move from there.
struct Instrument {
    enum class Kind { Toman, Fiat, Gold, Crypto };
    // How a board row carries its cash or remittance quotes.
    enum class Quotes { Absent, Empty, Listed };

    QString symbol;
    QString title;
    // The name the time series gives as currency_base / currency_quote.
    QString currencyName;
    Kind kind = Kind::Fiat;
    // US dollars per unit at the anchor minute; for the Toman kind, Toman per unit (fixed).
    double baseValue = 1;
    // Standard deviation of the log price per minute.
    double volatility = 0;
    // Another instrument whose moves this one follows as well (coins follow the gold ounce).
    QString follows;
    // Half the relative gap between the buy price (above) and the sell price (below).
    double spread = 0.003;

    // Board row details.
    std::optional<int> order;
    std::optional<bool> isRegister;
    std::optional<QString> cashGroupId;
    Quotes cashs = Quotes::Absent;
    Quotes remittances = Quotes::Absent;

    // The rows of the board, in the order the board sends them.
    [[nodiscard]] static const QList<Instrument>& catalogue();
};
