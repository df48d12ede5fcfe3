#include "platform/window_manager.h"

#include <QQuickWindow>
#include <QScreen>
#include <QWindow>

namespace WindowManager {

void prepare(QQuickWindow* window) {
    // Leave full-screen, maximised or minimised first, so the size below is what shows.
    window->setWindowStates(Qt::WindowNoState);
    window->resize(initialSize);
    if (const QScreen* screen = window->screen()) {
        const QRect available = screen->availableGeometry();
        QRect frame({}, initialSize);
        frame.moveCenter(available.center());
        window->setPosition(frame.topLeft());
    }
    window->setMinimumSize(minimumSize);
    // Qt's own bound for an unlimited window size (QWINDOWSIZE_MAX).
    window->setMaximumSize(QSize((1 << 24) - 1, (1 << 24) - 1));
}

void prepareAndShow(QQuickWindow* window) {
    prepare(window);
    window->showNormal();
    window->requestActivate();
}

} // namespace WindowManager
