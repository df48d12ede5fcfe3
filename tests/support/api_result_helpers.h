#pragma once

// Reading an ApiResult in tests: the side that is there, or nothing.
#include "core/network/api_result.h"

#include <optional>

template <typename T>
[[nodiscard]] std::optional<T> successOf(const ApiResult<T>& result) {
    return result.fold([](const ErrorResponse&) { return std::optional<T>(); },
                       [](const T& value) { return std::optional<T>(value); });
}

template <typename T>
[[nodiscard]] std::optional<ErrorResponse> failureOf(const ApiResult<T>& result) {
    return result.fold([](const ErrorResponse& error) { return std::optional(error); },
                       [](const T&) { return std::optional<ErrorResponse>(); });
}

// The failure's message, or "<success>" so that a comparison shows what happened.
template <typename T>
[[nodiscard]] QString failureMessage(const ApiResult<T>& result) {
    return result.fold([](const ErrorResponse& error) { return error.displayMessage(); },
                       [](const T&) { return QStringLiteral("<success>"); });
}
