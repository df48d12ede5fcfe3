#include "utils/converter/typed_amount.h"

#include <QByteArray>

#include <charconv>
#include <cmath>

namespace {

// The digit's value for the three sets of digits people type here; -1 for anything else.
int digitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'\u06F0' && c <= u'\u06F9') // Persian
        return c - u'\u06F0';
    if (c >= u'\u0660' && c <= u'\u0669') // Arabic-Indic
        return c - u'\u0660';
    return -1;
}

bool isDecimalSign(char16_t c) {
    return c == u'.' || c == u'\u066B';
}

bool isGrouping(char16_t c) {
    // The spaces locales group with (plain, no-break, narrow no-break) and the two commas.
    return c == u',' || c == u'\u066C' || c == u' ' || c == u'\u00A0' || c == u'\u202F';
}

bool isSign(char16_t c) {
    return c == u'+' || c == u'-' || c == u'\u2212';
}

} // namespace

TypedAmount::Reading TypedAmount::read(QStringView text, Options options) {
    text = text.trimmed();
    if (text.isEmpty())
        return {std::nullopt, Problem::empty};

    QByteArray latin; // the amount in Latin digits, as the number reader takes it
    latin.reserve(text.size() + 1);
    qsizetype at = 0;
    if (isSign(text[0].unicode())) {
        if (!options.signAllowed)
            return {std::nullopt, Problem::signed_};
        if (text[0] != u'+')
            latin += '-';
        ++at;
    }

    int integerDigits = 0; // before the decimal sign
    int digitsInGroup = 0; // since the last grouping sign
    bool grouped = false;  // a grouping sign was met
    bool decimal = false;  // the decimal sign was met
    int fractionDigits = 0;
    int significant = 0;   // from the first digit other than 0
    int trailingZeros = 0; // of the fraction: not significant
    for (; at < text.size(); ++at) {
        const char16_t c = text[at].unicode();
        if (const int digit = digitValue(c); digit >= 0) {
            latin += char('0' + digit);
            if (decimal) {
                ++fractionDigits;
                trailingZeros = digit == 0 ? trailingZeros + 1 : 0;
            } else {
                ++integerDigits;
                ++digitsInGroup;
            }
            if (digit != 0 || significant > 0)
                ++significant;
            continue;
        }
        if (isGrouping(c) && !decimal) {
            // A group starts after one to three digits, and every group holds exactly three.
            // A leading 0 is never grouped: "0,050" is a decimal comma, not fifty.
            if (integerDigits == 0 || (grouped ? digitsInGroup != 3 : digitsInGroup > 3) ||
                latin.at(latin.startsWith('-') ? 1 : 0) == '0')
                return {std::nullopt, Problem::malformed};
            grouped = true;
            digitsInGroup = 0;
            continue;
        }
        if (isDecimalSign(c) && !decimal) {
            if (grouped && digitsInGroup != 3)
                return {std::nullopt, Problem::malformed};
            decimal = true;
            latin += '.';
            continue;
        }
        return {std::nullopt, Problem::malformed};
    }
    if (grouped && !decimal && digitsInGroup != 3)
        return {std::nullopt, Problem::malformed};
    if (integerDigits + fractionDigits == 0)
        return {std::nullopt, Problem::malformed};
    if (significant - (decimal ? trailingZeros : 0) > maxSignificantDigits)
        return {std::nullopt, Problem::tooManyDigits};

    double value = 0;
    const char* const begin = latin.constData();
    const char* const end = begin + latin.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error == std::errc::result_out_of_range || !std::isfinite(value))
        return {std::nullopt, Problem::outOfRange};
    if (error != std::errc() || stop != end)
        return {std::nullopt, Problem::malformed};
    return {value, Problem::none};
}
