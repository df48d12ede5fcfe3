#pragma once

#include "platform/controller.h"

#include <QPointer>
#include <QTimer>
#include <QtQmlIntegration>

#include <chrono>

class Navigator;

// Shows the splash for a fixed time, then makes the board the only route.
class SplashPageController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the splash route's binding")

public:
    static constexpr auto nextRoute = "/currency_board_page";

    SplashPageController(Navigator* navigator, std::chrono::milliseconds delay,
                         QObject* parent = nullptr);

    void onInit() override;
    void onReady() override;

private:
    QPointer<Navigator> m_navigator;
    // A child of the controller: it stops when the controller goes with its route.
    QTimer m_delay;
};
