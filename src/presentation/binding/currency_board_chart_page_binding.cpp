/*
 * Registers a factory that assembles the chart controller from services, the navigator and the
 * refresh period. The use case is looked up unconditionally, while the price history and the alert
 * book are passed as null when unregistered. The display currency goes in as a function, so the
 * controller can ask for the choice of the moment.
 */
#include "presentation/binding/currency_board_chart_page_binding.h"

#include "core/service_registry/service_registry.h"
#include "core/settings/run_options.h"
#include "data/alerts/alert_book.h"
#include "data/history/price_history_store.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_chart_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"

#include <QPointer>

namespace CurrencyBoardChartPageBinding {

void dependencies(ControllerRegistry& controllers, const RunOptions& options) {
    // The refresh period is copied because the factory may run after the caller's options are
    // gone; the registry is held by reference and must outlive the factory.
    controllers.lazyPut<CurrencyBoardChartPageController>(
        [&controllers, period = options.refreshPeriod] {
            CurrencyBoardChartPageController::Dependencies dependencies{
                .fetchTimeSeriesUseCase = serviceRegistry().get<FetchTimeSeriesUseCase>(),
                .navigator = &Navigator::instance(),
                .refreshPeriod = period,
                .priceHistory = serviceRegistry().isRegistered<PriceHistoryStore>()
                                    ? serviceRegistry().get<PriceHistoryStore>()
                                    : nullptr,
                .displayCurrency =
                    [app = QPointer(controllers.find<ZolvekAppController>())] {
                        // Dollar is used once the app controller is gone, when the QPointer has
                        // turned null.
                        return app ? app->selectedCurrency() : CurrencyConvertorType::dollar;
                    },
                .alerts = serviceRegistry().isRegistered<AlertBook>()
                              ? serviceRegistry().get<AlertBook>()
                              : nullptr,
            };
            return std::make_shared<CurrencyBoardChartPageController>(std::move(dependencies));
        });
}

} // namespace CurrencyBoardChartPageBinding
