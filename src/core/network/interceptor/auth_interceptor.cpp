/*
 * Puts the token and content type on each outgoing request, logs its address, and converts object
 * bodies on the way back.
 */
#include "core/network/interceptor/auth_interceptor.h"

#include "core/network/http_response.h"
#include "core/network/network_logging.h"
#include "utils/extenttion/map_ex.h"

using namespace Qt::StringLiterals;

void AuthInterceptor::onRequest(HttpRequest& request) {
    request.setHeader("Authorization", "Bearer " + m_token.toUtf8());
    request.setHeader("Content-Type", "application/json");

    // An empty token skips the masking below, since replacing an empty string would insert ***
    // throughout the line.
    QString line = u"--> "_s + QString::fromLatin1(request.method) + u' ' +
                   QString::fromUtf8(request.uri().toEncoded());
    // The address never holds the token; should a caller ever put it there, it stays unseen.
    if (!m_token.isEmpty())
        line.replace(m_token, u"***"_s);
    qCDebug(zolvekNetwork).noquote() << line;
}

void AuthInterceptor::onResponse(HttpResponse& response) {
    // Arrays, text and null pass through unchanged.
    if (response.body.isObject())
        response.body = MapEx::convertToLinkedMap(response.body.toObject());
}
