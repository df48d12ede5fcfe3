#pragma once

#include <QString>
#include <QStringList>

// The exit statuses of a run that opens no window; the window program's usage errors share the
// last.
namespace ExitStatus {
constexpr int success = 0;
constexpr int serviceFailure = 1;
constexpr int usageError = 2;
} // namespace ExitStatus

// What --print was asked for, as given on the command line; runBoardPrint() checks the values.
struct BoardPrintOptions {
    QString currency;    // --currency: a display currency's name or symbol, empty for the saved
    QStringList symbols; // --symbols: the rows to print, empty for the saved selection
    QString language;    // --lang: a catalogue language, empty for the saved one
    bool json = false;   // --json
    QString candles;     // --candles: a symbol whose hourly candles to print instead of the board
    QString history;     // --history: a symbol whose recorded prices to print instead of the board
    QString since;       // --since: 7d, 30d or 1y, how far back --history goes; empty for all
    // --convert AMOUNT FROM TO: an amount of a row or display currency in another.
    QString convertAmount;
    QString convertFrom;
    QString convertTo;
    bool holdings = false; // --holdings: the holdings and what they are worth
    bool alerts = false;   // --alerts: the price alerts and where they stand
};

// Fetches the board (or the candles) once through the program's data layer, or reads a row's
// recorded prices from the price history or the price alerts (read only; the alerts take the
// rows' names from the board when the service answers), prints the result on standard output and
// returns the exit status: 0, 1 when the finance service failed or the history or the alerts
// cannot be read, 2 for a usage error (followed by usage on standard error). Runs the event loop of
// the QCoreApplication that must exist; reads the preferences and never writes them or the log
// file.
[[nodiscard]] int runBoardPrint(const BoardPrintOptions& options, const QString& usage);
