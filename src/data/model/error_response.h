#pragma once

#include "utils/json/linked_map.h"

#include <QString>

#include <optional>

class HttpFailure;

// The detail of an ErrorResponse; its message is what the user is shown when a call fails.
class ApiError {
public:
    struct Fields {
        std::optional<qint64> statusCode{};
        std::optional<QString> message{};
        std::optional<QString> error{};
    };

    ApiError() = default;
    explicit ApiError(Fields fields)
        : m_fields(std::move(fields)) {}

    // Throws FormatError when a field has the wrong type.
    [[nodiscard]] static ApiError fromJson(const LinkedMap& json);
    // Keys statusCode, message, error.
    [[nodiscard]] LinkedMap toJson() const;

    [[nodiscard]] std::optional<qint64> statusCode() const { return m_fields.statusCode; }
    [[nodiscard]] const std::optional<QString>& message() const { return m_fields.message; }
    [[nodiscard]] const std::optional<QString>& error() const { return m_fields.error; }

private:
    Fields m_fields;
};

// The failure side of every ApiResult: read from an error body when the service sends one,
// otherwise built by the request executor.
class ErrorResponse {
public:
    struct Fields {
        std::optional<qint64> statusCode{};
        std::optional<QString> timestamp{};
        std::optional<QString> path{};
        std::optional<ApiError> error{};
    };

    ErrorResponse() = default;
    explicit ErrorResponse(Fields fields)
        : m_fields(std::move(fields)) {}

    // Throws FormatError when a field has the wrong type.
    [[nodiscard]] static ErrorResponse fromJson(const LinkedMap& json);
    // Keys statusCode, timestamp, path, error.
    [[nodiscard]] LinkedMap toJson() const;

    // The record for a failed request: the error body when it reads as an ErrorResponse,
    // else one made of the status, the path and the best message at hand.
    [[nodiscard]] static ErrorResponse fromHttpFailure(const HttpFailure& failure);
    // The first present value of "message", "msg", "detail", "error_description",
    // "errorMessage"; else, when "error" is an object, of its "message", "detail", "error"; as
    // text. Absent when there is none.
    [[nodiscard]] static std::optional<QString> _extractMessageFromMap(const LinkedMap& json);

    [[nodiscard]] std::optional<qint64> statusCode() const { return m_fields.statusCode; }
    [[nodiscard]] const std::optional<QString>& timestamp() const { return m_fields.timestamp; }
    [[nodiscard]] const std::optional<QString>& path() const { return m_fields.path; }
    [[nodiscard]] const std::optional<ApiError>& error() const { return m_fields.error; }

    // The text for the error snack bar: the ApiError's message, or the empty text.
    [[nodiscard]] QString displayMessage() const;

private:
    Fields m_fields;
};
