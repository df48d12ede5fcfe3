#include "utils.h"

#include "platform/snack_bar.h"

#include <QCoreApplication>

namespace {
std::optional<Utils::PackageInfo> s_packageInfo;
}

const std::optional<Utils::PackageInfo>& Utils::packageInfo() {
    return s_packageInfo;
}

bool Utils::initDeviceInfo() {
    s_packageInfo = PackageInfo{.version = QCoreApplication::applicationVersion()};
    return true;
}

QString Utils::shortVersion(const QString& version) {
    const auto dash = version.indexOf(u'-');
    return dash < 0 ? version : version.left(dash);
}

void Utils::showSnackBar(const QString& message)
{
    SnackBar::instance().show(message);
}
