#pragma once

#include <QStringView>

#include <optional>

class JsonValue;

// Reads candle prices, which the finance service sends as JSON numbers or as texts, sometimes
// with a decimal comma: 12,5 reads as 12.5, and 1,234.5 (then 1.234.5) is refused.
class StringToDoubleConverter {
public:
    StringToDoubleConverter() = delete;

    // A number as it is; a text after every "," became "."; anything else throws FormatError
    // with the message "Invalid double value: " and the value's text ("null" for null).
    [[nodiscard]] static double fromJson(const JsonValue& value);
    [[nodiscard]] static double toJson(double value) { return value; }

    // The text rule alone: optional sign, digits with an optional point and fraction, an
    // optional exponent, white space around it; also NaN and Infinity, with or without a sign.
    [[nodiscard]] static std::optional<double> parse(QStringView text);
};
