#include "core/settings/run_options.h"
#include "print/board_print.h"
#include "startup/app_startup.h"
#include "startup/command_line.h"
#include "startup/quit_signals.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QCoreApplication::setApplicationName(QStringLiteral("zolvek"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZOLVEK_VERSION));
    const CommandLine command = CommandLine::parse(arguments);
    switch (command.action) {
    case CommandLine::Action::PrintHelp:
    case CommandLine::Action::PrintVersion:
        std::fputs(qUtf8Printable(command.text), stdout);
        return 0;
    case CommandLine::Action::UsageError:
        std::fputs(qUtf8Printable(command.text), stderr);
        return CommandLine::usageErrorStatus;
    case CommandLine::Action::PrintBoard: {
        // No window and no platform plugin: the print mode runs in a terminal or a script.
        QCoreApplication app(argc, argv);
        return runBoardPrint(command.print, command.usage);
    }
    case CommandLine::Action::Run:
        break;
    }

    QGuiApplication app(argc, argv);
    RunOptions options = RunOptions::fromEnvironment();
    options.hidden = command.hidden;
    AppStartup startup(std::move(options), sinceMain);
    // First of all: a second start raises the running window and ends here, before it could
    // empty the running program's log or show a window of its own.
    switch (startup.claimInstance()) {
    case SingleInstance::Claim::handedOver:
        return 0;
    case SingleInstance::Claim::refused:
        std::fputs("zolvek: Zolvek is already running for this user; this start ends.\n", stderr);
        return 0;
    case SingleInstance::Claim::first:
    case SingleInstance::Claim::firstWithoutBus:
        break;
    }
    QuitSignals::install(&app);

    QString problem;
    if (!startup.start(&problem)) {
        std::fputs(qUtf8Printable(QStringLiteral("zolvek: %1\n").arg(problem)), stderr);
        return 1;
    }
    return QGuiApplication::exec();
}
