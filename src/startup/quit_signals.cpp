/*
 * Turns SIGTERM and SIGINT into an ordinary quit: the handler writes one byte to a pipe, and a
 * socket notifier owned by the application reads it in the event loop and calls quit().
 */
#include "startup/quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <unistd.h>

namespace {

// The handler only writes to a pipe; the event loop reads it.
int quitSignalPipe[2] = {-1, -1};

} // namespace

namespace QuitSignals {

void install(QCoreApplication* app) {
    // Without a pipe no handler is installed, so both signals keep the handling they had.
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

} // namespace QuitSignals
