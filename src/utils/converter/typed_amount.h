#pragma once

#include <QStringView>

#include <optional>

// Reads an amount a person typed, in any language the program speaks: Latin, Persian (۰-۹) or
// Arabic-Indic (٠-٩) digits, "." or "٫" as the decimal sign, and ",", "٬" or spaces as grouping,
// counted only before exactly three digits, so that a German "0,05" is refused instead of being
// read as 5. More than 15 significant digits, or a value beyond a double, are refused too: what
// was typed is then never shown back as something else.
class TypedAmount {
public:
    TypedAmount() = delete;

    enum class Problem {
        none,
        empty,
        // Not an amount: a letter, a misplaced separator, grouping that is not of three digits.
        malformed,
        // A sign where the caller takes none.
        signed_,
        tooManyDigits,
        outOfRange,
    };

    struct Reading {
        std::optional<double> value;
        Problem problem = Problem::none;
    };

    struct Options {
        // Whether a leading "+", "-" or "−" is taken.
        bool signAllowed = false;
    };

    static constexpr int maxSignificantDigits = 15;

    [[nodiscard]] static Reading read(QStringView text, Options options);
    [[nodiscard]] static Reading read(QStringView text) { return read(text, Options{}); }
};
