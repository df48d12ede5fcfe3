/*
 * Small services for the rest of the application: the stored version, opening addresses, the snack
 * bar and sharing text. An address must parse, be absolute and pass the scheme check before the
 * desktop sees it, and each refusal is reported as an uncaught error. Sharing reports its failures
 * to the console only.
 */
#include "utils/utils.h"

#include "platform/snack_bar.h"
#include "platform/uncaught_errors.h"
#include "platform/url_launcher.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

std::optional<Utils::PackageInfo> s_packageInfo;

// Only web pages over TLS and mail drafts leave the application; file:, javascript:, custom
// handlers and the like never reach the desktop from here.
bool isAllowed(const QUrl& url) {
    // QUrl lower-cases the scheme, so "HTTPS:" matches too.
    if (url.scheme() == u"https"_s)
        return !url.host().isEmpty();
    if (url.scheme() == u"mailto"_s)
        return !url.path().isEmpty() && url.host().isEmpty();
    return false;
}

} // namespace

const std::optional<Utils::PackageInfo>& Utils::packageInfo() {
    return s_packageInfo;
}

bool Utils::initDeviceInfo() {
    // Takes the version as it is at this moment, so the application's version must be set before
    // the call.
    s_packageInfo = PackageInfo{.version = QCoreApplication::applicationVersion()};
    return true;
}

QString Utils::shortVersion(const QString& version) {
    const auto dash = version.indexOf(u'-');
    // "1.4.0-beta.2" gives "1.4.0"; a version without a dash comes back whole.
    return dash < 0 ? version : version.left(dash);
}

bool Utils::openUrl(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) {
        UncaughtErrors::report(u"Cannot open an invalid address: "_s + address);
        return false;
    }
    if (!isAllowed(url)) {
        UncaughtErrors::report(u"Refusing to open an address of scheme \""_s + url.scheme() +
                               u"\": "_s + address);
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        UncaughtErrors::report(u"The desktop could not open "_s + address);
        UrlLauncher::reportNotOpened(address, u"the desktop refused it"_s);
        return false;
    }
    return true;
}

void Utils::showSnackBar(const QString& message) {
    SnackBar::instance().show(message);
}

bool Utils::shareContent(const QString& text) {
    QString error;
    // The clipboard needs a QGuiApplication; the cast yields null for a console application or
    // when none exists.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        error = u"no clipboard: the application has no graphical session"_s;
    } else {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(text);
        // setText() returns nothing, so reading the text back is how a failure is noticed.
        if (clipboard->text() != text)
            error = u"the clipboard did not take the text"_s;
    }
    if (error.isEmpty())
        return true;
    qWarning().noquote() << u"❌ Share failed: "_s + error;
    return false;
}
