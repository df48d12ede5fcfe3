#include "splash_page_controller.h"

#include "platform/navigator.h"
#include "platform/uncaught_errors.h"

SplashPageController::SplashPageController(Navigator* navigator, QObject* parent)
    : Controller(parent)
    , m_navigator(navigator)
    , m_delay(this) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(delayMs);
    connect(&m_delay, &QTimer::timeout, this, UncaughtErrors::guarded([this] {
        if (m_navigator)
            m_navigator->offAllNamed(QString::fromLatin1(nextRoute));
    }));
}

void SplashPageController::onInit() {
    m_delay.start();
}
