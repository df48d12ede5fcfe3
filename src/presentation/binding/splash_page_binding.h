#pragma once

class ControllerRegistry;

// Prepares the splash route: registers, without creating it yet, its controller.
class SplashPageBinding {
public:
    SplashPageBinding() = delete;

    static void dependencies(ControllerRegistry& controllers);
};
