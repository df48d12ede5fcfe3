#pragma once

#include "core/network/http_interceptor.h"
#include "core/network/http_response.h"
#include "core/network/query_parameters.h"

#include <QByteArrayView>
#include <QCoro/QCoroTask>
#include <QList>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

// The HTTP client of the finance service, on QNetworkAccessManager. Requests pass the
// interceptor chain, answers are decoded by content type, and every failure is thrown as an
// HttpFailure. Several requests may run at once.
//
// Redirects are followed by the client itself, at most maxRedirects times: never from https to
// http, and to another origin than the configured one without the "Authorization" header, so
// the token only ever goes to the finance service; once a redirect has left the origin, the rest
// of the chain goes without it too. A refused redirect is a bad response.
class HttpClient {
public:
    struct Options {
        // The finance service's origin. When absent, every request fails at once, unsent,
        // as a cancel whose message is baseUrlProblem.
        std::optional<QUrl> baseUrl{};
        QString baseUrlProblem{};
        // From the start of a request until it has been sent; there is no send or receive
        // time-out, so a slow answer on an open connection is awaited.
        std::chrono::milliseconds connectTimeout = std::chrono::seconds(60);
        int maxRedirects = 5;
    };

    explicit HttpClient(Options options);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Requests still in flight end as cancelled failures (while the application exists).
    ~HttpClient();

    // Interceptors run in the order they were added.
    void addInterceptor(std::shared_ptr<HttpInterceptor> interceptor);

    // A GET of path (on the base URL) or of a full address. Throws HttpFailure.
    [[nodiscard]] QCoro::Task<HttpResponse> get(QString path, QueryParameters queryParameters = {});
    // Sends request (its base URL is set to the configured one). Throws HttpFailure.
    [[nodiscard]] QCoro::Task<HttpResponse> send(HttpRequest request);

    [[nodiscard]] const Options& options() const { return m_options; }

    // An answer's body by its Content-Type: JSON for a JSON type (null when empty), otherwise
    // UTF-8 text with malformed bytes replaced. Throws FormatError when a JSON body is not JSON.
    [[nodiscard]] static JsonValue decodeBody(QByteArrayView bytes, QByteArrayView contentType);

private:
    [[nodiscard]] QCoro::Task<HttpResponse> transfer(const HttpRequest& request);

    Options m_options;
    QList<std::shared_ptr<HttpInterceptor>> m_interceptors;
    QNetworkAccessManager m_manager;
    // False once the client is gone, for requests whose answer was being decoded then.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
