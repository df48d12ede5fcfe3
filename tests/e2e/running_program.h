#pragma once

#include "core/settings/run_options.h"
#include "demo_service_process.h"
#include "startup/app_startup.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QQuickItem;
class QQuickWindow;
class CurrencyBoardPageController;

// Zolvek as main() starts it (AppStartup), in a home of its own, against zolvek-demo-service
// started with the given arguments; start() returns once the board is on screen and at rest.
class RunningProgram {
public:
    explicit RunningProgram(QStringList serviceArguments);
    ~RunningProgram();

    // False with *error when the service or the program did not come up.
    [[nodiscard]] bool start(QString* error);
    // Quits the program and starts it again in the same home, against the same service; returns
    // once the board is on screen and at rest.
    [[nodiscard]] bool restart(QString* error);
    // Quits the program, stops the service and starts the program again in the same home,
    // against the address where the service was; returns once a board is on screen.
    [[nodiscard]] bool restartWithTheServiceDown(QString* error);
    // The first start of the program, in a fresh home, at the address of a service that has
    // stopped; returns once the board page is on screen with the requests over.
    [[nodiscard]] bool startWithTheServiceDown(QString* error);
    // During the last start, rows were on screen while the board's first request still ran.
    [[nodiscard]] bool rowsShownDuringTheFirstRequest() const { return m_rowsWhileLoading; }

    // The program's XDG_DATA_HOME (its price history below it), there before start().
    [[nodiscard]] QString dataHome() const { return m_home.filePath(QStringLiteral("data")); }
    [[nodiscard]] QString home() const { return m_home.path(); }
    // What the program is started with; change it before start().
    [[nodiscard]] RunOptions& runOptions() { return m_options; }
    [[nodiscard]] DemoServiceProcess& service() const { return *m_service; }
    [[nodiscard]] QQuickWindow* window() const;
    [[nodiscard]] CurrencyBoardPageController* board() const;
    [[nodiscard]] AppStartup& startup() const { return *m_startup; }
    // No route transition running: pages stand still.
    [[nodiscard]] bool pagesAtRest() const;

private:
    enum class Until { rowsShown, requestsOver };
    [[nodiscard]] bool startService(QString* error);
    [[nodiscard]] bool startProgram(QString* error, Until until = Until::rowsShown);

    QTemporaryDir m_home;
    QStringList m_serviceArguments;
    RunOptions m_options;
    std::unique_ptr<DemoServiceProcess> m_service;
    std::unique_ptr<AppStartup> m_startup;
    bool m_rowsWhileLoading = false;
};

// Finding and pressing items of the window the way a person sees them.
namespace Ui {

// Every visible item below root, depth first in the item tree.
void collectVisible(QQuickItem* root, QList<QQuickItem*>& items);
// Every visible item of the window, popups in its overlay included.
[[nodiscard]] QList<QQuickItem*> visibleItems(QQuickWindow* window);
[[nodiscard]] QQuickItem* visibleItem(QQuickWindow* window, const QString& objectName);
// The visible button (an entry of an open drop-down list, say) whose text is text.
[[nodiscard]] QQuickItem* visibleEntry(QQuickWindow* window, const QString& text);
// A left click at the item's centre.
void click(QQuickWindow* window, QQuickItem* item);
// The opacity of the item as seen: its own times its ancestors' (popups fade in).
[[nodiscard]] double seenOpacity(QQuickItem* item);

} // namespace Ui
