/*
 * Registers a factory for the alerts page's controller; the book, the board and the navigator are
 * gathered when it runs, not when dependencies() is called.
 */
#include "presentation/binding/alerts_page_binding.h"

#include "core/service_registry/service_registry.h"
#include "data/alerts/alert_book.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/alerts_page_controller.h"
#include "presentation/controllers/currency_board_page_controller.h"

namespace AlertsPageBinding {

void dependencies(ControllerRegistry& controllers) {
    // The factory keeps a reference to the registry, so the registry must outlive it.
    controllers.lazyPut<AlertsPageController>([&controllers] {
        // The book is null when no AlertBook is registered by then.
        return std::make_shared<AlertsPageController>(AlertsPageController::Dependencies{
            .book = serviceRegistry().isRegistered<AlertBook>() ? serviceRegistry().get<AlertBook>()
                                                                : nullptr,
            .board = controllers.find<CurrencyBoardPageController>(),
            .navigator = &Navigator::instance(),
        });
    });
}

} // namespace AlertsPageBinding
