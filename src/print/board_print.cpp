/*
 * Runs the program without a window: it prints the board, candles, recorded prices, alerts,
 * holdings or a conversion, and ends with an exit status. runBoardPrint() starts an event loop and
 * runs printBoard() in it as a coroutine. printBoard() settles currency and language first, then
 * branches to one kind of output, fetching from the service no more than that branch needs.
 * Results go to standard output and messages to standard error, so that a script can read the one
 * without the other.
 */
#include "print/board_print.h"

#include "core/conversion/board_selection.h"
#include "core/enum/currency_convertor_type.h"
#include "core/service_registry/configure_dependencies.h"
#include "core/service_registry/service_registry.h"
#include "core/settings/preference_keys.h"
#include "core/settings/service_settings.h"
#include "data/alerts/alert_rule_store.h"
#include "data/history/price_history_database.h"
#include "data/history/price_history_store.h"
#include "data/model/error_response.h"
#include "data/model/rate_groups.h"
#include "data/model/time_series.h"
#include "data/money/conversion.h"
#include "data/money/holdings_store.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "l10n/app_localizations.h"
#include "platform/app_locale.h"
#include "platform/service_locator.h"
#include "print/alerts_print.h"
#include "print/plain_json.h"
#include "print/text_table.h"
#include "utils/converter/typed_amount.h"
#include "utils/formatters.h"
#include "utils/log_service.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSettings>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Both streams are written through here as UTF-8 and flushed at once, so that messages and results
// keep their order when they go to the same terminal.
void write(FILE* stream, const QString& text) {
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

// For a mistake in what was asked for: the message is followed by the usage text. It returns the
// status, so a caller can report and leave in one statement.
int usageError(const QString& message, const QString& usage) {
    write(stderr, u"zolvek: "_s + message + u"\n\n"_s + usage);
    return ExitStatus::usageError;
}

// For a request that was fine but could not be served: one line, without the usage text. Some
// callers use it just to print and return the status themselves.
int serviceFailure(const QString& message) {
    write(stderr, u"zolvek: "_s + message + u'\n');
    return ExitStatus::serviceFailure;
}

// Takes the most telling text there is: the failure's own message, else its status code, else a
// general sentence. The line on standard error therefore never ends without a reason.
QString failureText(const ErrorResponse& failure) {
    const QString message = failure.displayMessage();
    if (!message.isEmpty())
        return message;
    if (failure.statusCode())
        return u"the finance service answered with status %1"_s.arg(*failure.statusCode());
    return u"the finance service failed"_s;
}

// Accepts the name or the symbol of a currency in either case. It serves both the command line and
// the saved preferences, so a change in what it accepts affects both.
std::optional<CurrencyConvertorType> currencyFromText(const QString& text) {
    for (const CurrencyConvertorType type : CurrencyConvertorTypes::allCurrencyConvertorTypes()) {
        if (text.compare(CurrencyConvertorTypes::name(type), Qt::CaseInsensitive) == 0 ||
            text.compare(CurrencyConvertorTypes::symbol(type), Qt::CaseInsensitive) == 0)
            return type;
    }
    return std::nullopt;
}

// The display currency the program would show: by name first, as the application controller
// reads it, then by symbol, else the dollar.
CurrencyConvertorType savedCurrency(const QSettings& preferences) {
    for (const char* key :
         {PreferenceKeys::savedCurrencyDropDownType, PreferenceKeys::savedCurrencyType}) {
        const QVariant saved = preferences.value(QString::fromLatin1(key));
        if (!saved.isValid())
            continue;
        // A saved text that names no known currency does not end the search: the next key is
        // tried, and the dollar is used when neither helps.
        if (const auto type = currencyFromText(saved.toString()))
            return *type;
    }
    return CurrencyConvertorType::dollar;
}

// A missing number becomes null rather than 0, which a reader could take for a real price.
QJsonValue jsonNumber(std::optional<double> value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString candlesOutput(const QList<TimeSeriesValues>& candles, bool json) {
    if (json) {
        QJsonArray array;
        for (const auto& candle : candles) {
            array.append(QJsonObject{{u"time"_s, candle.preciseDatetime().toIsoString()},
                                     {u"open"_s, candle.open()},
                                     {u"high"_s, candle.high()},
                                     {u"low"_s, candle.low()},
                                     {u"close"_s, candle.close()}});
        }
        return QString::fromUtf8(indentedJson(array));
    }
    // The columns hold a time and plain numbers, none of which contains a comma, so the fields are
    // joined without quoting. With no candles the header line is still printed.
    QString csv = u"time,open,high,low,close\n"_s;
    for (const auto& candle : candles) {
        csv += QStringList{candle.preciseDatetime().toIsoString(), plainNumber(candle.open()),
                           plainNumber(candle.high()), plainNumber(candle.low()),
                           plainNumber(candle.close())}
                   .join(u',') +
               u'\n';
    }
    return csv;
}

// How far back --since reaches, or none for a text it does not know; empty is everything kept.
std::optional<QDateTime> sinceFromText(const QString& text, const QDateTime& now) {
    if (text.isEmpty())
        return QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const QString range = text.toLower();
    if (range == u"7d"_s)
        return now.addDays(-7);
    if (range == u"30d"_s)
        return now.addDays(-30);
    // A year is a fixed 365 days, not a calendar year: from 1 January 2025 it reaches back to 2
    // January 2024, because 2024 had 366 days.
    if (range == u"1y"_s)
        return now.addDays(-365);
    // The caller turns this into a usage error, so a mistyped range is not silently read as
    // everything.
    return std::nullopt;
}

QString historyOutput(const QString& symbol, const QList<HistoryPoint>& points,
                      CurrencyConvertorType currency, bool json) {
    // Each point is converted with the rates stored in that same point, so an old price appears at
    // the exchange rate of its own time and not at today's.
    const auto converted = [&](std::optional<double> toman, const HistoryPoint& point) {
        return point.rates.convert(symbol, toman, currency);
    };
    const auto time = [](const HistoryPoint& point) {
        return point.at.toUTC().toString(Qt::ISODateWithMs);
    };
    if (json) {
        QJsonArray array;
        for (const HistoryPoint& point : points) {
            array.append(QJsonObject{{u"time"_s, time(point)},
                                     {u"price"_s, jsonNumber(converted(point.price, point))},
                                     {u"buy"_s, jsonNumber(converted(point.buy, point))},
                                     {u"sell"_s, jsonNumber(converted(point.sell, point))}});
        }
        return QString::fromUtf8(indentedJson(array));
    }
    // A missing value leaves its cell empty but keeps the commas, so a point that has just a price
    // of 743 ends in "743,," and the columns stay in place.
    const auto cell = [](std::optional<double> value) {
        return value ? plainNumber(*value) : QString();
    };
    QString csv = u"time,price,buy,sell\n"_s;
    for (const HistoryPoint& point : points) {
        csv += QStringList{time(point), cell(converted(point.price, point)),
                           cell(converted(point.buy, point)), cell(converted(point.sell, point))}
                   .join(u',') +
               u'\n';
    }
    return csv;
}

// The recorded prices of one row, read from the price history without the service.
int printHistory(const BoardPrintOptions& options, CurrencyConvertorType currency,
                 const QString& usage) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The range is checked before the database is opened, so a mistyped one is reported even where
    // no history exists.
    const std::optional<QDateTime> since = sinceFromText(options.since, now);
    if (!since)
        return usageError(u"unknown range '%1' (7d, 30d or 1y)."_s.arg(options.since), usage);
    const QString path = PriceHistoryStore::defaultPath();
    // Declared before the database because the fault handler writes to it by reference: locals are
    // destroyed in reverse order, so it outlives the handler.
    QString problem;
    // Read only: a program that prints never changes the history.
    PriceHistoryDatabase history({.path = path, .readOnly = true},
                                 [&problem](const PriceHistoryDatabase::Fault& fault) {
                                     problem = fault.message + u": "_s + fault.detail;
                                 });
    const bool exists = QFileInfo::exists(path);
    // A failed open counts as a failure only when the file is there. Without a file the run goes
    // on to the symbol lookup, and a symbol not found there is answered as a usage error.
    if (history.open(now) != HistoryProblem::none && exists)
        return serviceFailure(problem);
    const std::optional<QString> symbol = history.knownSymbol(options.history);
    if (!symbol) {
        return usageError(u"the price history knows no symbol '%1'."_s.arg(options.history), usage);
    }
    // Uses the symbol as knownSymbol() returned it, not as it was typed.
    write(stdout,
          historyOutput(*symbol, history.pricesSince(*symbol, *since), currency, options.json));
    return ExitStatus::success;
}

QString boardText(const QList<CurrenciesBoardResponse>& rows, CurrencyConvertorType currency,
                  const AppLocalizations& l10n) {
    const auto price = [currency](const CurrenciesBoardResponse& row, std::optional<double> value) {
        if (!value)
            return QString();
        // Toman prices are whole numbers on the board, as are the Toman rows themselves.
        const QString symbol = row.symbol().value_or(QString());
        const bool whole =
            currency == CurrencyConvertorType::toman || symbol == u"TMN"_s || symbol == u"IRR"_s;
        return formatPrice(*value, whole);
    };
    QList<QStringList> table;
    // The heading leaves the symbol, title and price columns blank and names the last two, which
    // hold the buy and sell prices.
    table.append({QString(), QString(), QString(), isolateIfRightToLeft(l10n.high()),
                  isolateIfRightToLeft(l10n.low())});
    for (const auto& row : rows) {
        QStringList cells{row.symbol().value_or(QString()),
                          isolateIfRightToLeft(row.title().value_or(QString())),
                          price(row, row.price())};
        // Rows that are not registered stop after the price, so the table's lines may have three
        // cells or five.
        if (row.isRegister().value_or(false))
            cells << price(row, row.buyPrice()) << price(row, row.sellPrice());
        table.append(cells);
    }
    return renderTable(table, {false, false, true, true, true});
}

// Unlike the text table, this gives the buy and sell prices whether or not the row is registered,
// and says so in "registered"; the reader decides what to show. Prices are passed on as numbers,
// without the board's rounding.
QString boardJson(const QList<CurrenciesBoardResponse>& rows, CurrencyConvertorType currency,
                  const QDateTime& answeredAt) {
    QJsonArray array;
    for (const auto& row : rows) {
        const auto text = [](const std::optional<QString>& value) {
            return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
        };
        array.append(QJsonObject{{u"symbol"_s, text(row.symbol())},
                                 {u"name"_s, text(row.title())},
                                 {u"price"_s, jsonNumber(row.price())},
                                 {u"buy"_s, jsonNumber(row.buyPrice())},
                                 {u"sell"_s, jsonNumber(row.sellPrice())},
                                 {u"registered"_s, row.isRegister().value_or(false)}});
    }
    const QJsonObject document{
        {u"currency"_s, QJsonObject{{u"name"_s, CurrencyConvertorTypes::name(currency)},
                                    {u"symbol"_s, CurrencyConvertorTypes::symbol(currency)}}},
        {u"time"_s, answeredAt.toString(Qt::ISODateWithMs)},
        {u"rows"_s, array}};
    return QString::fromUtf8(indentedJson(document));
}

// An amount as it was typed: as many fraction digits as it has.
int fractionDigits(double amount) {
    const QString plain = plainNumber(amount);
    const qsizetype point = plain.indexOf(u'.');
    // For "0.25" the point is at index 1 and the size is 4, so the result is 2; "12" has no point
    // and gives 0.
    return point < 0 ? 0 : int(plain.size() - point - 1);
}

// The holdings kept on the My money page, valued on the board just fetched.
int printHoldings(const BoardPrintOptions& options, const HistoryAnswer& answer,
                  CurrencyConvertorType currency) {
    // Read only: a program that prints never moves or writes the person's files.
    HoldingsStore store(HoldingsStore::defaultPath(), true);
    const HoldingsStore::Loaded loaded = store.load(answer.receivedAt);
    // Stops here instead of valuing what could be read, because a total over part of the holdings
    // would look like a complete one.
    if (loaded.problem != HoldingsStore::Problem::none)
        return serviceFailure(u"the holdings in %1 cannot be read."_s.arg(store.path()));
    const HoldingsValue valued = valueHoldings(loaded.value, answer.quotes, answer.rates, currency);
    // The unit is taken from the valuation, here and in the JSON, so that the rounding and the
    // named currency match the numbers it returned.
    const bool whole = valued.unit == CurrencyConvertorType::toman;
    const auto titleOf = [&answer](const QString& symbol) {
        for (const HistoryQuote& quote : answer.quotes) {
            if (quote.symbol == symbol)
                return quote.title;
        }
        return QString();
    };
    if (options.json) {
        QJsonArray lines;
        // Holdings and valued lines are paired by index, here and in the text table below. This
        // needs valueHoldings() to return one line per holding in the same order; a filtered or
        // sorted result would put values beside the wrong symbols.
        for (qsizetype i = 0; i < loaded.value.size(); ++i) {
            const Holding& holding = loaded.value[i];
            const HoldingsValue::Line& line = valued.lines[i];
            // The line's value counts only when both the row and its price were found. Otherwise
            // the JSON gives null and the table a dash, so that an unknown value is not mistaken
            // for zero.
            const bool valuedLine = !line.rowMissing && !line.priceMissing;
            lines.append(QJsonObject{
                {u"symbol"_s, holding.symbol},
                {u"amount"_s, holding.amount},
                {u"price"_s, priceFieldName(holding.price)},
                {u"value"_s, valuedLine ? QJsonValue(line.value) : QJsonValue(QJsonValue::Null)},
                {u"share"_s, jsonNumber(line.share)},
                {u"missing"_s, !valuedLine}});
        }
        const QJsonObject document{
            {u"currency"_s,
             QJsonObject{{u"name"_s, CurrencyConvertorTypes::name(valued.unit)},
                         {u"symbol"_s, CurrencyConvertorTypes::symbol(valued.unit)}}},
            {u"time"_s, answer.receivedAt.toString(Qt::ISODateWithMs)},
            {u"holdings"_s, lines},
            {u"total"_s, valued.total}};
        write(stdout, QString::fromUtf8(indentedJson(document)));
        return ExitStatus::success;
    }
    QList<QStringList> table;
    for (qsizetype i = 0; i < loaded.value.size(); ++i) {
        const Holding& holding = loaded.value[i];
        const HoldingsValue::Line& line = valued.lines[i];
        const bool valuedLine = !line.rowMissing && !line.priceMissing;
        table.append({holding.symbol, isolateIfRightToLeft(titleOf(holding.symbol)),
                      formatNumber(holding.amount, fractionDigits(holding.amount)),
                      valuedLine ? formatPrice(line.value, whole) : u"-"_s,
                      line.share ? formatNumber(*line.share * 100, 2) + u" %"_s : QString()});
    }
    // The total goes in the fourth cell, under the values of the lines above; the blank cells keep
    // it there.
    table.append({QString(), QString(), QString(), formatPrice(valued.total, whole), QString()});
    write(stdout, renderTable(table, {false, false, true, true, true}));
    return ExitStatus::success;
}

// An amount of one row or display currency in another, alone, for scripts: Latin digits and a
// point whatever the language.
int printConversion(const BoardPrintOptions& options, const HistoryAnswer& answer,
                    const QString& usage) {
    const TypedAmount::Reading amount =
        TypedAmount::read(options.convertAmount, {.signAllowed = true});
    // The amount is checked before the symbols, so when both are wrong the message is about the
    // amount.
    if (!amount.value)
        return usageError(u"'%1' is not an amount."_s.arg(options.convertAmount), usage);
    const ConversionPrices prices(answer.quotes, answer.rates);
    // Both symbols are checked first, to keep two cases apart: a symbol the board does not list is
    // a usage error, while a listed one without a usable price is a service failure further down.
    for (const QString& symbol : {options.convertFrom, options.convertTo}) {
        if (!prices.knows(symbol))
            return usageError(u"the board lists no symbol '%1'."_s.arg(symbol), usage);
    }
    const std::optional<double> result =
        prices.convert(*amount.value, options.convertFrom, options.convertTo);
    // An infinite or NaN result is treated like a missing price, so that a script never receives
    // it as a number.
    if (!result || !std::isfinite(*result))
        return serviceFailure(u"the board has no price to convert %1 into %2 with."_s.arg(
            options.convertFrom, options.convertTo));
    write(stdout, plainNumber(*result) + u'\n');
    return ExitStatus::success;
}

// The rows' titles on the board, to name the rows of the alerts by; none when the service cannot
// be asked or fails, which is said on standard error: the rows are then named by their symbols.
QCoro::Task<QHash<QString, QString>> boardTitles() {
    QHash<QString, QString> titles;
    const auto bySymbol = [](const QString& problem) {
        write(stderr, u"zolvek: rows named by their symbols: "_s + problem + u'\n');
    };
    const ServiceSettings settings = ServiceSettings::load();
    // Each early return hands back the empty map, so the alerts are still printed when no service
    // address is set or the preferences store cannot be opened.
    if (!settings.baseUrl) {
        bySymbol(settings.baseUrlProblem);
        co_return titles;
    }
    ServiceLocator& registry = serviceRegistry();
    QString problem;
    if (!configureDependencies(registry, settings, &problem)) {
        bySymbol(u"cannot open the preferences store: "_s + problem);
        co_return titles;
    }
    auto answer = co_await registry.get<FetchCurrenciesBoardUseCase>()->call();
    std::move(answer).fold([&bySymbol](ErrorResponse&& failure) { bySymbol(failureText(failure)); },
                           [&titles](QList<CurrenciesBoardResponse>&& rows) {
                               for (const CurrenciesBoardResponse& row : rows) {
                                   // A row lacking its symbol or its title is left out, and its
                                   // alert is named as if the board had not answered.
                                   if (row.symbol() && row.title())
                                       titles.insert(*row.symbol(), *row.title());
                               }
                           });
    co_return titles;
}

// The price alerts and where they stand, read from their file without changing it; a file that
// cannot be read is a failure, no file no rules. The service is asked only for the rows' names.
QCoro::Task<int> printAlerts(bool json, const AppLocalizations& l10n) {
    const AlertsPrint::Reading reading = AlertsPrint::read(AlertRuleStore::defaultPath());
    if (reading.problem)
        co_return serviceFailure(*reading.problem);
    // The JSON names rows by symbol alone, so it is written before any titles are fetched and
    // needs no service.
    if (json) {
        write(stdout, QString::fromUtf8(AlertsPrint::json(reading.rules)));
        co_return ExitStatus::success;
    }
    QHash<QString, QString> titles;
    // Without rules there is nothing to name, so the service is not asked.
    if (!reading.rules.isEmpty())
        titles = co_await boardTitles();
    write(stdout, AlertsPrint::table(reading.rules, titles, l10n));
    co_return ExitStatus::success;
}

// Takes its arguments by value because it is a coroutine: they live in its frame across each
// co_await, where a reference could outlast the caller's object. The order of the branches
// matters: the history and the alerts are handled before the service settings are required, the
// candles need the board, and the rest needs the board and the groups.
QCoro::Task<int> printBoard(BoardPrintOptions options, QString usage) {
    // Opened read-only in effect: nothing here sets a value, so nothing is ever written back.
    const QSettings preferences(QSettings::NativeFormat, QSettings::UserScope, u"Zolvek"_s,
                                u"Zolvek"_s);

    CurrencyConvertorType currency = savedCurrency(preferences);
    // A currency given on the command line wins over the saved one, but an unknown one ends the
    // run instead of falling back to it.
    if (!options.currency.isEmpty()) {
        const auto chosen = currencyFromText(options.currency);
        if (!chosen)
            co_return usageError(u"unknown currency '%1'."_s.arg(options.currency), usage);
        currency = *chosen;
    }

    QString language = options.language.toLower();
    // An unsupported saved language quietly becomes English, while an unsupported one that was
    // asked for is a usage error: the person running the command can correct it at once.
    if (language.isEmpty()) {
        language = AppLocale::languageOf(
            preferences.value(QString::fromLatin1(PreferenceKeys::appLocale), u"en"_s).toString());
        if (!AppLocalizations::supportedLanguageCodes().contains(language))
            language = u"en"_s;
    } else if (!AppLocalizations::supportedLanguageCodes().contains(language)) {
        co_return usageError(u"unknown language '%1'."_s.arg(options.language), usage);
    }
    const AppLocalizations l10n(language);
    // Set before any branch prints, because the number formatting calls below are given no locale
    // of their own.
    setDefaultFormattingLocale(language);

    if (!options.history.isEmpty())
        co_return printHistory(options, currency, usage);
    if (options.alerts)
        co_return co_await printAlerts(options.json, l10n);

    const ServiceSettings settings = ServiceSettings::load();
    if (!settings.baseUrl)
        co_return serviceFailure(settings.baseUrlProblem);
    ServiceLocator& registry = serviceRegistry();
    QString problem;
    if (!configureDependencies(registry, settings, &problem))
        co_return serviceFailure(u"cannot open the preferences store: "_s + problem);

    auto boardAnswer = co_await registry.get<FetchCurrenciesBoardUseCase>()->call();
    std::optional<QList<CurrenciesBoardResponse>> board;
    // The failure branch just prints. That board is still empty afterwards is what ends the run,
    // since a return inside the lambda would not leave this coroutine.
    std::move(boardAnswer)
        .fold([](ErrorResponse&& failure) { serviceFailure(failureText(failure)); },
              [&board](QList<CurrenciesBoardResponse>&& rows) { board = std::move(rows); });
    if (!board)
        co_return ExitStatus::serviceFailure;
    // Taken once, right after the board's answer, so that the JSON time and the holdings'
    // valuation refer to this moment and not to when the groups arrived.
    const QDateTime answeredAt = QDateTime::currentDateTimeUtc();
    // Searches the board afresh on each call, ignoring case, so it still works after the rows are
    // sorted below. A match always has a symbol, which is why the selection may dereference it
    // unchecked.
    const auto listed = [&board](const QString& wanted) {
        return std::find_if(board->cbegin(), board->cend(), [&wanted](const auto& row) {
            return row.symbol() && row.symbol()->compare(wanted, Qt::CaseInsensitive) == 0;
        });
    };

    // Handled before the groups are fetched, as candles do not need them. The lookup ignores case
    // and the request is put in upper case, so "btc" is asked for as "BTC/USD".
    if (!options.candles.isEmpty()) {
        // Only a row of the board opens a chart; the board tells which symbols there are.
        if (listed(options.candles) == board->cend())
            co_return usageError(u"the board lists no symbol '%1'."_s.arg(options.candles), usage);
        // The chart page's request: the symbol against the dollar, 25 hourly candles.
        const TimeSeriesRequest request(
            TimeSeriesRequest::Fields{.symbol = options.candles.toUpper() + u"/USD"_s,
                                      .interval = u"1h"_s,
                                      .range = u"25"_s});
        auto answer = co_await registry.get<FetchTimeSeriesUseCase>()->call(request);
        co_return std::move(answer).fold(
            [](ErrorResponse&& failure) { return serviceFailure(failureText(failure)); },
            [&options](TimeSeriesResponse&& series) {
                // An answer without values is printed as an empty list, not as a failure: the CSV
                // then has its header line alone.
                write(stdout, candlesOutput(series.values().value_or(QList<TimeSeriesValues>()),
                                            options.json));
                return ExitStatus::success;
            });
    }

    auto groupsAnswer = co_await registry.get<FetchGroupIdCurrenciesUseCase>()->call();
    std::optional<RateGroups> groups;
    std::move(groupsAnswer)
        .fold([](ErrorResponse&& failure) { serviceFailure(failureText(failure)); },
              [&groups](RateGroups&& answer) {
                  // An empty group changes nothing on the board either.
                  RateGroups kept;
                  for (const auto& [key, currencies] : answer) {
                      if (!currencies.isEmpty())
                          kept.insert(key, currencies);
                  }
                  groups = std::move(kept);
              });
    if (!groups)
        co_return ExitStatus::serviceFailure;

    // Holdings and conversions need every row of the board, so they branch off before the
    // selection is applied. If both are asked for, the holdings are printed.
    if (!options.convertAmount.isEmpty() || options.holdings) {
        const HistoryAnswer answer = HistoryAnswer::fromBoard(answeredAt, *board, *groups);
        co_return options.holdings ? printHoldings(options, answer, currency)
                                   : printConversion(options, answer, usage);
    }

    sortBoardRows(*board);
    QStringList selection;
    if (!options.symbols.isEmpty()) {
        // One unlisted symbol ends the run before anything is printed, so the output is never
        // quietly short of a row. The board's own spelling is what goes into the selection.
        for (const QString& wanted : std::as_const(options.symbols)) {
            const auto found = listed(wanted);
            if (found == board->cend())
                co_return usageError(u"the board lists no symbol '%1'."_s.arg(wanted), usage);
            selection.append(*found->symbol());
        }
    } else {
        selection =
            preferences.value(QString::fromLatin1(PreferenceKeys::savedCurrencies)).toStringList();
        // With nothing saved, as on a first run, the default selection is worked out from the
        // fetched board.
        if (selection.isEmpty())
            selection = defaultBoardSelection(*board);
    }
    const QList<CurrenciesBoardResponse> rows =
        selectedBoardRows(*board, selection, CurrencyConvertorTypes::symbol(currency), *groups);
    write(stdout,
          options.json ? boardJson(rows, currency, answeredAt) : boardText(rows, currency, l10n));
    co_return ExitStatus::success;
}

} // namespace

// Blocks until the output is written and returns the exit status for the process. It needs an
// application object to exist already, and it runs that object's event loop itself, so it must not
// be called from within a running one.
int runBoardPrint(const BoardPrintOptions& options, const QString& usage) {
    // The same preferences file as the program's window.
    QCoreApplication::setOrganizationName(u"Zolvek"_s);
    QCoreApplication::setApplicationName(u"Zolvek"_s);
    // The log file belongs to the last windowed run; the data layer's entries are dropped.
    LogService::silence();
    // Standard error carries one line per failure; the request echo would bury it.
    QLoggingCategory::setFilterRules(u"zolvek.network.debug=false"_s);

    // Holds the task outside the timer's callback, which returns at the first wait; a task kept
    // inside it would be gone before the answers arrive.
    std::optional<QCoro::Task<>> running;
    // Started inside the event loop, so that exit() reaches it even when nothing is awaited.
    QTimer::singleShot(0, [&running, options, usage] {
        // The lambda captures nothing and takes its data as parameters on purpose: parameters are
        // kept in the coroutine's frame, while captures would go with the temporary lambda at the
        // end of this statement.
        running.emplace([](BoardPrintOptions options, QString usage) -> QCoro::Task<> {
            const int status = co_await printBoard(std::move(options), std::move(usage));
            QCoreApplication::exit(status);
        }(options, usage));
    });
    const int status = QCoreApplication::exec();
    // Released only after the loop has returned, because printBoard() uses the registry across its
    // waits.
    releaseServiceRegistry();
    return status;
}
