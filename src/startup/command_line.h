#pragma once

#include "print/board_print.h"

#include "print/board_print.h"

#include <QString>
#include <QStringList>

// What the command line asks of the program, read before any window system is touched, so that
// --help and --version answer without a display.
struct CommandLine {
    enum class Action { Run, PrintHelp, PrintVersion, UsageError, PrintBoard };

    static constexpr int usageErrorStatus = ExitStatus::usageError;

    // --print and its options, as given; the print mode checks the values.
    using PrintOptions = BoardPrintOptions;

    Action action = Action::Run;
    // The help or version text for standard output, or the error and the usage for standard
    // error.
    QString text;
    PrintOptions print;
    // --hidden: the window program starts in the tray where there is one.
    bool hidden = false;
    // The usage text, for the print mode's own usage errors.
    QString usage;

    // Reads the arguments as main() receives them (the program's name first). Qt's own GUI
    // options (-platform, -style, …) pass through to the application.
    [[nodiscard]] static CommandLine parse(const QStringList& arguments);
};
