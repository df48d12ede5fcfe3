/*
 * Tests start-up at two levels. The first tests run WindowManager, ToolkitErrorHook and LogService
 * inside this process; the others launch the built program as a child and judge it by its exit
 * code, its output and its log. In this process HOME is moved to a temporary folder before the log
 * service is initialised. Each child run gets a new home folder through programEnvironment, so
 * nothing one run writes can affect the next.
 */
#include "platform/toolkit_error_hook.h"
#include "platform/window_manager.h"
#include "utils/log_service.h"

#include <QFile>
#include <QProcess>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace Qt::StringLiterals;

class TestStartup : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;

    // Starts from the caller's environment and overrides only what the tests depend on.
    [[nodiscard]] QProcessEnvironment programEnvironment(const QString& home) const {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, home);
        // Without this variable the configuration folder falls back to .config under HOME, which
        // is where the preferences test puts its obstacle.
        env.remove(u"XDG_CONFIG_HOME"_s);
        env.insert(u"XDG_DATA_HOME"_s, home + u"/data"_s);
        // Left unset so that the program has a missing setting to report; the start-up test looks
        // for its name in the log.
        env.remove(u"ZOLVEK_API_BASE_URL"_s);
        // A recognisable value, so that a leak can be found by searching the log and the error
        // output for part of it.
        env.insert(u"ZOLVEK_API_TOKEN"_s, u"tok-en.not-to-be-seen"_s);
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        // Makes the program end by itself, which the tests that wait for it to finish rely on. The
        // signal test removes it again.
        env.insert(u"ZOLVEK_EXIT_AFTER_FIRST_FRAME"_s, u"1"_s);
        return env;
    }

private Q_SLOTS:
    void initTestCase() {
        // Must come before initialize(), or the log service could start with the real home folder.
        qputenv("HOME", m_home.path().toLocal8Bit());
        QVERIFY(LogService::initialize());
    }

    void windowOpensCentredAtItsMinimumSizeInNormalState() {
        QQuickWindow window;
        // Begins with a wrong size and a maximized state, so the checks below hold only if
        // prepareAndShow() changes both.
        window.resize(300, 200);
        window.showMaximized();
        WindowManager::prepareAndShow(&window);

        QCOMPARE(window.windowStates(), Qt::WindowNoState);
        QCOMPARE(window.size(), QSize(1024, 700));
        QCOMPARE(window.minimumSize(), QSize(1024, 700));
        // (1 << 24) - 1 is 16777215, Qt's own limit for a window's size, so this means that no
        // maximum has been set.
        QVERIFY(window.maximumSize().width() >= (1 << 24) - 1);
        QVERIFY(window.maximumSize().height() >= (1 << 24) - 1);
        QVERIFY(window.isVisible());
        const QRect available = window.screen()->availableGeometry();
        // Centred up to rounding and the frame the platform adds around the window.
        const QMargins frame = window.frameMargins();
        // Centres are whole pixels. In an area 1921 wide starting at 0 the centre is 960, while a
        // 1024 wide window at x = 448 has its centre at 959: the offset is -1, within the 1
        // allowed below.
        const QPoint offset = window.geometry().center() - available.center();
        QVERIFY2(qAbs(offset.x()) <= 1 + frame.left() + frame.right() &&
                     qAbs(offset.y()) <= 1 + frame.top() + frame.bottom(),
                 qPrintable(u"%1,%2 vs %3,%4"_s.arg(window.geometry().center().x())
                                .arg(window.geometry().center().y())
                                .arg(available.center().x())
                                .arg(available.center().y())));

        // Shrinking is the window manager's to refuse (the offscreen platform has none); it
        // reads the minimum above. Growing is free:
        window.resize(1600, 1000);
        // The platform may report the new size later through the event loop, so the comparison is
        // retried.
        QTRY_COMPARE(window.size(), QSize(1600, 1000));
    }

    void qmlErrorsReachTheLogAndTheConsole() {
        QQmlEngine engine;
        // Installed before create(), because the binding is evaluated, and fails, during creation.
        ToolkitErrorHook::install(engine);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nQtObject { property int n: undefinedThing.length }",
                          QUrl(u"file:///broken/Page.qml"_s));
        // Covers the console half: the test fails if no matching warning arrives. It has to be
        // registered before the message is printed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"ReferenceError"_s));
        std::unique_ptr<QObject> object(component.create());
        // A binding that throws does not stop creation, so an object is still expected here.
        QVERIFY(object);

        QFile file(LogService::logFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(file.readAll());
        QVERIFY2(
            log.contains(u"[ERROR] ERROR: "_s + QString::fromLatin1(ToolkitErrorHook::message)),
            qPrintable(log));
        QVERIFY(log.contains(u"ReferenceError: undefinedThing is not defined"_s));
        // The failing binding is on the second line of the QML text given to setData(), hence
        // ":2:". The URL only names the source; no such file is read.
        QVERIFY(log.contains(u"Stack trace:\nat file:///broken/Page.qml:2:"_s));
    }

    void programStartsDrawsAndReportsItsStartupTime() {
        QTemporaryDir home;
        QProcess program;
        program.setProcessEnvironment(programEnvironment(home.path()));
        program.start(QStringLiteral(ZOLVEK_PROGRAM), {});
        QVERIFY(program.waitForFinished(60000));
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitCode(), 0);
        // Anchored at the start, so any output before the timing line fails the test. A line such
        // as "first_frame_ms_main=120 first_frame_ms_proc=180" matches.
        QVERIFY2(QRegularExpression(u"^first_frame_ms_main=\\d+ first_frame_ms_proc=\\d+\n$"_s)
                     .match(out)
                     .hasMatch(),
                 qPrintable(out + err));

        QFile log(home.path() + u"/Documents/app_logs.txt"_s);
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // Only the end of the first line is compared, which leaves the text before the bracket
        // free to vary.
        QVERIFY(text.section(u'\n', 0, 0).endsWith(u"] === App Started ==="_s));
        QVERIFY(text.contains(u"ZOLVEK_API_BASE_URL"_s)); // the missing setting is reported
        QVERIFY(!text.contains(u"not-to-be-seen"_s));
        QVERIFY(!err.contains(u"not-to-be-seen"_s));
    }

    void terminationSignalsQuitInOrder_data() {
        QTest::addColumn<int>("signal");
        QTest::addRow("SIGTERM") << SIGTERM;
        QTest::addRow("SIGINT") << SIGINT;
    }
    void terminationSignalsQuitInOrder() {
        QFETCH(int, signal);
        QTemporaryDir home;
        QProcess program;
        auto env = programEnvironment(home.path());
        // Otherwise the program could quit after its first frame, and the test would pass without
        // the signal having done anything.
        env.remove(u"ZOLVEK_EXIT_AFTER_FIRST_FRAME"_s);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(ZOLVEK_PROGRAM), {});
        QVERIFY(program.waitForStarted());
        // Once it runs its loop: the log's first entry is written before the window.
        QFile log(home.path() + u"/Documents/app_logs.txt"_s);
        // The file can exist before anything is written to it, so its size is checked as well.
        QTRY_VERIFY_WITH_TIMEOUT(log.exists() && log.size() > 0, 30000);
        QTest::qWait(500);
        // Sent with kill() because QProcess::terminate() has no way to send SIGINT. A signal left
        // to its default action would end the child as QProcess::CrashExit.
        QCOMPARE(::kill(pid_t(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(30000));
        // A normal exit with status 0: destructors ran (under ASan, the leak check too).
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    void programStopsWithOneLineWhenItCannotLog() {
        QTemporaryDir home;
        QFile blocker(home.path() + u"/Documents"_s); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QProcess program;
        program.setProcessEnvironment(programEnvironment(home.path()));
        program.start(QStringLiteral(ZOLVEK_PROGRAM), {});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 1);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(err.contains(u"zolvek: cannot start the log file: "_s), qPrintable(err));
        // No timing line either: the program stopped before reporting a first frame.
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }

    void programStopsWithOneLineWhenThePreferencesCannotBeOpened() {
        QTemporaryDir home;
        // A folder where the preferences file should be: it can be neither read nor written.
        QVERIFY(QDir().mkpath(home.path() + u"/.config/Zolvek/Zolvek.conf"_s));
        QProcess program;
        program.setProcessEnvironment(programEnvironment(home.path()));
        program.start(QStringLiteral(ZOLVEK_PROGRAM), {});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 1);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(err.contains(u"zolvek: cannot open the preferences store: "_s), qPrintable(err));
        // The message must also name the file, so that the user can tell what is in the way.
        QVERIFY(err.contains(u"Zolvek.conf"_s));
    }
};

// QQuickWindow needs a QGuiApplication, so the guiless main used by the other platform tests would
// not do here.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
