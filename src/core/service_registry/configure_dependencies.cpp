#include "core/service_registry/configure_dependencies.h"

#include "core/network/api_service.h"
#include "core/network/http_client.h"
#include "core/service_registry/module/app_module.h"
#include "core/service_registry/module/network_module.h"
#include "core/settings/service_settings.h"
#include "data/alerts/alert_book.h"
#include "data/data_source/finance_api_remote_data_source_impl.h"
#include "data/history/price_history_store.h"
#include "data/local/last_known_board_store.h"
#include "data/repository/finance_api_repository_impl.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "platform/app_locale.h"
#include "platform/service_locator.h"
#include "presentation/controllers/zolvek_app_controller.h"

#include <QSettings>

bool configureDependencies(ServiceLocator& registry, const ServiceSettings& settings,
                           QString* errorText) {
    AppModule appModule;
    auto networkModule = std::make_shared<NetworkModule>(settings);

    // 1: the preferences store, opened now and shared.
    auto preferences = appModule.preferences(errorText);
    if (!preferences)
        return false;
    registry.registerSingleton<QSettings>(std::move(preferences));
    registry.registerSingleton<ServiceSettings>(std::make_shared<ServiceSettings>(settings));

    // 2-10: the data layer, each built at its first lookup and then shared.
    registry.registerLazySingleton<HttpClient>(
        [networkModule](ServiceLocator&) { return networkModule->httpClient(); });
    registry.registerLazySingleton<ApiService>(
        [](ServiceLocator& r) { return std::make_shared<ApiService>(r.get<HttpClient>()); });
    registry.registerLazySingleton<FinanceApiRemoteDataSource>([](ServiceLocator& r) {
        return std::make_shared<FinanceApiRemoteDataSourceImpl>(r.get<ApiService>());
    });
    registry.registerLazySingleton<FinanceApiRepository>([](ServiceLocator& r) {
        return std::make_shared<FinanceApiRepositoryImpl>(r.get<FinanceApiRemoteDataSource>());
    });
    registry.registerLazySingleton<FetchTimeSeriesUseCase>([](ServiceLocator& r) {
        return std::make_shared<FetchTimeSeriesUseCase>(r.get<FinanceApiRepository>());
    });
    registry.registerLazySingleton<FetchPrefLangUseCase>([](ServiceLocator& r) {
        return std::make_shared<FetchPrefLangUseCase>(r.get<FinanceApiRepository>());
    });
    registry.registerLazySingleton<FetchGroupIdCurrenciesUseCase>([](ServiceLocator& r) {
        return std::make_shared<FetchGroupIdCurrenciesUseCase>(r.get<FinanceApiRepository>());
    });
    registry.registerLazySingleton<FetchCurrenciesBoardUseCase>([](ServiceLocator& r) {
        return std::make_shared<FetchCurrenciesBoardUseCase>(r.get<FinanceApiRepository>());
    });
    registry.registerLazySingleton<FetchLetterUseCase>([](ServiceLocator& r) {
        return std::make_shared<FetchLetterUseCase>(r.get<FinanceApiRepository>());
    });
    // The board kept for a start without the service, in the cache folder.
    registry.registerLazySingleton<LastKnownBoardStore>([](ServiceLocator&) {
        return std::make_shared<LastKnownBoardStore>(LastKnownBoardStore::defaultPath());
    });
    // The price history in the data folder; made cheaply, opened by open() or its first use,
    // which start-up puts after the first frame.
    registry.registerLazySingleton<PriceHistoryStore>(
        [](ServiceLocator&) { return std::make_shared<PriceHistoryStore>(); });
    // The price alerts, in a file of their own beside the history; read by load(), which
    // start-up puts after the first frame.
    registry.registerLazySingleton<AlertBook>([](ServiceLocator& r) {
        return std::make_shared<AlertBook>(std::make_unique<AlertRuleStore>(),
                                           r.get<PriceHistoryStore>());
    });
    // 11: the application controller, a new one at every lookup (start-up looks it up once).
    registry.registerFactory<ZolvekAppController>([](ServiceLocator& r) {
        return std::make_shared<ZolvekAppController>(
            r.get<QSettings>(), r.get<FetchPrefLangUseCase>(), AppLocale::instance());
    });
    return true;
}
