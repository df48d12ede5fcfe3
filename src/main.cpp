#include "core/settings/run_options.h"
#include "startup/app_startup.h"
#include "startup/quit_signals.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();

    QGuiApplication app(argc, argv);
    QuitSignals::install(&app);

    AppStartup startup(RunOptions::fromEnvironment(), sinceMain);
    QString problem;
    if (!startup.start(&problem)) {
        std::fputs(qUtf8Printable(QStringLiteral("zolvek: %1\n").arg(problem)), stderr);
        return 1;
    }
    return QGuiApplication::exec();
}
