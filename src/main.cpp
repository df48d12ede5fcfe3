#include "core/service_registry/configure_dependencies.h"
#include "core/service_registry/service_registry.h"
#include "core/settings/service_settings.h"
#include "l10n/l10n.h"
#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "platform/snack_bar.h"
#include "platform/toolkit_error_hook.h"
#include "platform/uncaught_errors.h"
#include "platform/window_manager.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "presentation/resource/app_dimens.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/currency_board/network_image_cache.h"
#include "routes/app_pages.h"
#include "utils/log_service.h"
#include "utils/utils.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Milliseconds since the kernel created this process, from /proc (start time in clock ticks
// since boot against the boot-time clock now).
qint64 msSinceProcessStart() {
    FILE* stat = std::fopen("/proc/self/stat", "r");
    if (!stat)
        return -1;
    char buffer[1024] = {};
    const size_t read = std::fread(buffer, 1, sizeof buffer - 1, stat);
    std::fclose(stat);
    // Field 22 (starttime) follows the command name, which ends at the last ')'.
    const QByteArray line(buffer, qsizetype(read));
    const auto fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const qint64 startTicks = fields.at(19).toLongLong();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const qint64 nowMs = qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    return nowMs - startTicks * 1000 / sysconf(_SC_CLK_TCK);
}

int fail(const QString& what) {
    std::fputs(qUtf8Printable(u"zolvek: "_s + what + u'\n'), stderr);
    return 1;
}

// With ZOLVEK_EXIT_AFTER_FIRST_FRAME=1: report start-up time at the first drawn frame and quit.
void exitAfterFirstFrame(QQuickWindow* window, const QElapsedTimer& sinceMain) {
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [sinceMain] {
            std::printf("first_frame_ms_main=%lld first_frame_ms_proc=%lld\n",
                        static_cast<long long>(sinceMain.elapsed()),
                        static_cast<long long>(msSinceProcessStart()));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}

// With ZOLVEK_REPORT_BOARD_TIMING=1: report the time from the board route opening to the first
// drawn frame that shows its rows, and quit.
void reportBoardTiming(QQuickWindow* window) {
    auto sinceBoardOpened = std::make_shared<QElapsedTimer>();
    QObject::connect(&Navigator::instance(), &Navigator::stackChanged, window, [sinceBoardOpened] {
        if (!sinceBoardOpened->isValid() &&
            Navigator::instance().currentRoute() == QLatin1String(AppPages::currencyBoardPage))
            sinceBoardOpened->start();
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [sinceBoardOpened] {
        auto& controllers = ControllerRegistry::instance();
        if (!sinceBoardOpened->isValid() || !controllers.isCreated<CurrencyBoardPageController>())
            return;
        const auto* board = controllers.find<CurrencyBoardPageController>();
        if (board->isLoading() || board->displayCurrencies().isEmpty())
            return;
        std::printf("board_first_rows_ms=%lld rows=%lld\n",
                    static_cast<long long>(sinceBoardOpened->elapsed()),
                    static_cast<long long>(board->displayCurrencies().size()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

// SIGTERM and SIGINT (the session ending, a service manager, Ctrl+C in a terminal) quit the event
// loop like closing the window, so that everything is torn down in order. The handler only
// writes to a pipe; the loop reads it.
int quitSignalPipe[2] = {-1, -1};

void quitOnSignal(QCoreApplication* app) {
    if (::pipe(quitSignalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(quitSignalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [notifier] {
        char signal = 0;
        if (::read(quitSignalPipe[0], &signal, 1) == 1) {
            notifier->setEnabled(false);
            QCoreApplication::quit();
        }
    });
    struct sigaction action {};
    action.sa_handler = [](int) {
        const char signal = 1;
        [[maybe_unused]] const auto written = ::write(quitSignalPipe[1], &signal, 1);
    };
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    QElapsedTimer sinceMain;
    sinceMain.start();

    // 1: the toolkit, so that platform services can be called.
    QGuiApplication app(argc, argv);
    quitOnSignal(&app);
    QCoreApplication::setOrganizationName(u"Zolvek"_s);
    QCoreApplication::setApplicationName(u"Zolvek"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZOLVEK_VERSION));

    // 2: the file log.
    QString problem;
    if (!LogService::initialize(&problem))
        return fail(u"cannot start the log file: "_s + problem);

    // 3: the service registry, with the preferences store open.
    const ServiceSettings settings = ServiceSettings::load();
    if (!settings.baseUrl)
        LogService::logError(u"Finance service not configured"_s, settings.baseUrlProblem);
    if (!configureDependencies(serviceRegistry(), settings, &problem))
        return fail(u"cannot open the preferences store: "_s + problem);

    // 4: the package information, not awaited.
    Utils::initDeviceInfo();

    // The route library: the locale re-translates everything, controllers become ready after
    // the next drawn frame, back closes a showing snack bar first.
    // Row icons and letter pictures: web addresses only, kept on disk in the cache folder. Made
    // before the engine, which must not outlive it.
    NetworkImageCache imageCache;
    QQmlApplicationEngine engine;
    engine.setNetworkAccessManagerFactory(&imageCache);
    AppLocale::instance().addListener([&engine](const QString& language) {
        L10n::instance().setLanguage(language);
        engine.retranslate();
    });
    ControllerRegistry::instance().setFrameScheduler([&engine](std::function<void()> callback) {
        const auto roots = engine.rootObjects();
        auto* window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
        if (!window || !window->isVisible()) {
            QTimer::singleShot(0, &engine, std::move(callback));
            return;
        }
        QObject::connect(window, &QQuickWindow::frameSwapped, &engine, std::move(callback),
                         Qt::SingleShotConnection);
        window->update();
    });
    Navigator::instance().setCloseSnackBar([] { return SnackBar::instance().close(); });
    AppPages::install(Navigator::instance());

    // 5: the one application controller, for the whole run.
    ControllerRegistry::instance().put(serviceRegistry().get<ZolvekAppController>());

    // 8, 9: the two error hooks.
    ToolkitErrorHook::install(engine);
    UncaughtErrors::installLogHandler();

    // 6, 7 and 10: the root, then the window it makes, prepared, shown and focused.
    if (!AppFonts::install(&problem))
        LogService::logError(u"Bundled fonts could not be loaded"_s, problem);
    QQuickStyle::setStyle(u"Material"_s);
    engine.addImportPath(u"qrc:/"_s);
    const bool measureStartup = qEnvironmentVariableIntValue("ZOLVEK_EXIT_AFTER_FIRST_FRAME") == 1;
    const bool measureBoard = qEnvironmentVariableIntValue("ZOLVEK_REPORT_BOARD_TIMING") == 1;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreated, &app,
                     [&](QObject* object, const QUrl&) {
                         auto* window = qobject_cast<QQuickWindow*>(object);
                         if (!window)
                             return;
                         if (measureStartup)
                             exitAfterFirstFrame(window, sinceMain);
                         else if (measureBoard)
                             reportBoardTiming(window);
                         AppDimens::instance().setWindow(window);
                         WindowManager::prepareAndShow(window);
                     });
    engine.load(QUrl(u"qrc:/Zolvek/ZolvekApp.qml"_s));
    if (engine.rootObjects().isEmpty())
        return fail(u"the user interface could not be loaded; see the log at "_s +
                    LogService::logFilePath());

    return QGuiApplication::exec();
}
