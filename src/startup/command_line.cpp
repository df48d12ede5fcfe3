#include "startup/command_line.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace {

// Said after the options in --help: where the program's settings come from.
const auto configurationHelp = uR"(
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
)"_s;

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(u"A desktop price board for currency rates."_s);
    // -platform and the other options of Qt's GUI are words after one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    for (const auto& name : {u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s,
                             u"plugin"_s, u"qwindowgeometry"_s, u"qwindowicon"_s, u"qwindowtitle"_s,
                             u"style"_s, u"stylesheet"_s, u"display"_s, u"qmljsdebugger"_s}) {
        QCommandLineOption qtOption(name, QString(), u"value"_s);
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    QCommandLineOption reverse(u"reverse"_s);
    reverse.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(reverse);

    // Read before the application exists, the parser cannot know the program's name.
    const QString usage = parser.helpText().replace(u"<executable_name>"_s, u"zolvek"_s);
    if (!parser.parse(arguments))
        return {Action::UsageError, u"zolvek: "_s + parser.errorText() + u"\n\n"_s + usage};
    if (!parser.positionalArguments().isEmpty()) {
        return {Action::UsageError, u"zolvek: unexpected argument '"_s +
                                        parser.positionalArguments().constFirst() + u"'.\n\n"_s +
                                        usage};
    }
    if (parser.isSet(help) || parser.isSet(u"help-all"_s))
        return {Action::PrintHelp, usage + configurationHelp};
    if (parser.isSet(version))
        return {Action::PrintVersion, u"zolvek "_s + QStringLiteral(ZOLVEK_VERSION) + u'\n'};
    return {};
}
