/*
 * Turns the argument list into one CommandLine value and leaves the printing and exiting to the
 * caller. parse() declares the options, builds the usage text from them, then runs a chain of
 * checks in which the first match returns: malformed arguments, help, version, the window run, and
 * last the print request with its rules on combinations. What is judged here is which options
 * occur together and how many arguments --convert has; option values travel on as the text that
 * was typed. The order matters, since later steps rely on earlier ones having returned.
 */
#include "startup/command_line.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace {

// Said after the options in --help: where the program's settings come from.
const auto configurationHelp = uR"(
Exit statuses:
  0  success
  1  the finance service failed (not configured, unreachable, an error answer, an unreadable
     answer), the price history or the price alerts cannot be read, or the program could not
     start
  2  usage error (unknown option, currency, language or symbol, a symbol the price history
     does not know, or an amount that is not one)

Environment (read first) and $XDG_CONFIG_HOME/Zolvek/service.conf (INI keys in brackets):
  ZOLVEK_API_BASE_URL [api/base_url]         the finance service's origin (https;
                                             http for loopback hosts only)
  ZOLVEK_API_TOKEN [api/token]               the access token (never logged or shown)
  ZOLVEK_CONTACT_EMAIL [contact/email]       the address the Contact page mails to
  ZOLVEK_CONTACT_WEBSITE [contact/website]   the host the Contact page opens

Measurements:
  ZOLVEK_EXIT_AFTER_FIRST_FRAME=1            print the time to the first frame, quit
  ZOLVEK_REPORT_BOARD_TIMING=1               print the time to the board's rows, quit
  ZOLVEK_REFRESH_PERIOD_MS                   the board's refresh period (default 60000)

Files:
  $XDG_CONFIG_HOME/Zolvek/Zolvek.conf        preferences (language, currency, rows)
  ~/Documents/app_logs.txt                   the log of the current run
  $XDG_CACHE_HOME/Zolvek/Zolvek/last_known_board.json
                                             the last board answer, shown when a start
                                             cannot reach the service
  $XDG_DATA_HOME/Zolvek/history.sqlite       the price history: every answer for 48 hours,
                                             hourly for a year, daily after
  $XDG_DATA_HOME/Zolvek/holdings.json        the holdings of the My money page
  $XDG_DATA_HOME/Zolvek/alerts.json          the price alerts and where they stand
  $XDG_DATA_HOME/Zolvek/zolvek.lock          one program at a time when there is no
                                             session bus
  $XDG_CONFIG_HOME/autostart/app.zolvek.Zolvek.desktop
                                             "Start with the session": starts zolvek --hidden

One window program runs per session: a second start raises its window and exits with 0.
)"_s;

// Builds a result that consists of a text to show. The print options and hidden keep their
// defaults, and usage stays empty because an error text already ends with it.
CommandLine answer(CommandLine::Action action, QString text) {
    CommandLine command;
    command.action = action;
    command.text = std::move(text);
    return command;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"A desktop price board for currency rates."_s);
    // -platform and the other options of Qt's GUI are words after one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // These are only declared here. The parse() call below does not act on them, as
    // QCommandLineParser::process() would, so the isSet() tests further down answer them.
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    // Undeclared, these would make the parser fail with an unknown option. Their values are not
    // read here.
    for (const auto& name : {u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s,
                             u"plugin"_s, u"qwindowgeometry"_s, u"qwindowicon"_s, u"qwindowtitle"_s,
                             u"style"_s, u"stylesheet"_s, u"display"_s, u"qmljsdebugger"_s}) {
        // The value name makes the option take the word after it. In "-platform offscreen",
        // offscreen is then the value; without a value name it would count as a positional
        // argument and be refused below as unexpected.
        QCommandLineOption qtOption(name, QString(), u"value"_s);
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    const QCommandLineOption print(
        u"print"_s, u"Print the board (the saved rows in the display currency) and exit; no window "
                    u"is opened."_s);
    const QCommandLineOption currency(
        u"currency"_s,
        u"With --print: the display currency, by name or symbol (toman/TMN, euro/EUR_IST, "
        u"aed/AED, tether/USDT, dollar/USD_IST)."_s,
        u"name"_s);
    const QCommandLineOption symbols(
        u"symbols"_s, u"With --print: the rows to print, e.g. USD,EUR (default: the saved rows)."_s,
        u"list"_s);
    const QCommandLineOption lang(
        u"lang"_s, u"With --print: the language of the column names and numbers (e.g. en, fa)."_s,
        u"code"_s);
    const QCommandLineOption json(u"json"_s, u"With --print: one JSON document instead of text."_s);
    const QCommandLineOption candles(
        u"candles"_s,
        u"With --print: the 25 hourly candles of SYMBOL (a row of the board) against the dollar, "
        u"as CSV (or JSON)."_s,
        u"symbol"_s);
    const QCommandLineOption history(
        u"history"_s,
        u"With --print: the prices of SYMBOL recorded in the price history, newest first, in the "
        u"display currency, as CSV (time, price, buy, sell) or JSON; needs no service."_s,
        u"symbol"_s);
    const QCommandLineOption since(
        u"since"_s, u"With --history: how far back, 7d, 30d or 1y (default: all that is kept)."_s,
        u"range"_s);
    // An option takes one value per occurrence, so only AMOUNT belongs to it. FROM and TO arrive
    // as positional arguments and are counted after parsing.
    const QCommandLineOption convert(
        u"convert"_s,
        u"With --print: AMOUNT of FROM in TO, the two arguments after it (rows of the board, or "
        u"the display currencies TMN, EUR_IST, AED, USDT, USD_IST), printed alone as a plain "
        u"decimal."_s,
        u"AMOUNT"_s);
    const QCommandLineOption holdings(
        u"holdings"_s,
        u"With --print: the holdings kept on the My money page, their values in the display "
        u"currency, their shares and the total."_s);
    const QCommandLineOption alerts(
        u"alerts"_s,
        u"With --print: the price alerts, each rule in words and where it stands (as JSON: in "
        u"plain fields); the file is only read, and the service only names the rows."_s);
    const QCommandLineOption hidden(
        u"hidden"_s, u"Start without showing the window when a tray item can be shown (as the "
                     u"session's autostart entry does); without a tray, the window shows."_s);
    // Has to come before helpText(), which describes only the options added so far and lists them
    // in the order they were added.
    parser.addOptions({hidden, print, currency, symbols, lang, json, candles, history, since,
                       convert, holdings, alerts});

    QCommandLineOption reverse(u"reverse"_s);
    reverse.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(reverse);

    // Read before the application exists, the parser cannot know the program's name.
    const QString usage = parser.helpText().replace(u"<executable_name>"_s, u"zolvek"_s);
    // An unknown option or a missing value ends here, ahead of help and version: "--help --bogus"
    // is a usage error. parse() reports this through its result, while process() would print the
    // error and exit on its own.
    if (!parser.parse(arguments))
        return answer(Action::UsageError, u"zolvek: "_s + parser.errorText() + u"\n\n"_s + usage);
    // Only --convert takes arguments: what it converts from and into.
    if (parser.isSet(convert) && parser.positionalArguments().size() != 2) {
        // "--convert 5 USD" leaves one argument and is refused; "--convert 5 USD EUR" leaves two.
        // The at(0) and at(1) calls at the end depend on this check.
        return answer(Action::UsageError,
                      u"zolvek: --convert AMOUNT needs FROM and TO after it.\n\n"_s + usage);
    }
    if (!parser.isSet(convert) && !parser.positionalArguments().isEmpty()) {
        // constFirst() needs the non-empty list tested above. With several stray words, only the
        // first is named.
        return answer(Action::UsageError, u"zolvek: unexpected argument '"_s +
                                              parser.positionalArguments().constFirst() +
                                              u"'.\n\n"_s + usage);
    }
    // addHelpOption() also adds help-all but returns only the help option, so the second one is
    // looked up by name. Only this answer carries the configuration text; errors show the usage
    // alone.
    if (parser.isSet(help) || parser.isSet(u"help-all"_s))
        return answer(Action::PrintHelp, usage + configurationHelp);
    // Tested after help, so "--help --version" prints the help.
    if (parser.isSet(version))
        return answer(Action::PrintVersion, u"zolvek "_s + QStringLiteral(ZOLVEK_VERSION) + u'\n');
    // The options that have an effect only together with --print. A new one has to be added here
    // and to the message below, or a window start would accept it and silently ignore it.
    const bool printOnly = parser.isSet(currency) || parser.isSet(symbols) || parser.isSet(lang) ||
                           parser.isSet(json) || parser.isSet(candles) || parser.isSet(history) ||
                           parser.isSet(since) || parser.isSet(convert) || parser.isSet(holdings) ||
                           parser.isSet(alerts);
    if (!parser.isSet(print)) {
        // "zolvek --json" is refused here instead of opening a window as if the option had not
        // been typed.
        if (printOnly)
            return answer(Action::UsageError,
                          u"zolvek: --currency, --symbols, --lang, --json, --candles, --history, "
                          u"--since, --convert, --holdings and --alerts need --print.\n\n"_s +
                              usage);
        // The window program needs nothing but the hidden flag: action is Run by default, and the
        // texts and print options stay empty.
        CommandLine run;
        run.hidden = parser.isSet(hidden);
        return run;
    }
    // From here on --print is known to be set, so the checks below deal only with combinations of
    // its options.
    if (parser.isSet(hidden))
        return answer(
            Action::UsageError,
            u"zolvek: --hidden starts the window program; it goes without --print.\n\n"_s + usage);
    if (parser.isSet(since) && !parser.isSet(history))
        return answer(Action::UsageError, u"zolvek: --since needs --history.\n\n"_s + usage);
    // Comes before the general count of modes, so "--history USD --candles USD" gets this narrower
    // message.
    if (parser.isSet(history) && (parser.isSet(candles) || parser.isSet(symbols))) {
        return answer(Action::UsageError,
                      u"zolvek: --history goes with neither --candles nor --symbols.\n\n"_s +
                          usage);
    }
    // Counts the options that each replace the board with another output. "--candles USD
    // --holdings" gives 2 and is refused, while a plain --print gives 0 and prints the board.
    const int modes = int(parser.isSet(candles)) + int(parser.isSet(history)) +
                      int(parser.isSet(convert)) + int(parser.isSet(holdings)) +
                      int(parser.isSet(alerts));
    // The second half catches a single mode joined with a row list: "--holdings --symbols USD"
    // counts 1 mode, yet is refused.
    if (modes > 1 || ((parser.isSet(convert) || parser.isSet(holdings) || parser.isSet(alerts)) &&
                      parser.isSet(symbols))) {
        return answer(Action::UsageError,
                      u"zolvek: --candles, --history, --convert, --holdings and --alerts go alone, "
                      u"without --symbols.\n\n"_s +
                          usage);
    }
    // Each rule keeps the unit it was made in.
    if (parser.isSet(alerts) && parser.isSet(currency))
        return answer(
            Action::UsageError,
            u"zolvek: --alerts shows each rule in its own unit, without --currency.\n\n"_s + usage);
    // Unlike --alerts, --convert is accepted together with --currency.
    if (parser.isSet(convert) && parser.isSet(json))
        return answer(Action::UsageError,
                      u"zolvek: --convert prints a number, never JSON.\n\n"_s + usage);
    // All combinations have been checked by now, so the fields are filled without further tests.
    CommandLine command;
    command.action = Action::PrintBoard;
    command.usage = usage;
    // An option that was not given reads as an empty string, as none of them declares a default
    // value.
    command.print.currency = parser.value(currency);
    // "USD, EUR," becomes USD and EUR: the empty part after the last comma is skipped and the
    // space before EUR is trimmed. Without --symbols the list stays empty.
    for (const QString& symbol : parser.value(symbols).split(u',', Qt::SkipEmptyParts))
        command.print.symbols.append(symbol.trimmed());
    command.print.language = parser.value(lang);
    command.print.json = parser.isSet(json);
    command.print.candles = parser.value(candles);
    command.print.history = parser.value(history);
    command.print.since = parser.value(since);
    // "--convert 5 USD EUR" fills the three fields with 5, USD and EUR. Without the option there
    // may be no positional arguments, so at() must not be reached.
    if (parser.isSet(convert)) {
        command.print.convertAmount = parser.value(convert);
        command.print.convertFrom = parser.positionalArguments().at(0);
        command.print.convertTo = parser.positionalArguments().at(1);
    }
    command.print.holdings = parser.isSet(holdings);
    command.print.alerts = parser.isSet(alerts);
    return command;
}
