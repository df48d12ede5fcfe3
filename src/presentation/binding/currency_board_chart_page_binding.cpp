#include "currency_board_chart_page_binding.h"

#include "core/service_registry/service_registry.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_chart_page_controller.h"

namespace CurrencyBoardChartPageBinding {

void dependencies(ControllerRegistry& controllers) {
    controllers.lazyPut<CurrencyBoardChartPageController>([] {
        CurrencyBoardChartPageController::Dependencies dependencies{
            .fetchTimeSeriesUseCase = serviceRegistry().get<FetchTimeSeriesUseCase>(),
            .navigator = &Navigator::instance(),
        };
        // Soak runs shorten the refresh period; the product keeps 60 s.
        if (const int period = qEnvironmentVariableIntValue("ZOLVEK_REFRESH_PERIOD_MS"); period > 0)
            dependencies.refreshPeriod = std::chrono::milliseconds(period);
        return std::make_shared<CurrencyBoardChartPageController>(std::move(dependencies));
    });
}

} // namespace CurrencyBoardChartPageBinding
