// The program as main() starts it (AppStartup), offscreen, without a finance service: what the
// start-up wires is the one the program runs with. Controllers become ready after the window's
// next frame, or at the next loop turn while the window is not exposed, and an exception thrown
// there is logged as an uncaught error while the program goes on.

#include "core/settings/run_options.h"
#include "platform/controller.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "startup/app_startup.h"
#include "utils/log_service.h"

#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using namespace Qt::StringLiterals;

using Environment = QHash<QString, QString>;

namespace {

// Counts its lifecycle calls; its onReady throws when asked to.
class ProbeController : public Controller {
    Q_OBJECT

public:
    explicit ProbeController(bool throwOnReady)
        : m_throwOnReady(throwOnReady) {}

    void onReady() override {
        ++readyCalls;
        if (m_throwOnReady)
            throw std::runtime_error("probe controller failed in onReady");
    }

    int readyCalls = 0;

private:
    bool m_throwOnReady;
};

QString logText() {
    QFile file(LogService::logFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class TestAppStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void runOptionsComeFromTheEnvironment_data() {
        QTest::addColumn<Environment>("environment");
        QTest::addColumn<bool>("exitAfterFirstFrame");
        QTest::addColumn<bool>("reportBoardTiming");
        QTest::addColumn<int>("refreshPeriodMs");

        QTest::addRow("nothing set") << Environment{} << false << false << 60000;
        QTest::addRow("both probes, a soak period")
            << Environment{{u"ZOLVEK_EXIT_AFTER_FIRST_FRAME"_s, u"1"_s},
                           {u"ZOLVEK_REPORT_BOARD_TIMING"_s, u"1"_s},
                           {u"ZOLVEK_REFRESH_PERIOD_MS"_s, u"250"_s}}
            << true << true << 250;
        QTest::addRow("values that mean nothing keep the product's")
            << Environment{{u"ZOLVEK_EXIT_AFTER_FIRST_FRAME"_s, u"yes"_s},
                           {u"ZOLVEK_REFRESH_PERIOD_MS"_s, u"-5"_s}}
            << false << false << 60000;
        QTest::addRow("a period that is not a number")
            << Environment{{u"ZOLVEK_REFRESH_PERIOD_MS"_s, u"fast"_s}} << false << false << 60000;
    }

    void runOptionsComeFromTheEnvironment() {
        QFETCH(Environment, environment);
        const RunOptions options = RunOptions::load(
            [&](const char* name) { return environment.value(QString::fromLatin1(name)); });
        QTEST(options.exitAfterFirstFrame, "exitAfterFirstFrame");
        QTEST(options.reportBoardTiming, "reportBoardTiming");
        QTEST(int(options.refreshPeriod.count()), "refreshPeriodMs");
        QCOMPARE(options.splashDelay, RunOptions::productSplashDelay);
    }

    void initTestCase() {
        QVERIFY(m_home.isValid());
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home.filePath(u"config"_s).toLocal8Bit());
        qunsetenv("XDG_DOCUMENTS_DIR");
        qunsetenv("ZOLVEK_API_BASE_URL");
        qputenv("XDG_DATA_HOME", m_home.filePath(u"data"_s).toLocal8Bit());
        const QString history = m_home.filePath(u"data/Zolvek/history.sqlite"_s);

        RunOptions options;
        options.splashDelay = std::chrono::milliseconds(100);
        m_startup = std::make_unique<AppStartup>(options);
        QString problem;
        QVERIFY2(m_startup->start(&problem), qPrintable(problem));
        QVERIFY(m_startup->window());
        // The price history opens once the first frame is out, not before.
        QVERIFY(!QFile::exists(history));
        QTRY_VERIFY(QFile::exists(history));
        QVERIFY(QTest::qWaitForWindowExposed(m_startup->window()));
        // Without a base URL the program still starts, and says why in the log.
        QVERIFY(logText().contains(u"Finance service not configured"_s));
        QTRY_COMPARE(Navigator::instance().currentRoute(), u"/currency_board_page"_s);
    }

    void cleanupTestCase() { m_startup.reset(); }

    void aControllerIsReadyAfterTheNextFrame() {
        QQuickWindow* window = m_startup->window();
        int framesSwapped = 0;
        connect(window, &QQuickWindow::frameSwapped, this, [&] { ++framesSwapped; });
        auto* probe = findProbe(u"ReadyAfterFrame"_s, false);
        QCOMPARE(probe->readyCalls, 0);
        QTRY_COMPARE(probe->readyCalls, 1);
        QVERIFY(framesSwapped >= 1);
        disconnect(window, &QQuickWindow::frameSwapped, this, nullptr);
    }

    void aHiddenWindowStillLetsControllersBecomeReady() {
        QQuickWindow* window = m_startup->window();
        window->hide();
        QTRY_VERIFY(!window->isExposed());
        auto* probe = findProbe(u"ReadyWhileHidden"_s, false);
        QTRY_COMPARE(probe->readyCalls, 1);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void anExceptionInOnReadyIsLoggedAndTheProgramGoesOn() {
        auto* failing = findProbe(u"ThrowsOnReady"_s, true);
        QTRY_COMPARE(failing->readyCalls, 1);
        QTRY_VERIFY(logText().contains(u"Uncaught Platform Error"_s));
        QVERIFY(logText().contains(u"probe controller failed in onReady"_s));

        // The loop goes on: the next controller still becomes ready, the window still draws.
        auto* next = findProbe(u"AfterTheFailure"_s, false);
        QTRY_COMPARE(next->readyCalls, 1);
        QVERIFY(m_startup->window()->isVisible());
    }

private:
    ProbeController* findProbe(const QString& name, bool throwOnReady) {
        auto& controllers = ControllerRegistry::instance();
        controllers.lazyPut(
            name, [throwOnReady] { return std::make_shared<ProbeController>(throwOnReady); });
        return static_cast<ProbeController*>(controllers.find(name));
    }

    QTemporaryDir m_home;
    std::unique_ptr<AppStartup> m_startup;
};

QTEST_MAIN(TestAppStartup)

#include "tst_app_startup.moc"
