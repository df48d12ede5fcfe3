/*
 * Times start-up by listening to a window's frameSwapped signal, then prints the figure and exits
 * with status 0. One probe answers the first frame it sees; the other shares a timer between two
 * connections, starting it on a route change and testing each later frame for rows. Both have to
 * be connected before the event they measure.
 */
#include "startup/startup_probes.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "routes/app_pages.h"
#include "utils/process_clock.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

namespace StartupProbes {

void exitAfterFirstFrame(QQuickWindow* window, QElapsedTimer sinceMain) {
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [sinceMain] {
            ProcessClock::printFirstFrameLine(sinceMain.elapsed());
            QCoreApplication::exit(0);
        },
        Qt::SingleShotConnection);
}

void reportBoardTiming(QQuickWindow* window) {
    auto sinceBoardOpened = std::make_shared<QElapsedTimer>();
    QObject::connect(&Navigator::instance(), &Navigator::stackChanged, window, [sinceBoardOpened] {
        // The timer is invalid until started, so returning to the board later does not restart the
        // count.
        if (!sinceBoardOpened->isValid() &&
            Navigator::instance().currentRoute() == QLatin1String(AppPages::currencyBoardPage))
            sinceBoardOpened->start();
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [sinceBoardOpened] {
        auto& controllers = ControllerRegistry::instance();
        if (!sinceBoardOpened->isValid() || !controllers.isCreated<CurrencyBoardPageController>())
            return;
        const auto* board = controllers.find<CurrencyBoardPageController>();
        // Frames drawn while loading or without rows are passed over, and the next frame is tested
        // again.
        if (board->isLoading() || board->displayCurrencies().isEmpty())
            return;
        std::printf("board_first_rows_ms=%lld rows=%lld\n",
                    static_cast<long long>(sinceBoardOpened->elapsed()),
                    static_cast<long long>(board->displayCurrencies().size()));
        // Output to a pipe or file is buffered, so the line is pushed out before the program winds
        // down.
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

} // namespace StartupProbes
