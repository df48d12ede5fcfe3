/*
 * Sorts requests by their address before any connection is made: web addresses go on to Qt, others
 * get a reply that has already failed.
 */
#include "presentation/widgets/currency_board/web_only_network_access_manager.h"

#include "presentation/widgets/currency_board/refused_network_reply.h"
#include "presentation/widgets/currency_board/web_links.h"

QNetworkReply* WebOnlyNetworkAccessManager::createRequest(Operation operation,
                                                          const QNetworkRequest& request,
                                                          QIODevice* outgoingData) {
    if (!WebLinks::isWebUrl(request.url()))
        return new RefusedNetworkReply(operation, request, this);
    // The request is const, so the redirect policy is set on a copy; it replaces whatever policy
    // the caller chose.
    QNetworkRequest webRequest(request);
    webRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                            QNetworkRequest::NoLessSafeRedirectPolicy);
    return QNetworkAccessManager::createRequest(operation, webRequest, outgoingData);
}
