/*
 * Turns one GET into an ApiResult. request() drives the attempts: _performRequest fetches the
 * answer and checks its shape, then the answer is logged and its body returned as T. Failures
 * travel as exceptions up to request(), which either ends with an ErrorResponse or, for the
 * retried kinds of HttpFailure, pauses and starts over.
 */
#include "core/network/api_service.h"

#include "core/network/http_client.h"
#include "core/network/http_failure.h"
#include "platform/uncaught_errors.h"
#include "utils/log_service.h"
#include "utils/worker_thread.h"

#include <QCoro/QCoroTimer>

using namespace Qt::StringLiterals;

namespace {

template <ApiBody T>
bool hasShape(const JsonValue& body) {
    if constexpr (std::same_as<T, JsonList>)
        return body.isList();
    else
        return body.isObject();
}

template <ApiBody T>
T bodyAs(const JsonValue& body) {
    if constexpr (std::same_as<T, JsonList>)
        return body.toList();
    else
        return body.toObject();
}

template <ApiBody T>
QString shapeName() {
    return JsonValue::describeType(std::same_as<T, JsonList> ? JsonValue::Type::list
                                                             : JsonValue::Type::object);
}

// LogService renders a text as itself: lists and objects go in as their compact JSON, in the
// order the service sent their keys.
QJsonValue forLog(const JsonValue& body) {
    if (body.isNull())
        return QJsonValue::Null;
    return body.toText();
}

bool isRetried(HttpFailure::Kind kind) {
    using Kind = HttpFailure::Kind;
    switch (kind) {
    case Kind::connectionTimeout:
    case Kind::sendTimeout:
    case Kind::receiveTimeout:
    case Kind::connectionError:
    case Kind::unknown:
        return true;
    case Kind::badCertificate:
    // The status plays no part here: a 503 ends the request at the first attempt just as a 404
    // does.
    case Kind::badResponse:
    case Kind::cancel:
        return false;
    }
    return false;
}

QString describeException(const std::exception_ptr& exception) {
    return UncaughtErrors::describe(exception, u"an exception that is not a std::exception"_s);
}

// The pauses are part of the retry policy: a coarse timer may end them up to 5 % early.
QCoro::Task<> pauseFor(std::chrono::milliseconds pause) {
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    timer.start(pause);
    co_await qCoro(&timer).waitForTimeout();
}

} // namespace

// The client must not be null, since it is used unchecked. An empty sleeper, the default, means
// pauseFor.
ApiService::ApiService(std::shared_ptr<HttpClient> httpClient, Sleeper sleeper)
    : _httpClient(std::move(httpClient))
    , m_sleeper(sleeper ? std::move(sleeper) : Sleeper(pauseFor)) {}

QString ApiService::endpoint(const QString& path) const {
    const auto& baseUrl = _httpClient->options().baseUrl;
    // Plain joining, no slash added or removed: a base ending in "/v1" and the path "/board" give
    // "/v1/board".
    return baseUrl ? QString::fromUtf8(baseUrl->toEncoded()) + path : path;
}

template <ApiBody T>
QCoro::Task<HttpResponse> ApiService::_performRequest(QString endpoint,
                                                      QueryParameters queryParameters) const {
    HttpResponse response = co_await _httpClient->get(endpoint, std::move(queryParameters));
    // A null body passes whatever T is, so that request() can report it as an empty response with
    // its status. A wrong shape becomes an unknown failure, which is retried.
    if (!response.body.isNull() && !hasShape<T>(response.body)) {
        throw HttpFailure(HttpFailure::Kind::unknown, endpoint, std::nullopt, std::nullopt,
                          u"the answer is %1 where %2 was expected"_s.arg(
                              JsonValue::describeType(response.body.type()), shapeName<T>()));
    }
    co_return response;
}

// Parameters are taken by value because references could dangle once the coroutine suspends. The
// service itself must outlive the task, which uses its members after suspensions.
template <ApiBody T>
QCoro::Task<ApiResult<T>> ApiService::request(QString endpoint,
                                              QueryParameters queryParameters) const {
    for (int attempt = 1;; ++attempt) {
        // A handler may not contain co_await, so the handlers below only record what was thrown
        // and the pause comes after them.
        std::optional<HttpFailure> failure;
        std::optional<QString> unexpected;
        try {
            // queryParameters is copied, not moved, because a later attempt needs it again.
            const HttpResponse response = co_await _performRequest<T>(endpoint, queryParameters);
            // Rendering a large answer for the log takes longer than parsing it: not on the
            // event loop.
            const auto render = [body = response.body] {
                return LogService::renderResponse(forLog(body));
            };
            const QString logged = co_await onWorkerThread(render);
            LogService::logRenderedApi(endpoint, u"GET"_s, logged, response.statusCode);
            if (!response.body.isNull())
                co_return bodyAs<T>(response.body);
            co_return ErrorResponse({
                .statusCode = response.statusCode,
                .timestamp = std::nullopt,
                .path = endpoint,
                .error = ApiError({.statusCode = response.statusCode,
                                   .message = u"Empty response from server"_s,
                                   .error = std::nullopt}),
            });
        } catch (const HttpFailure& thrown) {
            failure = thrown;
        } catch (...) {
            unexpected = describeException(std::current_exception());
        }

        // Anything but an HttpFailure ends the request at once, without a retry.
        if (unexpected) {
            LogService::logError(u"UNKNOWN ERROR"_s, *unexpected);
            co_return ErrorResponse({
                .statusCode = std::nullopt,
                .timestamp = std::nullopt,
                .path = endpoint,
                .error = ApiError(
                    {.statusCode = std::nullopt, .message = *unexpected, .error = std::nullopt}),
            });
        }

        LogService::logError(u"API ERROR [Attempt %1]"_s.arg(attempt), failure->describe());
        // Checked before the pause, so the last attempt is not followed by one: a request that
        // keeps failing pauses 2 + 4 = 6 seconds in all.
        if (!isRetried(failure->kind()) || attempt == maxAttempts)
            co_return ErrorResponse::fromHttpFailure(*failure);
        co_await m_sleeper(std::chrono::seconds(attempt * 2));
    }
}

// The header declares these two instantiations extern and the template bodies are defined here, so
// another ApiBody type needs its own line in both places.
template QCoro::Task<ApiResult<JsonList>> ApiService::request<JsonList>(QString,
                                                                        QueryParameters) const;
template QCoro::Task<ApiResult<LinkedMap>> ApiService::request<LinkedMap>(QString,
                                                                          QueryParameters) const;
