/*
 * Gives QML and C++ one shared object for the application's details, and forwards links and snack
 * bar messages to Utils.
 */
#include "utils/app_info.h"

#include "utils/utils.h"

#include <QQmlEngine>

AppInfo::AppInfo(QObject* parent)
    : QObject(parent) {}

AppInfo& AppInfo::instance() {
    static AppInfo info;
    return info;
}

AppInfo* AppInfo::create(QQmlEngine*, QJSEngine*) {
    // The engine would otherwise own what create() returns and delete a static object.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QString AppInfo::version() const {
    // Tested before use, as the information may not have been read yet.
    const auto& info = Utils::packageInfo();
    return info ? Utils::shortVersion(info->version) : QString();
}

void AppInfo::setContact(QString email, QString website) {
    m_contactEmail = std::move(email);
    m_contactWebsite = std::move(website);
}

bool AppInfo::openUrl(const QString& address) const {
    return Utils::openUrl(address);
}

void AppInfo::showSnackBar(const QString& message) const {
    Utils::showSnackBar(message);
}
