/*
 * Decides which addresses count as web addresses and hands those to the desktop. The check on text
 * for images and the opening of links both go through isWebUrl(), so a change there affects both.
 */
#include "presentation/widgets/currency_board/web_links.h"

#include "platform/url_launcher.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcWebLinks, "zolvek.ui.links")

bool WebLinks::isWebUrl(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme();
    return scheme == u"https"_s || scheme == u"http"_s;
}

bool WebLinks::isWebAddress(const QString& text) const {
    return isWebUrl(QUrl(text.trimmed(), QUrl::StrictMode));
}

bool WebLinks::isAbsoluteAddress(const QString& text) const {
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    return url.isValid() && !url.scheme().isEmpty() && !url.hasFragment();
}

bool WebLinks::openExternalLink(const QString& text) const {
    const QUrl url(text.trimmed(), QUrl::TolerantMode);
    if (!isWebUrl(url)) {
        // The link comes from the network: other schemes could start local programs.
        qCDebug(lcWebLinks) << "not opened, not a web address:" << url.scheme();
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        UrlLauncher::reportNotOpened(url.toString(), u"the desktop refused it"_s);
        return false;
    }
    return true;
}
