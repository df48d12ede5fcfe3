// Qt Quick tests of the application shell: the route view, the snack bar, the page frame and
// its menu. The QML cases live in shell/; this file prepares the engine the way start-up does,
// with the real application and board controllers fed by a finance service on 127.0.0.1 (the
// singleton Services), and gives the cases test routes, a clean state and a journal of what
// reached the desktop through the singleton TestShell (module Zolvek.Test).

#include "core/settings/run_options.h"
#include "l10n/l10n.h"
#include "platform/app_locale.h"
#include "platform/controller.h"
#include "platform/controller_registry.h"
#include "platform/frame_scheduler.h"
#include "platform/navigator.h"
#include "platform/snack_bar.h"
#include "presentation/theme/app_fonts.h"
#include "routes/app_pages.h"
#include "support/loopback_services.h"
#include "utils/app_info.h"
#include "utils/utils.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

#include <chrono>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A controller that writes its lifecycle into the journal under its route's name.
class JournalController : public Controller {
    Q_OBJECT

public:
    JournalController(QString name, QStringList& journal)
        : m_name(std::move(name))
        , m_journal(journal) {}

    void onInit() override { m_journal.append(m_name + u".onInit"_s); }
    void onReady() override { m_journal.append(m_name + u".onReady"_s); }
    void onClose() override { m_journal.append(m_name + u".onClose"_s); }

private:
    QString m_name;
    QStringList& m_journal;
};

} // namespace

// The routes the cases open, the journal of what the test routes' controllers and the desktop
// saw, and a clean state for each case.
class TestShell : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList journal READ journal NOTIFY journalChanged)

public:
    explicit TestShell(LoopbackServices& services)
        : m_services(services) {}

    [[nodiscard]] QStringList journal() const { return m_journal; }

    // Routes "/one", "/two", "/three" showing TestPage.qml; each binding registers a
    // JournalController under "controller" + route name.
    Q_INVOKABLE void useTestRoutes() {
        QList<Navigator::Route> routes;
        for (const auto& name : {u"/one"_s, u"/two"_s, u"/three"_s}) {
            routes.append(
                {name,
                 QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR) + u"/TestPage.qml"_s),
                 [this, name](ControllerRegistry& controllers) {
                     record(name + u".binding"_s);
                     controllers.lazyPut(u"controller"_s + name, [this, name] {
                         return std::make_shared<JournalController>(name, m_journal);
                     });
                 }});
        }
        Navigator::instance().setRoutes(routes);
    }

    // The application's routes with their bindings, as start-up installs them.
    Q_INVOKABLE void useAppRoutes() { Navigator::instance().setRoutes(AppPages::pages(options())); }

    // A clean state for each case: a later start of the program (its application controller
    // only, the default answers, English and Dollar), no snack bar, an empty journal.
    Q_INVOKABLE void reset() {
        m_services.restart();
        SnackBar::instance().finished();
        m_journal.clear();
        Q_EMIT journalChanged();
    }

    // The product's timings, but no timed reload of the board during a case.
    [[nodiscard]] static RunOptions options() {
        RunOptions options;
        options.refreshPeriod = std::chrono::hours(24);
        return options;
    }

public Q_SLOTS:
    // URL handler for "https" and "mailto": what would have reached the desktop.
    void openUrl(const QUrl& url) { record(u"openUrl:"_s + url.toString()); }

Q_SIGNALS:
    void journalChanged();

private:
    void record(const QString& entry) {
        m_journal.append(entry);
        Q_EMIT journalChanged();
    }

    LoopbackServices& m_services;
    QStringList m_journal;
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        QQuickStyle::setStyle(u"Material"_s);
        QCoreApplication::setApplicationVersion(u"2.1.0-beta.3"_s);
        Utils::initDeviceInfo();
        AppFonts::install();

        AppInfo::instance().setContact(u"help@zolvek.test"_s, u"zolvek.test"_s);

        // As start-up wires the service registry and the route layer.
        m_services = std::make_unique<LoopbackServices>();
        m_shell = std::make_unique<TestShell>(*m_services);
        AppPages::install(Navigator::instance(), TestShell::options());
        Navigator::instance().setCloseSnackBar([] { return SnackBar::instance().close(); });
        FrameScheduler::install(ControllerRegistry::instance());
        AppLocale::instance().setSystemLanguages({u"en-US"_s});
        AppLocale::instance().addListener(
            [](const QString& language) { L10n::instance().setLanguage(language); });

        QDesktopServices::setUrlHandler(u"https"_s, m_shell.get(), "openUrl");
        QDesktopServices::setUrlHandler(u"mailto"_s, m_shell.get(), "openUrl");
        m_shell->reset();
        qmlRegisterSingletonInstance("Zolvek.Test", 1, 0, "TestShell", m_shell.get());
        qmlRegisterSingletonInstance("Zolvek.Test", 1, 0, "Services", m_services.get());
    }

    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(u"qrc:/"_s); }

    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QDesktopServices::unsetUrlHandler(u"mailto"_s);
        m_services->release();
        ControllerRegistry::instance().clear();
    }

private:
    // Before the application: the preferences store is this run's own.
    TemporaryHome m_home;
    std::unique_ptr<LoopbackServices> m_services;
    std::unique_ptr<TestShell> m_shell;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_shell, Setup)

#include "tst_shell.moc"
