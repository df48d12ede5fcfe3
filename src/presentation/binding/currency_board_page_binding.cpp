#include "currency_board_page_binding.h"

#include "core/service_registry/service_registry.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"

#include <QSettings>

namespace CurrencyBoardPageBinding {

void dependencies(ControllerRegistry& controllers) {
    controllers.lazyPut<CurrencyBoardPageController>([&controllers] {
        ServiceLocator& services = serviceRegistry();
        CurrencyBoardPageController::Dependencies dependencies{
            .fetchCurrenciesBoardUseCase = services.get<FetchCurrenciesBoardUseCase>(),
            .fetchGroupIdCurrenciesUseCase = services.get<FetchGroupIdCurrenciesUseCase>(),
            .fetchLetterUseCase = services.get<FetchLetterUseCase>(),
            .preferences = services.get<QSettings>(),
            .appController = controllers.find<ZolvekAppController>(),
            .navigator = &Navigator::instance(),
        };
        // Soak runs shorten the refresh period; the product keeps 60 s.
        if (const int period = qEnvironmentVariableIntValue("ZOLVEK_REFRESH_PERIOD_MS"); period > 0)
            dependencies.refreshPeriod = std::chrono::milliseconds(period);
        return std::make_shared<CurrencyBoardPageController>(std::move(dependencies));
    });
}

} // namespace CurrencyBoardPageBinding
