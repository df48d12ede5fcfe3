// The bare program of the start-up benchmark. With ZOLVEK_EXIT_AFTER_FIRST_FRAME=1 it prints the
// same line as Zolvek at its first drawn frame and quits.
#include "utils/process_clock.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QUrl>

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/BareBoard/Main.qml")));
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return 1;
    if (qgetenv("ZOLVEK_EXIT_AFTER_FIRST_FRAME") == "1") {
        QObject::connect(
            window, &QQuickWindow::frameSwapped, window,
            [sinceMain] {
                ProcessClock::printFirstFrameLine(sinceMain.elapsed());
                QCoreApplication::exit(0);
            },
            Qt::SingleShotConnection);
    }
    return QGuiApplication::exec();
}
