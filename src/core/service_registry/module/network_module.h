#pragma once

#include "core/network/http_client.h"
#include "core/network/interceptor/auth_interceptor.h"
#include "core/network/interceptor/error_interceptor.h"
#include "core/settings/service_settings.h"

#include <memory>

// Builds the configured HTTP client of the finance service.
class NetworkModule {
public:
    explicit NetworkModule(ServiceSettings settings)
        : m_settings(std::move(settings)) {}

    [[nodiscard]] const ServiceSettings& settings() const { return m_settings; }

    // The client on the configured origin (when it passed the settings rule) with a 60-second
    // connect time-out, at most 5 redirects, and the interceptors AuthInterceptor and
    // ErrorInterceptor, in this order.
    [[nodiscard]] std::shared_ptr<HttpClient> httpClient() const {
        auto client = std::make_shared<HttpClient>(HttpClient::Options{
            .baseUrl = m_settings.baseUrl,
            .baseUrlProblem = m_settings.baseUrlProblem,
            .connectTimeout = std::chrono::seconds(60),
            .maxRedirects = 5,
        });
        client->addInterceptor(std::make_shared<AuthInterceptor>(m_settings.token));
        client->addInterceptor(std::make_shared<ErrorInterceptor>());
        return client;
    }

private:
    ServiceSettings m_settings;
};
