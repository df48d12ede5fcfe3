#pragma once

#include <chrono>

class ControllerRegistry;

// Prepares the splash route: registers, without creating it yet, its controller.
class SplashPageBinding {
public:
    SplashPageBinding() = delete;

    static void dependencies(ControllerRegistry& controllers, std::chrono::milliseconds delay);
};
