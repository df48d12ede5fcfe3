#include "startup/app_startup.h"

#include "core/service_registry/configure_dependencies.h"
#include "core/service_registry/service_registry.h"
#include "core/settings/service_settings.h"
#include "data/alerts/alert_book.h"
#include "data/history/price_history_store.h"
#include "l10n/l10n.h"
#include "platform/app_locale.h"
#include "platform/controller_registry.h"
#include "platform/desktop_notifications.h"
#include "platform/frame_scheduler.h"
#include "platform/navigator.h"
#include "platform/snack_bar.h"
#include "platform/toolkit_error_hook.h"
#include "platform/tray_item.h"
#include "platform/uncaught_errors.h"
#include "platform/url_launcher.h"
#include "platform/window_manager.h"
#include "presentation/controllers/alert_delivery.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/tray_presence.h"
#include "presentation/controllers/zolvek_app_controller.h"
#include "presentation/resource/app_dimens.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/currency_board/network_image_cache.h"
#include "routes/app_pages.h"
#include "startup/startup_probes.h"
#include "utils/app_info.h"
#include "utils/log_service.h"
#include "utils/utils.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// The reverse-DNS id of the launcher, the metadata and the icons (packaging/).
const QString appId = u"app.zolvek.Zolvek"_s;

// How long a start into the tray waits for a tray to take the item before it shows the window
// (the item asks a watcher that has just come up again for a few seconds).
constexpr std::chrono::milliseconds trayWaitLimit{5000};

// What the window let go of goes back to the system once its drawing has ended: the C library
// keeps freed memory for reuse, and a window in the tray for hours will not reuse it.
void returnFreedMemorySoon() {
#if defined(__GLIBC__)
    QTimer::singleShot(std::chrono::seconds(2), QCoreApplication::instance(),
                       [] { malloc_trim(0); });
#endif
}

bool fail(QString* problem, const QString& what) {
    if (problem)
        *problem = what;
    return false;
}

} // namespace

AppStartup::AppStartup(RunOptions options, QElapsedTimer sinceMain)
    : m_options(std::move(options))
    , m_sinceMain(sinceMain) {
    if (!m_sinceMain.isValid())
        m_sinceMain.start();
}

AppStartup::~AppStartup() {
    TrayPresence::instance().reset();
    m_alertDelivery.reset();
    if (m_localeListener >= 0)
        AppLocale::instance().removeListener(m_localeListener);
    // The pages go first, then the controllers they showed, then the cache the pictures came
    // through.
    m_engine.reset();
    ControllerRegistry::instance().clear();
    AppDimens::instance().setWindow(nullptr);
    m_imageCache.reset();
    releaseServiceRegistry();
    // Last: a next start may run once this one has let go of everything.
    m_instance.reset();
}

SingleInstance::Claim AppStartup::claimInstance() {
    // The data folder, where the history and the alerts live: a second program there would run
    // a second refresh loop against them.
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Zolvek"_s;
    m_instance = std::make_unique<SingleInstance>(dataFolder);
    const SingleInstance::Claim claim = m_instance->claim();
    if (claim == SingleInstance::Claim::handedOver || claim == SingleInstance::Claim::refused) {
        m_instance.reset();
        return claim;
    }
    // The desktop or a second start asks for the window.
    QObject::connect(m_instance.get(), &SingleInstance::activationRequested, m_instance.get(),
                     [] { TrayPresence::instance().showWindow(); });
    return claim;
}

bool AppStartup::start(QString* problem) {
    QCoreApplication::setOrganizationName(u"Zolvek"_s);
    QCoreApplication::setApplicationName(u"Zolvek"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(ZOLVEK_VERSION));
    // The desktop ties the window to the installed launcher by this id (and its icon).
    QGuiApplication::setDesktopFileName(appId);
    QIcon icon;
    for (const int size : {16, 32, 48, 256})
        icon.addFile(u":/assets/icons/%1-%2.png"_s.arg(appId).arg(size));
    QGuiApplication::setWindowIcon(icon);

    // The log first: from here on what goes wrong is written down.
    QString reason;
    if (!LogService::initialize(&reason))
        return fail(problem, u"cannot start the log file: "_s + reason);

    if (m_instance && !m_instance->busProblem().isEmpty())
        LogService::logError(u"The instance check could not use the session bus"_s,
                             m_instance->busProblem());

    const ServiceSettings settings = ServiceSettings::load();
    if (!settings.baseUrl)
        LogService::logError(u"Finance service not configured"_s, settings.baseUrlProblem);
    AppInfo::instance().setContact(settings.contactEmail, settings.contactWebsite);
    if (!configureDependencies(serviceRegistry(), settings, &reason))
        return fail(problem, u"cannot open the preferences store: "_s + reason);

    // Links and the contact entries: a notice when no program on the desktop can open them.
    m_urlLauncher = std::make_unique<UrlLauncher>();
    m_urlLauncher->install();

    // Not awaited: the menu shows the version once it has been read.
    Utils::initDeviceInfo();

    // Row icons and letter pictures: web addresses only, kept on disk in the cache folder.
    m_imageCache = std::make_unique<NetworkImageCache>();
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->setNetworkAccessManagerFactory(m_imageCache.get());
    wireRouteLayer();

    // The one application controller, for the whole run; it decides the language at once.
    ControllerRegistry::instance().put(serviceRegistry().get<ZolvekAppController>());

    ToolkitErrorHook::install(*m_engine);
    UncaughtErrors::installLogHandler();

    if (!AppFonts::install(&reason))
        LogService::logError(u"Bundled fonts could not be loaded"_s, reason);
    QQuickStyle::setStyle(u"Material"_s);
    m_engine->addImportPath(u"qrc:/"_s);
    QObject::connect(m_engine.get(), &QQmlApplicationEngine::objectCreated, m_engine.get(),
                     [this](QObject* object, const QUrl&) {
                         if (auto* window = qobject_cast<QQuickWindow*>(object))
                             onWindowCreated(window);
                     });
    m_engine->load(QUrl(u"qrc:/Zolvek/ZolvekApp.qml"_s));
    if (m_engine->rootObjects().isEmpty() || !m_window)
        return fail(problem, u"the user interface could not be loaded; see the log at "_s +
                                 LogService::logFilePath());
    return true;
}

void AppStartup::wireRouteLayer() {
    // A language change swaps the catalogue and re-evaluates every text of the engine.
    QQmlApplicationEngine* engine = m_engine.get();
    m_localeListener = AppLocale::instance().addListener([engine](const QString& language) {
        L10n::instance().setLanguage(language);
        engine->retranslate();
    });
    // Controllers become ready after the window's next drawn frame.
    FrameScheduler::install(ControllerRegistry::instance());
    // Back closes a showing snack bar before it leaves a page.
    Navigator::instance().setCloseSnackBar([] { return SnackBar::instance().close(); });
    AppPages::install(Navigator::instance(), m_options);
}

void AppStartup::onWindowCreated(QQuickWindow* window) {
    m_window = window;
    if (m_options.exitAfterFirstFrame)
        StartupProbes::exitAfterFirstFrame(window, m_sinceMain);
    else if (m_options.reportBoardTiming)
        StartupProbes::reportBoardTiming(window);
    AppDimens::instance().setWindow(window);
    TrayPresence& presence = TrayPresence::instance();
    presence.setWindow(window);
    if (serviceRegistry().isRegistered<QSettings>())
        presence.setPreferences(serviceRegistry().get<QSettings>());
    // Closed into the tray, the window draws nothing: what it holds for drawing goes, and what
    // the engine holds for pages no longer there.
    QObject::connect(&presence, &TrayPresence::hiddenToTray, window, [this, window] {
        window->setPersistentSceneGraph(false);
        window->setPersistentGraphics(false);
        window->releaseResources();
        m_engine->collectGarbage();
        m_engine->trimComponentCache();
        returnFreedMemorySoon();
    });
    if (m_options.hidden) {
        startIntoTray();
        return;
    }
    WindowManager::prepareAndShow(window);
    FrameScheduler::afterNextFrame([this] { afterFirstFrame(); });
}

void AppStartup::startIntoTray() {
    WindowManager::prepare(m_window);
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const bool trayPresent =
        bus.isConnected() &&
        bus.interface()->isServiceRegistered(QString::fromLatin1(TrayItem::watcherService));
    if (!trayPresent) {
        showWindowAtLast();
        return;
    }
    TrayPresence& presence = TrayPresence::instance();
    QObject::connect(&presence, &TrayPresence::trayShownChanged, m_window, [this] {
        // Once taken, start-up has ended: nothing waits for a frame that will not come.
        if (TrayPresence::instance().trayShown() && !m_window->isVisible())
            afterFirstFrame();
    });
    publishTrayItem();
    QTimer::singleShot(trayWaitLimit, m_window, [this] {
        if (!TrayPresence::instance().trayShown())
            showWindowAtLast();
    });
}

void AppStartup::showWindowAtLast() {
    if (m_window->isVisible())
        return;
    WindowManager::prepareAndShow(m_window);
    FrameScheduler::afterNextFrame([this] { afterFirstFrame(); });
}

void AppStartup::publishTrayItem() {
    TrayPresence::instance().publishTrayItem(QDBusConnection::sessionBus());
}

void AppStartup::afterFirstFrame() {
    if (m_afterFirstFrameDone)
        return;
    m_afterFirstFrameDone = true;
    startAlerts();
    // Made after the first frame, like everything else beside the window.
    publishTrayItem();
    // The price history's file is opened on its own thread, and only once the first frame is
    // out: nothing of it may delay the window.
    if (!serviceRegistry().isRegistered<PriceHistoryStore>())
        return;
    const std::shared_ptr<PriceHistoryStore> history = serviceRegistry().get<PriceHistoryStore>();
    // The store reports a problem once per run; a history that cannot be used is said once
    // in a notice (the log has its reason).
    QObject::connect(
        history.get(), &PriceHistoryStore::problemFound, history.get(), [](HistoryProblem problem) {
            if (problem == HistoryProblem::unavailable)
                Utils::showSnackBar(L10n::instance().localizations()->historyUnavailable());
        });
    history->open();
}

void AppStartup::startAlerts() {
    if (!serviceRegistry().isRegistered<AlertBook>())
        return;
    const std::shared_ptr<AlertBook> book = serviceRegistry().get<AlertBook>();
    // A small file, read here; a damaged one has been set aside, and is said once.
    if (book->load(QDateTime::currentDateTimeUtc()) == AlertRuleStore::Problem::damaged)
        Utils::showSnackBar(L10n::instance().localizations()->alertsFileDamaged());
    TrayPresence::instance().setAlertBook(book);
    m_alertDelivery = std::make_unique<AlertDelivery>(AlertDelivery::Dependencies{
        .book = book,
        .notifications = std::make_shared<DesktopNotifications>(),
        .board = [] { return ControllerRegistry::instance().find<CurrencyBoardPageController>(); },
        .window = m_window,
    });
}
