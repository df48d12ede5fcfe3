/*
 * Sends single HTTP requests and blocks the test on the event loop until the reply is over. The
 * public methods differ only in how they prepare the request; all of them end in finish(), which
 * waits and copies the reply into an Answer. Check finished first, since the other fields keep
 * their defaults after a timeout.
 */
#include "http_exchange.h"

#include <QBuffer>
#include <QNetworkRequest>
#include <QSignalSpy>

#include <memory>

namespace {

constexpr int answerTimeoutMs = 20'000;

} // namespace

HttpExchange::Answer HttpExchange::get(const QUrl& url, const QByteArray& token,
                                       bool followRedirects) {
    QNetworkRequest request(url);
    // With the manual policy a 3xx reply is returned as it is, so its status and location can be
    // checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         followRedirects ? QNetworkRequest::NoLessSafeRedirectPolicy
                                         : QNetworkRequest::ManualRedirectPolicy);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token);
    return finish(m_manager->get(request));
}

HttpExchange::Answer HttpExchange::getWithAuthorization(const QUrl& url,
                                                        const QByteArray& authorization) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setRawHeader("Authorization", authorization);
    return finish(m_manager->get(request));
}

HttpExchange::Answer HttpExchange::send(const QByteArray& verb, const QUrl& url,
                                        const QByteArray& body, const QByteArray& contentType) {
    QNetworkRequest request(url);
    // An empty type leaves the header unset here.
    if (!contentType.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    return finish(m_manager->sendCustomRequest(request, verb, body));
}

HttpExchange::Answer HttpExchange::finish(QNetworkReply* rawReply) {
    // Owns the reply, so it is deleted on every return, the timeout included.
    const std::unique_ptr<QNetworkReply> reply(rawReply);
    QElapsedTimer timer;
    timer.start();
    Answer answer;
    // A reply that is already over will not emit finished again, and waiting for it would use up
    // the whole timeout.
    if (!reply->isFinished()) {
        QSignalSpy finished(reply.get(), &QNetworkReply::finished);
        if (!finished.wait(answerTimeoutMs))
            return answer;
    }
    answer.finished = true;
    answer.elapsedMs = timer.elapsed();
    // Becomes 0 when no HTTP status arrived, as with a refused connection; error then tells why.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.error = reply->error();
    answer.body = reply->readAll();
    answer.contentType = reply->rawHeader("Content-Type");
    answer.location = reply->rawHeader("Location");
    answer.wwwAuthenticate = reply->rawHeader("WWW-Authenticate");
    answer.finalUrl = reply->url();
    return answer;
}
