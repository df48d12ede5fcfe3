/*
 * Runs the whole program inside the test process against a demo service in a child process, and
 * waits until the board page is at rest. startService() prepares the temporary home and the
 * environment, and startProgram() then creates the AppStartup, so this order must hold. A restart
 * repeats only the second step and so keeps the home, the environment and the service address. The
 * Ui helpers at the end search the item tree for what is visible; the waiting loop here uses them
 * too.
 */
#include "running_program.h"

#include "core/settings/run_options.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_page_controller.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QByteArray token = "e2e-running-program-token";

} // namespace

RunningProgram::RunningProgram(QStringList serviceArguments)
    : m_serviceArguments(std::move(serviceArguments)) {
    m_options.splashDelay = std::chrono::milliseconds(200);
    // No refresh during a test: what changes on screen comes from the test's own steps.
    m_options.refreshPeriod = std::chrono::hours(1);
}

RunningProgram::~RunningProgram() {
    // The program is shut down while the service still runs.
    m_startup.reset();
    if (m_service)
        m_service->stop();
}

bool RunningProgram::start(QString* error) {
    return startService(error) && startProgram(error);
}

bool RunningProgram::startWithTheServiceDown(QString* error) {
    if (!startService(error))
        return false;
    // The service has to run once to yield an address. After the stop, the environment still
    // points the program there, but the service no longer answers.
    m_service->stop();
    return startProgram(error, Until::requestsOver);
}

bool RunningProgram::startService(QString* error) {
    if (!m_home.isValid()) {
        *error = u"no temporary home"_s;
        return false;
    }
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(u"config"_s).toLocal8Bit());
    // The program records its price history there: never in the user's data.
    qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    // Unset so that values inherited from the desktop session cannot lead outside the temporary
    // home.
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
    // A runtime folder of its own (the lock of a start without a bus is not there, but what
    // finds the desktop's bus by it is).
    const QString runtime = m_home.filePath(u"runtime"_s);
    QDir().mkpath(runtime);
    // The runtime folder must be accessible to its owner only, as the XDG rules demand.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());

    QStringList arguments = DemoServiceProcess::deterministicArguments();
    // The caller's arguments come after the defaults.
    arguments << u"--token"_s << QString::fromLatin1(token) << u"--quiet"_s << m_serviceArguments;
    m_service = std::make_unique<DemoServiceProcess>(arguments);
    if (!m_service->start(error))
        return false;
    // Only known once the service has printed its address, and needed before the program starts.
    qputenv("ZOLVEK_API_BASE_URL", m_service->baseUrl().toString().toUtf8());
    qputenv("ZOLVEK_API_TOKEN", token);
    return true;
}

bool RunningProgram::restart(QString* error) {
    // The old program must be gone first: startProgram() would otherwise build the new one while
    // the old still exists.
    m_startup.reset();
    return startProgram(error);
}

bool RunningProgram::restartWithTheServiceDown(QString* error) {
    m_startup.reset();
    // The default goal of startProgram() applies here, so rows have to appear on the board even
    // though the service is gone.
    m_service->stop();
    return startProgram(error);
}

bool RunningProgram::startProgram(QString* error, Until until) {
    m_rowsWhileLoading = false;
    m_startup = std::make_unique<AppStartup>(m_options);
    // As main() does, first: the test's own bus or data folder, never shared with another.
    if (const SingleInstance::Claim claim = m_startup->claimInstance();
        claim != SingleInstance::Claim::first && claim != SingleInstance::Claim::firstWithoutBus) {
        *error = u"another Zolvek holds the instance"_s;
        return false;
    }
    if (!m_startup->start(error))
        return false;
    // A hidden start shows no window, so there is no exposure to wait for.
    if (!m_options.hidden && !QTest::qWaitForWindowExposed(window())) {
        *error = u"the window was never shown"_s;
        return false;
    }
    // The condition is polled while events are processed, and it also records on the way whether
    // rows were seen during loading. That flag is a sample: rows visible only between two polls
    // are missed.
    const bool boardShown = QTest::qWaitFor(
        [this, until] {
            CurrencyBoardPageController* controller = board();
            const bool rowsOnScreen = controller && Ui::visibleItem(window(), u"boardRow"_s);
            if (rowsOnScreen && controller->isLoading())
                m_rowsWhileLoading = true;
            // The splash route, a missing controller, a running request or a page transition each
            // mean another round.
            if (Navigator::instance().currentRoute() != u"/currency_board_page"_s || !controller ||
                controller->isLoading() || !pagesAtRest())
                return false;
            // Without a service there may be no rows at all, so requestsOver settles for the
            // placeholders being gone. rowsShown wants a row on screen as well as data in the
            // controller.
            return until == Until::requestsOver
                       ? !controller->showsPlaceholders()
                       : rowsOnScreen && !controller->displayCurrencies().isEmpty();
        },
        30'000);
    if (!boardShown)
        *error = u"the board never came to rest on screen"_s;
    return boardShown;
}

QQuickWindow* RunningProgram::window() const {
    // Null before the first start and after the program was reset.
    return m_startup ? m_startup->window() : nullptr;
}

CurrencyBoardPageController* RunningProgram::board() const {
    return ControllerRegistry::instance().find<CurrencyBoardPageController>();
}

bool RunningProgram::pagesAtRest() const {
    QQuickItem* routeView = Ui::visibleItem(window(), u"routeView"_s);
    // A route view that is not found counts as not at rest, so the caller keeps waiting.
    return routeView && !routeView->property("busy").toBool();
}

namespace Ui {

void collectVisible(QQuickItem* root, QList<QQuickItem*>& items) {
    const auto children = root->childItems();
    for (QQuickItem* child : children) {
        // Skips the whole branch, since nothing below an invisible item can be seen.
        if (!child->isVisible())
            continue;
        // The parent is added before its children: A with child A1, followed by B, gives A, A1, B.
        // The root itself is not added.
        items.append(child);
        collectVisible(child, items);
    }
}

QList<QQuickItem*> visibleItems(QQuickWindow* window) {
    QList<QQuickItem*> items;
    // The window's content item holds the overlay of popups too.
    collectVisible(window->contentItem(), items);
    return items;
}

QQuickItem* visibleItem(QQuickWindow* window, const QString& objectName) {
    const auto items = visibleItems(window);
    // When several visible items share the name, the first in depth-first order wins.
    const auto found = std::find_if(items.cbegin(), items.cend(), [&](QQuickItem* item) {
        return item->objectName() == objectName;
    });
    return found == items.cend() ? nullptr : *found;
}

QQuickItem* visibleEntry(QQuickWindow* window, const QString& text) {
    const auto items = visibleItems(window);
    const auto found = std::find_if(items.cbegin(), items.cend(), [&](QQuickItem* item) {
        // The text must match exactly, and items that are not buttons are passed over.
        return item->inherits("QQuickAbstractButton") && item->property("text").toString() == text;
    });
    return found == items.cend() ? nullptr : *found;
}

void click(QQuickWindow* window, QQuickItem* item) {
    // On a null item this records a failure and leaves click() only; the calling test function
    // goes on.
    QVERIFY(item);
    // For an item 100 wide and 40 high this maps its point (50, 20) to scene coordinates, which
    // the mouse event on the window expects.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
}

double seenOpacity(QQuickItem* item) {
    // An item at 1 inside a popup at 0.5 whose parent is at 0.5 gives 0.25.
    double opacity = 1;
    for (QQuickItem* up = item; up; up = up->parentItem())
        opacity *= up->opacity();
    return opacity;
}

} // namespace Ui
