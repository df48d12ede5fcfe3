/*
 * Reads a double from a JSON number or text. fromJson() returns numbers directly and sends texts
 * to parse(), which normalises the commas, handles the named values, checks the grammar and only
 * then lets Decimal::read convert. parse() reports a bad text as nullopt, and fromJson() turns
 * that into a FormatError.
 */
#include "utils/converter/string_to_double_converter.h"

#include "utils/json/decimal.h"
#include "utils/json/format_error.h"
#include "utils/json/json_value.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Accepts ASCII digits only, while QChar::isDigit() also takes those of other scripts, which
// toLatin1() could not carry over.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whether text is a decimal number of the grammar Decimal::read takes.
bool isDecimal(QStringView text) {
    qsizetype p = 0;
    if (p < text.size() && (text[p] == u'+' || text[p] == u'-'))
        ++p;
    qsizetype mantissaDigits = 0;
    while (p < text.size() && isDigit(text[p])) {
        ++p;
        ++mantissaDigits;
    }
    if (p < text.size() && text[p] == u'.') {
        ++p;
        while (p < text.size() && isDigit(text[p])) {
            ++p;
            ++mantissaDigits;
        }
    }
    // Digits on either side of the point will do: "5." and ".5" pass, "." and "-." do not.
    if (mantissaDigits == 0)
        return false;
    if (p < text.size() && (text[p] == u'e' || text[p] == u'E')) {
        ++p;
        if (p < text.size() && (text[p] == u'+' || text[p] == u'-'))
            ++p;
        qsizetype exponentDigits = 0;
        while (p < text.size() && isDigit(text[p])) {
            ++p;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
    }
    // Anything left over refuses the text: "1.234.5" stops at its second point.
    return p == text.size();
}

} // namespace

std::optional<double> StringToDoubleConverter::parse(QStringView text) {
    const QString normalised = text.trimmed().toString().replace(u',', u'.');
    QStringView unsignedPart = normalised;
    const bool negative = unsignedPart.startsWith(u'-');
    if (negative || unsignedPart.startsWith(u'+'))
        unsignedPart = unsignedPart.sliced(1);
    // The spelling must match exactly, and a sign before NaN is dropped.
    if (unsignedPart == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (unsignedPart == u"Infinity")
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    if (!isDecimal(normalised))
        return std::nullopt;
    return Decimal::read(normalised.toLatin1().toStdString());
}

double StringToDoubleConverter::fromJson(const JsonValue& value) {
    if (value.isNumber())
        return value.toDouble();
    if (value.isString()) {
        if (const auto parsed = parse(value.toString()))
            return *parsed;
    }
    // Reached by unreadable texts and by values that are neither number nor text.
    throw FormatError(u"Invalid double value: "_s + value.toText());
}
