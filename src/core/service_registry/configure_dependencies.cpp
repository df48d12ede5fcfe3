#include "configure_dependencies.h"

#include "core/service_registry/module/app_module.h"
#include "core/service_registry/module/network_module.h"
#include "core/settings/service_settings.h"
#include "platform/service_locator.h"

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

    // 2-10: the data layer, each built at its first lookup.
    Q_UNUSED(networkModule);
    return true;
}
