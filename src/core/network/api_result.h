#pragma once

#include "data/model/error_response.h"

#include <type_traits>
#include <utility>
#include <variant>

// The result of every data call: a failure carrying one ErrorResponse, or a success carrying
// one T. Immutable; read it with fold.
template <typename T>
class ApiResult {
public:
    // A failure with an empty ErrorResponse: only so that results can be stored and waited for
    // (QCoro::waitFor needs it); every data call returns one of the two sides below.
    ApiResult() = default;
    ApiResult(T value)
        : m_side(std::in_place_index<1>, std::move(value)) {}
    ApiResult(ErrorResponse error)
        : m_side(std::in_place_index<0>, std::move(error)) {}

    // Calls onFailure(const ErrorResponse&) or onSuccess(const T&), whichever side this holds,
    // and returns what it returns.
    template <typename OnFailure, typename OnSuccess>
    decltype(auto) fold(OnFailure&& onFailure, OnSuccess&& onSuccess) const& {
        using Result = std::common_type_t<std::invoke_result_t<OnFailure, const ErrorResponse&>,
                                          std::invoke_result_t<OnSuccess, const T&>>;
        if (m_side.index() == 0)
            return static_cast<Result>(std::forward<OnFailure>(onFailure)(std::get<0>(m_side)));
        return static_cast<Result>(std::forward<OnSuccess>(onSuccess)(std::get<1>(m_side)));
    }

    // The same, handing over the side's value.
    template <typename OnFailure, typename OnSuccess>
    decltype(auto) fold(OnFailure&& onFailure, OnSuccess&& onSuccess) && {
        using Result = std::common_type_t<std::invoke_result_t<OnFailure, ErrorResponse&&>,
                                          std::invoke_result_t<OnSuccess, T&&>>;
        if (m_side.index() == 0)
            return static_cast<Result>(
                std::forward<OnFailure>(onFailure)(std::get<0>(std::move(m_side))));
        return static_cast<Result>(
            std::forward<OnSuccess>(onSuccess)(std::get<1>(std::move(m_side))));
    }

private:
    std::variant<ErrorResponse, T> m_side;
};
