/*
 * Holds a number in one of two fields, with m_isInteger choosing the one that the conversions
 * read. The constructor used sets that choice; a default-constructed number is the real 0.
 */
#pragma once

#include "utils/json/json_value.h"

#include <QVariant>

// A JSON number kept as it was sent: an integer stays an integer, a real a real.
class JsonNumber {
public:
    constexpr JsonNumber() = default;
    constexpr JsonNumber(qint64 value)
        : m_integer(value)
        , m_isInteger(true) {}
    // Needed for int arguments: with only qint64 and double to choose from, JsonNumber(5) would be
    // ambiguous.
    constexpr JsonNumber(int value)
        : JsonNumber(qint64(value)) {}
    constexpr JsonNumber(double value)
        : m_real(value) {}

    [[nodiscard]] constexpr bool isInteger() const { return m_isInteger; }
    [[nodiscard]] constexpr double toDouble() const {
        return m_isInteger ? double(m_integer) : m_real;
    }
    [[nodiscard]] JsonValue toJson() const {
        return m_isInteger ? JsonValue(m_integer) : JsonValue(m_real);
    }
    [[nodiscard]] QVariant toVariant() const {
        return m_isInteger ? QVariant(m_integer) : QVariant(m_real);
    }

private:
    qint64 m_integer = 0;
    double m_real = 0;
    bool m_isInteger = false;
};
