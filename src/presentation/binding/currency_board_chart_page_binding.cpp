#include "presentation/binding/currency_board_chart_page_binding.h"

#include "core/service_registry/service_registry.h"
#include "core/settings/run_options.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_chart_page_controller.h"

namespace CurrencyBoardChartPageBinding {

void dependencies(ControllerRegistry& controllers, const RunOptions& options) {
    controllers.lazyPut<CurrencyBoardChartPageController>([period = options.refreshPeriod] {
        CurrencyBoardChartPageController::Dependencies dependencies{
            .fetchTimeSeriesUseCase = serviceRegistry().get<FetchTimeSeriesUseCase>(),
            .navigator = &Navigator::instance(),
            .refreshPeriod = period,
        };
        return std::make_shared<CurrencyBoardChartPageController>(std::move(dependencies));
    });
}

} // namespace CurrencyBoardChartPageBinding
