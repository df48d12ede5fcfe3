#pragma once

#include "core/network/api_result.h"
#include "core/network/query_parameters.h"
#include "utils/json/json_value.h"
#include "utils/json/linked_map.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>

class HttpClient;
struct HttpResponse;

// The JSON shapes the finance endpoints answer with: a list (the board) or an object.
template <typename T>
concept ApiBody = std::same_as<T, JsonList> || std::same_as<T, LinkedMap>;

// Runs one GET of the finance API and turns it into one ApiResult: up to three attempts,
// pausing 2 and then 4 seconds after a time-out, connection error or unknown failure; every
// answer logged with LogService::logRenderedApi, every failed attempt with logError. It never
// throws for a failed request.
class ApiService {
public:
    // Waits the given time without blocking the event loop; tests pass a quicker one.
    using Sleeper = std::function<QCoro::Task<>(std::chrono::milliseconds)>;

    static constexpr int maxAttempts = 3;

    explicit ApiService(std::shared_ptr<HttpClient> httpClient, Sleeper sleeper = {});

    // T is the JSON shape the endpoint answers with; an answer of another shape counts as an
    // unknown failure. endpoint is the full address (see endpoint()).
    template <ApiBody T>
    [[nodiscard]] QCoro::Task<ApiResult<T>> request(QString endpoint,
                                                    QueryParameters queryParameters = {}) const;

    // The full address of a path of the finance service: the configured base URL followed by
    // the path, or the path alone while the base URL is not configured (requests then fail).
    [[nodiscard]] QString endpoint(const QString& path) const;

private:
    template <ApiBody T>
    [[nodiscard]] QCoro::Task<HttpResponse> _performRequest(QString endpoint,
                                                            QueryParameters queryParameters) const;

    std::shared_ptr<HttpClient> _httpClient;
    Sleeper m_sleeper;
};

extern template QCoro::Task<ApiResult<JsonList>>
    ApiService::request<JsonList>(QString, QueryParameters) const;
extern template QCoro::Task<ApiResult<LinkedMap>>
    ApiService::request<LinkedMap>(QString, QueryParameters) const;
