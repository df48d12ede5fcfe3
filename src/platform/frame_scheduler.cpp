#include "platform/frame_scheduler.h"

#include "platform/controller_registry.h"
#include "platform/uncaught_errors.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

namespace FrameScheduler {

QQuickWindow* applicationWindow() {
    if (auto* focused = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow()))
        return focused;
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible())
            return quick;
    }
    return nullptr;
}

void afterNextFrame(std::function<void()> callback) {
    QQuickWindow* window = applicationWindow();
    if (!window || !window->isExposed()) {
        // A hidden or minimised window draws nothing: waiting for its frame could take forever.
        QTimer::singleShot(0, qApp, UncaughtErrors::guarded(std::move(callback)));
        return;
    }
    // frameSwapped may come from the render thread; the window's context queues the call back
    // to the user-interface thread.
    QObject::connect(window, &QQuickWindow::frameSwapped, window,
                     UncaughtErrors::guarded(std::move(callback)), Qt::SingleShotConnection);
    window->update();
}

void install(ControllerRegistry& registry) {
    registry.setFrameScheduler(&afterNextFrame);
}

} // namespace FrameScheduler
