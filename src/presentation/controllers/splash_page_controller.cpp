#include "presentation/controllers/splash_page_controller.h"

#include "platform/navigator.h"
#include "platform/uncaught_errors.h"

SplashPageController::SplashPageController(Navigator* navigator, std::chrono::milliseconds delay,
                                           QObject* parent)
    : Controller(parent)
    , m_navigator(navigator)
    , m_delay(this) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(delay);
    connect(&m_delay, &QTimer::timeout, this, UncaughtErrors::guarded([this] {
        if (m_navigator)
            m_navigator->offAllNamed(QString::fromLatin1(nextRoute));
    }));
}

void SplashPageController::onInit() {
    m_delay.start();
}

void SplashPageController::onReady() {
    // The board's page loads while the splash is on screen, not when the board opens; after the
    // splash's first frame, which it would otherwise slow down.
    if (m_navigator)
        m_navigator->prepare(QString::fromLatin1(nextRoute));
}
