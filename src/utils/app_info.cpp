#include "app_info.h"

#include "core/service_registry/service_registry.h"
#include "core/settings/service_settings.h"
#include "utils/utils.h"

#include <QQmlEngine>

namespace {

const ServiceSettings* contactSettings() {
    auto& registry = serviceRegistry();
    return registry.isRegistered<ServiceSettings>() ? registry.get<ServiceSettings>().get()
                                                    : nullptr;
}

} // namespace

AppInfo::AppInfo(QObject* parent)
    : QObject(parent) {}

AppInfo& AppInfo::instance() {
    static AppInfo info;
    return info;
}

AppInfo* AppInfo::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QString AppInfo::version() const {
    const auto& info = Utils::packageInfo();
    return info ? Utils::shortVersion(info->version) : QString();
}

QString AppInfo::contactEmail() const {
    const ServiceSettings* settings = contactSettings();
    return settings ? settings->contactEmail : QString();
}

QString AppInfo::contactWebsite() const {
    const ServiceSettings* settings = contactSettings();
    return settings ? settings->contactWebsite : QString();
}

bool AppInfo::openUrl(const QString& address) const {
    return Utils::openUrl(address);
}

void AppInfo::showSnackBar(const QString& message) const {
    Utils::showSnackBar(message);
}
