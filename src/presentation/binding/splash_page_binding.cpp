/*
 * Registers a factory for the splash controller and copies the delay into it, as the factory may
 * run after this call has returned.
 */
#include "presentation/binding/splash_page_binding.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/splash_page_controller.h"

void SplashPageBinding::dependencies(ControllerRegistry& controllers,
                                     std::chrono::milliseconds delay) {
    controllers.lazyPut<SplashPageController>(
        [delay] { return std::make_shared<SplashPageController>(&Navigator::instance(), delay); });
}
