/*
 * Registers a factory for the detail controller and its price history chart, whose store and alert
 * book are optional and checked only when the factory runs.
 */
#include "presentation/binding/currency_board_detail_page_binding.h"

#include "core/service_registry/service_registry.h"
#include "data/alerts/alert_book.h"
#include "data/history/price_history_store.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_detail_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"

#include <QPointer>

namespace CurrencyBoardDetailPageBinding {

void dependencies(ControllerRegistry& controllers) {
    controllers.lazyPut<CurrencyBoardDetailPageController>([&controllers] {
        // Either service may be registered after dependencies() is called, as long as it is there
        // before the first lookup; otherwise the chart gets null for it.
        PriceHistoryChart::Dependencies history{
            .store = serviceRegistry().isRegistered<PriceHistoryStore>()
                         ? serviceRegistry().get<PriceHistoryStore>()
                         : nullptr,
            .displayCurrency =
                [app = QPointer(controllers.find<ZolvekAppController>())] {
                    // Read at each call, so a change of currency shows at the next one; dollar
                    // stands in after the app controller is destroyed.
                    return app ? app->selectedCurrency() : CurrencyConvertorType::dollar;
                },
            .alerts = serviceRegistry().isRegistered<AlertBook>()
                          ? serviceRegistry().get<AlertBook>()
                          : nullptr,
        };
        return std::make_shared<CurrencyBoardDetailPageController>(Navigator::instance(),
                                                                   std::move(history));
    });
}

} // namespace CurrencyBoardDetailPageBinding
