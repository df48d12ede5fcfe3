#pragma once

#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

// Reads a decimal number already checked against the grammar
// [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?, independent of the C locale.
// A number beyond the range of a double becomes infinite, one below it zero.
namespace Decimal {

namespace detail {

// Whether the first significant digit, shifted by the exponent, stands at or above the units.
inline bool isHuge(std::string_view text) {
    std::size_t p = 0;
    if (p < text.size() && (text[p] == '-' || text[p] == '+'))
        ++p;
    long long weight = 0;
    bool found = false;
    const std::size_t integerStart = p;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9')
        ++p;
    const auto integerDigits = static_cast<long long>(p - integerStart);
    for (long long k = 0; k < integerDigits && !found; ++k) {
        if (text[integerStart + std::size_t(k)] != '0') {
            weight = integerDigits - 1 - k;
            found = true;
        }
    }
    if (p < text.size() && text[p] == '.') {
        ++p;
        for (long long j = 0; p < text.size() && text[p] >= '0' && text[p] <= '9'; ++p, ++j) {
            if (!found && text[p] != '0') {
                weight = -(j + 1);
                found = true;
            }
        }
    }
    long long exponent = 0;
    if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
        ++p;
        const bool negative = p < text.size() && text[p] == '-';
        if (p < text.size() && (text[p] == '+' || text[p] == '-'))
            ++p;
        for (; p < text.size() && exponent < 1000000; ++p)
            exponent = exponent * 10 + (text[p] - '0');
        if (negative)
            exponent = -exponent;
    }
    return found && weight + exponent >= 0;
}

} // namespace detail

inline double read(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    // from_chars takes no '+' sign.
    const std::string_view digits = !text.empty() && text.front() == '+' ? text.substr(1) : text;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (detail::isHuge(text))
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
        return negative ? -0.0 : 0.0;
    }
    return value;
}

} // namespace Decimal
