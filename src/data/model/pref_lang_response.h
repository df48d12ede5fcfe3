#pragma once

#include "utils/json/linked_map.h"

#include <QString>

#include <optional>

// The language and display currency that the finance service proposes on first use.
class PrefLangResponse {
public:
    struct Fields {
        std::optional<QString> lang{};
        std::optional<QString> currency{};
    };

    PrefLangResponse() = default;
    explicit PrefLangResponse(Fields fields)
        : m_fields(std::move(fields)) {}

    // Throws FormatError when a field has the wrong type.
    [[nodiscard]] static PrefLangResponse fromJson(const LinkedMap& json);
    // Keys lang, currency.
    [[nodiscard]] LinkedMap toJson() const;

    [[nodiscard]] const std::optional<QString>& lang() const { return m_fields.lang; }
    [[nodiscard]] const std::optional<QString>& currency() const { return m_fields.currency; }

private:
    Fields m_fields;
};
