// zolvek-demo-service: a finance service of our own, to try Zolvek and to test it end to end.
// See README.md, section "Demo finance service", for its options and control path.

#include "demo_server.h"
#include "service_options.h"
#include "signal_quitter.h"

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    // A server never opens a window; it only paints badges into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"zolvek-demo-service"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZOLVEK_VERSION));

    QCommandLineParser parser;
    ServiceOptions::describe(parser);
    parser.process(app);

    QString error;
    auto options = ServiceOptions::read(parser, qEnvironmentVariable("ZOLVEK_DEMO_TOKEN"), &error);
    if (!options) {
        std::fprintf(stderr, "zolvek-demo-service: %s\n", qPrintable(error));
        return 2;
    }

    // The badges look the same on every machine, whatever fonts it has.
    QFontDatabase::addApplicationFont(u":/demo_service/fonts/NotoSans-Bold.ttf"_s);

    const bool quiet = options->quiet;
    DemoServer server(std::move(*options));
    if (!server.listen(&error)) {
        std::fprintf(stderr, "zolvek-demo-service: %s\n", qPrintable(error));
        return 1;
    }
    SignalQuitter quitter;

    // The first line of output is the base address, for scripts to read; nothing else goes
    // to standard output, and the token never does.
    std::printf("%s\n", qPrintable(server.baseUrl().toString()));
    std::fflush(stdout);
    if (!quiet)
        std::fprintf(stderr, "zolvek-demo-service: listening at %s\n",
                     qPrintable(server.baseUrl().toString()));

    return app.exec();
}
