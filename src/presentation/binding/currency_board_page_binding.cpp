/*
 * Registers a factory that builds the board controller from the service registry, the app
 * controller, the navigator and the refresh period. Besides the use cases it hands over the
 * settings, the last known board, the price history and the alert book. The lookups happen when
 * the factory runs, so the order of registration before that does not matter.
 */
#include "presentation/binding/currency_board_page_binding.h"

#include "core/service_registry/service_registry.h"
#include "core/settings/run_options.h"
#include "data/alerts/alert_book.h"
#include "data/history/price_history_store.h"
#include "data/local/last_known_board_store.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "platform/controller_registry.h"
#include "platform/navigator.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/zolvek_app_controller.h"

#include <QSettings>

namespace CurrencyBoardPageBinding {

void dependencies(ControllerRegistry& controllers, const RunOptions& options) {
    // The period is copied since the options may be gone when the factory runs; the registry is
    // captured by reference and has to outlive it.
    controllers.lazyPut<CurrencyBoardPageController>(
        [&controllers, period = options.refreshPeriod] {
            ServiceLocator& services = serviceRegistry();
            // None of these services is checked with isRegistered first, so they are expected to
            // be registered before the board controller is first looked up.
            CurrencyBoardPageController::Dependencies dependencies{
                .fetchCurrenciesBoardUseCase = services.get<FetchCurrenciesBoardUseCase>(),
                .fetchGroupIdCurrenciesUseCase = services.get<FetchGroupIdCurrenciesUseCase>(),
                .fetchLetterUseCase = services.get<FetchLetterUseCase>(),
                .preferences = services.get<QSettings>(),
                .appController = controllers.find<ZolvekAppController>(),
                .navigator = &Navigator::instance(),
                .refreshPeriod = period,
                .lastKnownBoard = services.get<LastKnownBoardStore>(),
                .priceHistory = services.get<PriceHistoryStore>(),
                .alerts = services.get<AlertBook>(),
            };
            return std::make_shared<CurrencyBoardPageController>(std::move(dependencies));
        });
}

} // namespace CurrencyBoardPageBinding
