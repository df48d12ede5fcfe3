#include "startup/startup_probes.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "routes/app_pages.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>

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

} // namespace

namespace StartupProbes {

void exitAfterFirstFrame(QQuickWindow* window, QElapsedTimer sinceMain) {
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

} // namespace StartupProbes
