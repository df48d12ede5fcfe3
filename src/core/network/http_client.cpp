#include "core/network/http_client.h"

#include "core/network/http_failure.h"
#include "platform/uncaught_errors.h"
#include "utils/json/format_error.h"
#include "utils/json/json_reader.h"
#include "utils/worker_thread.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Owns a reply until its request is over. The reply is deleted later, because the coroutine
// resumes inside the reply's own finished() signal.
class ReplyHolder {
public:
    explicit ReplyHolder(QNetworkReply* reply)
        : m_reply(reply) {}
    ReplyHolder(const ReplyHolder&) = delete;
    ReplyHolder& operator=(const ReplyHolder&) = delete;
    ~ReplyHolder() {
        if (m_reply)
            m_reply->deleteLater();
    }

    [[nodiscard]] QNetworkReply* get() const { return m_reply; }
    QNetworkReply* operator->() const { return m_reply; }

private:
    QPointer<QNetworkReply> m_reply;
};

bool isJsonType(const QByteArray& contentType) {
    const QByteArray mediaType = contentType.split(';').first().trimmed().toLower();
    return mediaType == "application/json" || mediaType == "text/json" ||
           mediaType.endsWith("+json");
}

// The failure kind of a reply's error, or nothing when a complete answer arrived that is
// judged by its status (Qt reports 404, 500 and the like as errors too).
std::optional<HttpFailure::Kind> failureKind(QNetworkReply::NetworkError error, bool hasStatus,
                                             bool timedOut) {
    using Kind = HttpFailure::Kind;
    switch (error) {
    case QNetworkReply::NoError:
        return std::nullopt;
    case QNetworkReply::OperationCanceledError:
        return timedOut ? Kind::connectionTimeout : Kind::cancel;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return Kind::connectionTimeout;
    case QNetworkReply::SslHandshakeFailedError:
        return Kind::badCertificate;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::UnknownProxyError:
        return Kind::connectionError;
    default:
        // Without a status the answer itself was malformed.
        return hasStatus ? std::nullopt : std::optional(Kind::unknown);
    }
}

std::optional<QString> messageFor(HttpFailure::Kind kind, const QString& detail,
                                  std::chrono::milliseconds connectTimeout) {
    using Kind = HttpFailure::Kind;
    switch (kind) {
    case Kind::connectionTimeout:
        return u"The finance service did not accept the connection within %1 seconds."_s.arg(
            double(connectTimeout.count()) / 1000.0);
    case Kind::badCertificate:
        return u"The finance service's certificate is not trusted: %1"_s.arg(detail);
    case Kind::connectionError:
        return u"The finance service cannot be reached: %1"_s.arg(detail);
    case Kind::cancel:
        return u"The request was cancelled."_s;
    case Kind::sendTimeout:
    case Kind::receiveTimeout:
    case Kind::badResponse:
    case Kind::unknown:
        break;
    }
    return std::nullopt;
}

int defaultPort(const QUrl& url) {
    return url.port(url.scheme() == u"https" ? 443 : 80);
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && defaultPort(a) == defaultPort(b);
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QString describeException(const std::exception_ptr& exception) {
    return UncaughtErrors::describe(exception, u"an exception that is not a std::exception"_s);
}

HttpFailure passErrorSteps(const QList<std::shared_ptr<HttpInterceptor>>& interceptors,
                           HttpFailure failure) {
    for (const auto& interceptor : interceptors) {
        try {
            interceptor->onError(failure);
        } catch (...) {
            return HttpFailure(
                HttpFailure::Kind::unknown, failure.path(), std::nullopt, std::nullopt,
                u"in an error interceptor: "_s + describeException(std::current_exception()));
        }
    }
    return failure;
}

} // namespace

JsonValue HttpClient::decodeBody(QByteArrayView bytes, QByteArrayView contentType) {
    if (isJsonType(contentType.toByteArray()))
        return bytes.isEmpty() ? JsonValue() : JsonReader::parse(bytes);
    return QString::fromUtf8(bytes);
}

HttpClient::HttpClient(Options options)
    : m_options(std::move(options)) {
    // Redirects are followed by hand (see transfer()), and nothing is cached or remembered.
    m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_manager.setCookieJar(nullptr);
}

HttpClient::~HttpClient() {
    *m_alive = false;
    // A request still waiting (on a server that never answers) ends here as cancelled: its
    // reply is deleted with the manager without ever finishing, and whoever awaits it would
    // otherwise wait forever, holding on to everything it has. Not once the application has
    // gone: among the program's last destructors, the awaiting code may meet objects that are
    // already destroyed.
    if (!QCoreApplication::instance())
        return;
    const auto replies = m_manager.findChildren<QNetworkReply*>();
    for (QNetworkReply* reply : replies)
        reply->abort();
}

void HttpClient::addInterceptor(std::shared_ptr<HttpInterceptor> interceptor) {
    m_interceptors.append(std::move(interceptor));
}

QCoro::Task<HttpResponse> HttpClient::get(QString path, QueryParameters queryParameters) {
    HttpRequest request;
    request.path = std::move(path);
    request.queryParameters = std::move(queryParameters);
    return send(std::move(request));
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) {
    using Kind = HttpFailure::Kind;
    // An answer is decoded on a worker thread, and the client may be destroyed meanwhile: from
    // the transfer on, this call uses only what it holds itself.
    const auto interceptors = m_interceptors;
    const std::shared_ptr<const bool> alive = m_alive;
    const QString path = request.path;
    request.baseUrl = m_options.baseUrl;
    std::optional<HttpFailure> failure;
    try {
        if (!m_options.baseUrl) {
            throw HttpFailure(Kind::cancel, path, m_options.baseUrlProblem, std::nullopt,
                              u"not sent: the finance service address is not configured"_s);
        }
        try {
            for (const auto& interceptor : interceptors)
                interceptor->onRequest(request);
        } catch (const HttpFailure&) {
            throw;
        } catch (...) {
            throw HttpFailure(Kind::unknown, path, std::nullopt, std::nullopt,
                              u"in a request interceptor: "_s +
                                  describeException(std::current_exception()));
        }

        HttpResponse response = co_await transfer(request);
        if (!*alive) {
            throw HttpFailure(Kind::cancel, path, messageFor(Kind::cancel, {}, {}), std::nullopt,
                              u"the client was destroyed while the answer was decoded"_s);
        }
        if (response.statusCode < 200 || response.statusCode > 299) {
            throw HttpFailure(
                Kind::badResponse, path,
                u"The finance service answered with status %1."_s.arg(response.statusCode),
                std::move(response));
        }

        try {
            for (const auto& interceptor : interceptors)
                interceptor->onResponse(response);
        } catch (const HttpFailure&) {
            throw;
        } catch (...) {
            throw HttpFailure(Kind::unknown, path, std::nullopt, std::nullopt,
                              u"in a response interceptor: "_s +
                                  describeException(std::current_exception()));
        }
        co_return response;
    } catch (const HttpFailure& thrown) {
        failure = thrown;
    } catch (...) {
        failure = HttpFailure(Kind::unknown, path, std::nullopt, std::nullopt,
                              describeException(std::current_exception()));
    }
    throw passErrorSteps(interceptors, std::move(*failure));
}

QCoro::Task<HttpResponse> HttpClient::transfer(const HttpRequest& request) {
    using Kind = HttpFailure::Kind;
    const QUrl& origin = *m_options.baseUrl;
    QUrl url = request.uri();
    if (!url.isValid()) {
        throw HttpFailure(Kind::unknown, request.path, std::nullopt, std::nullopt,
                          u"not a valid address: "_s + url.errorString());
    }

    // Once a redirect has left the origin, the token stays behind even if a later one comes
    // back: the way back was chosen by someone else.
    bool leftOrigin = false;
    for (int redirects = 0;; ++redirects) {
        QNetworkRequest networkRequest(url);
        networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                    QNetworkRequest::ManualRedirectPolicy);
        leftOrigin = leftOrigin || !sameOrigin(url, origin);
        const bool toOrigin = !leftOrigin;
        for (const auto& [name, value] : request.headers()) {
            // The token is for the finance service alone.
            if (!toOrigin && name.compare("Authorization", Qt::CaseInsensitive) == 0)
                continue;
            networkRequest.setRawHeader(name, value);
        }

        const ReplyHolder reply(request.method == "GET"
                                    ? m_manager.get(networkRequest)
                                    : m_manager.sendCustomRequest(networkRequest, request.method));

        // The connect time-out runs until the request is out; then the answer may take its time.
        bool timedOut = false;
        QTimer connectTimer;
        connectTimer.setSingleShot(true);
        connectTimer.setTimerType(Qt::PreciseTimer); // a coarse timer may end it 5 % early
        QObject::connect(&connectTimer, &QTimer::timeout, reply.get(), [&timedOut, &reply] {
            timedOut = true;
            // Not from inside the timer's signal: abort() finishes the reply, which resumes us.
            QMetaObject::invokeMethod(reply.get(), &QNetworkReply::abort, Qt::QueuedConnection);
        });
        QObject::connect(reply.get(), &QNetworkReply::requestSent, &connectTimer, &QTimer::stop);
        QObject::connect(reply.get(), &QNetworkReply::encrypted, &connectTimer, &QTimer::stop);
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &connectTimer,
                         &QTimer::stop);
        connectTimer.start(m_options.connectTimeout);

        co_await reply.get();
        connectTimer.stop();

        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        const QString where =
            QString::fromLatin1(request.method) + u' ' + QString::fromUtf8(url.toEncoded());
        if (const auto kind = failureKind(reply->error(), statusAttribute.isValid(), timedOut)) {
            throw HttpFailure(*kind, request.path,
                              messageFor(*kind, reply->errorString(), m_options.connectTimeout),
                              std::nullopt, reply->errorString() + u", "_s + where);
        }
        const int status = statusAttribute.toInt();

        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (isRedirect(status) && !location.isEmpty()) {
            const QUrl target = url.resolved(location);
            const auto refuse = [&](const QString& why) {
                // The body of a redirect says nothing useful; the message says what happened.
                return HttpFailure(Kind::badResponse, request.path, why,
                                   HttpResponse{.statusCode = status,
                                                .body = {},
                                                .contentType = {},
                                                .request = request,
                                                .url = url},
                                   where + u" redirected to "_s +
                                       QString::fromUtf8(target.toEncoded()));
            };
            if (redirects >= m_options.maxRedirects) {
                throw refuse(u"The finance service redirected more than %1 times."_s.arg(
                    m_options.maxRedirects));
            }
            const QString scheme = target.scheme().toLower();
            if (scheme != u"https" && scheme != u"http")
                throw refuse(u"The finance service redirected to an address that is not web."_s);
            if (url.scheme().toLower() == u"https" && scheme == u"http") {
                throw refuse(
                    u"The finance service redirected from https to plain http, which is refused."_s);
            }
            url = target;
            continue;
        }

        // A connection reset in the middle of the body may end the reply without an error: an
        // answer shorter than it announced is a lost connection, not an answer.
        const QByteArray bytes = reply->readAll();
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        if (announced.isValid() && reply->rawHeader("Content-Encoding").isEmpty() &&
            bytes.size() < announced.toLongLong()) {
            const auto kind = Kind::connectionError;
            throw HttpFailure(kind, request.path,
                              messageFor(kind, u"Connection closed"_s, m_options.connectTimeout),
                              std::nullopt,
                              u"the answer ended after %1 of %2 bytes, "_s.arg(bytes.size())
                                      .arg(announced.toLongLong()) +
                                  where);
        }

        // A large answer takes tens of milliseconds to decode: not on the event loop.
        const QByteArray contentType = reply->rawHeader("Content-Type");
        const auto decode = [bytes, contentType] { return decodeBody(bytes, contentType); };
        try {
            JsonValue body = co_await onWorkerThread(decode);
            co_return HttpResponse{.statusCode = status,
                                   .body = std::move(body),
                                   .contentType = contentType,
                                   .request = request,
                                   .url = url};
        } catch (const FormatError& error) {
            throw HttpFailure(Kind::unknown, request.path, std::nullopt, std::nullopt,
                              u"the answer (status %1) is not valid JSON: "_s.arg(status) +
                                  error.message() + u", "_s + where);
        }
    }
}
