#pragma once

#include "core/settings/service_settings.h"

// Builds the configured HTTP client of the finance service.
class NetworkModule {
public:
    explicit NetworkModule(ServiceSettings settings)
        : m_settings(std::move(settings)) {}

    [[nodiscard]] const ServiceSettings& settings() const { return m_settings; }

private:
    ServiceSettings m_settings;
};
