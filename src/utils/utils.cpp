#include "utils.h"

#include "platform/snack_bar.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

using namespace Qt::StringLiterals;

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

bool Utils::shareContent(const QString& text) {
    QString error;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        error = u"no clipboard: the application has no graphical session"_s;
    } else {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(text);
        if (clipboard->text() != text)
            error = u"the clipboard did not take the text"_s;
    }
    if (error.isEmpty())
        return true;
    qWarning().noquote() << u"❌ Share failed: "_s + error;
    return false;
}
