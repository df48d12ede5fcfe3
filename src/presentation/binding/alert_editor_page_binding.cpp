/*
 * Registers a factory that gathers the rule editor's parts when it runs, not when dependencies()
 * is called, so services registered in between are still picked up.
 */
#include "presentation/binding/alert_editor_page_binding.h"

#include "core/service_registry/service_registry.h"
#include "data/alerts/alert_book.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/alert_editor_page_controller.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"

namespace AlertEditorPageBinding {

void dependencies(ControllerRegistry& controllers) {
    controllers.lazyPut<AlertEditorPageController>([&controllers] {
        // Without a registered book the controller gets null, and its submit() then returns false
        // and stores nothing.
        return std::make_shared<AlertEditorPageController>(AlertEditorPageController::Dependencies{
            .book = serviceRegistry().isRegistered<AlertBook>() ? serviceRegistry().get<AlertBook>()
                                                                : nullptr,
            .board = controllers.find<CurrencyBoardPageController>(),
            .displayCurrency =
                [app = QPointer(controllers.find<ZolvekAppController>())] {
                    // The unit is asked for at each call; once the app controller is destroyed the
                    // QPointer is null and toman is used.
                    return app ? app->selectedCurrency() : CurrencyConvertorType::toman;
                },
            .navigator = &Navigator::instance(),
        });
    });
}

} // namespace AlertEditorPageBinding
