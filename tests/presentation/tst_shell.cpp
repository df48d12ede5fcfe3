// Qt Quick tests of the application shell: the route view, the snack bar, the page frame and
// its menu. The QML cases live in shell/; this file prepares the engine the way main.cpp does
// and gives them a few test doubles through the singleton TestShell (module Zolvek.Test).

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
#include "utils/app_info.h"
#include "utils/utils.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QtQuickTest>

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

// Stands in for ZolvekAppController: the two observables and changeLocale, which it records.
class FakeAppController : public Controller {
    Q_OBJECT
    Q_PROPERTY(QString currentLocale READ currentLocale NOTIFY currentLocaleChanged)
    Q_PROPERTY(int selectedCurrency READ selectedCurrency WRITE setSelectedCurrency NOTIFY
                   selectedCurrencyChanged)

public:
    explicit FakeAppController(QStringList& journal)
        : m_journal(journal) {}

    [[nodiscard]] QString currentLocale() const { return m_currentLocale; }
    [[nodiscard]] int selectedCurrency() const { return m_selectedCurrency; }
    void setSelectedCurrency(int type) {
        m_selectedCurrency = type;
        Q_EMIT selectedCurrencyChanged();
    }

    Q_INVOKABLE void changeLocale(const QString& code) {
        m_journal.append(u"changeLocale:"_s + code);
        m_currentLocale = code;
        AppLocale::instance().updateLocale(code);
        Q_EMIT currentLocaleChanged();
    }

Q_SIGNALS:
    void currentLocaleChanged();
    void selectedCurrencyChanged();

private:
    QStringList& m_journal;
    QString m_currentLocale;
    int m_selectedCurrency = 4; // dollar
};

// Stands in for the board controller: records the display currency chosen in the menu.
class FakeBoardController : public Controller {
    Q_OBJECT

public:
    explicit FakeBoardController(QStringList& journal)
        : m_journal(journal) {}

    Q_INVOKABLE void onCurrencyChanged(int type) {
        m_journal.append(u"onCurrencyChanged:"_s + QString::number(type));
    }

private:
    QStringList& m_journal;
};

class TestShell : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList journal READ journal NOTIFY journalChanged)

public:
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

    // The application's routes, with a fake board controller behind the board route.
    Q_INVOKABLE void useAppRoutes() {
        QList<Navigator::Route> routes = AppPages::pages(RunOptions{});
        routes[1].binding = [this](ControllerRegistry& controllers) {
            controllers.lazyPut(u"CurrencyBoardPageController"_s, [this] {
                return std::make_shared<FakeBoardController>(m_journal);
            });
        };
        Navigator::instance().setRoutes(routes);
    }

    // A clean state for each case: no controllers but the fake application controller, no
    // snack bar, no language applied, an empty journal.
    Q_INVOKABLE void reset() {
        ControllerRegistry::instance().clear();
        m_appController = std::make_shared<FakeAppController>(m_journal);
        ControllerRegistry::instance().put(u"ZolvekAppController"_s, m_appController);
        SnackBar::instance().finished();
        AppLocale::instance().updateLocale({});
        m_journal.clear();
        Q_EMIT journalChanged();
    }

    Q_INVOKABLE void setSelectedCurrency(int type) { m_appController->setSelectedCurrency(type); }
    Q_INVOKABLE void applyLocale(const QString& code) { m_appController->changeLocale(code); }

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

    QStringList m_journal;
    std::shared_ptr<FakeAppController> m_appController;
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

        // As main.cpp wires the route layer.
        AppPages::install(Navigator::instance(), RunOptions{});
        Navigator::instance().setCloseSnackBar([] { return SnackBar::instance().close(); });
        FrameScheduler::install(ControllerRegistry::instance());
        AppLocale::instance().setSystemLanguages({u"en-US"_s});
        AppLocale::instance().addListener(
            [](const QString& language) { L10n::instance().setLanguage(language); });

        QDesktopServices::setUrlHandler(u"https"_s, &m_shell, "openUrl");
        QDesktopServices::setUrlHandler(u"mailto"_s, &m_shell, "openUrl");
        m_shell.reset();
        qmlRegisterSingletonInstance("Zolvek.Test", 1, 0, "TestShell", &m_shell);
    }

    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(u"qrc:/"_s); }

    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler(u"https"_s);
        QDesktopServices::unsetUrlHandler(u"mailto"_s);
        ControllerRegistry::instance().clear();
    }

private:
    TestShell m_shell;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_shell, Setup)

#include "tst_shell.moc"
