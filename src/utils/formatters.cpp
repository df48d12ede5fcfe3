/*
 * Turns numbers and times into display text for the default QLocale. A number becomes a Decimal,
 * ASCII digits split at the point; roundTo fixes the length of its fraction, and render adds the
 * locale's sign, grouping and digits. Text is parsed and then takes the path of a double, while
 * integers skip double altogether. The Formatters singleton passes QML calls on to the free
 * functions and emits localeChanged when setDefaultFormattingLocale replaces the default.
 */
#include "utils/formatters.h"

#include <QCoreApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A number as plain ASCII decimal digits, so that rounding is done on the digits one reads.
struct Decimal {
    // Also set for -0.0 and for values that later round to zero; render decides whether the sign
    // is shown.
    bool negative = false;
    QByteArray integer;  // at least one digit
    QByteArray fraction; // possibly empty
};

Decimal decimalOf(QByteArrayView text) {
    Decimal d;
    if (text.startsWith('-')) {
        d.negative = true;
        text = text.sliced(1);
    }
    const qsizetype point = text.indexOf('.');
    d.integer = (point < 0 ? text : text.first(point)).toByteArray();
    if (point >= 0)
        d.fraction = text.sliced(point + 1).toByteArray();
    return d;
}

// The shortest fixed-notation text that reads back as the same double.
Decimal decimalOf(double value) {
    std::array<char, 400> buffer{}; // the longest double in fixed notation takes 327
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    Q_ASSERT(result.ec == std::errc());
    return decimalOf(QByteArrayView(buffer.data(), result.ptr - buffer.data()));
}

template <typename Integer>
Decimal decimalOfInteger(Integer value) {
    // A 64-bit integer takes at most 20 characters, sign included, so the result needs no check
    // for lack of room.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return decimalOf(QByteArrayView(buffer.data(), result.ptr - buffer.data()));
}

// Keeps `digits` fraction digits, rounding half away from zero (on the magnitude), and pads
// with zeros.
Decimal roundTo(Decimal d, int digits) {
    // digits is used as an index and a length, so it must not be negative; the callers clamp it to
    // 0.
    if (d.fraction.size() > digits) {
        const bool up = d.fraction.at(digits) >= '5';
        d.fraction.truncate(digits);
        if (up) {
            // A carry can cross the point, so both parts are rounded as one string. 9.996 to two
            // digits gives 999 with the 6 cut off; the nines turn to 000, a 1 goes in front, and
            // 1000 splits into 10 and 00.
            QByteArray all = d.integer + d.fraction;
            qsizetype i = all.size() - 1;
            for (; i >= 0 && all.at(i) == '9'; --i)
                all[i] = '0';
            if (i >= 0)
                all[i] = char(all.at(i) + 1);
            else
                all.prepend('1');
            d.integer = all.first(all.size() - digits);
            d.fraction = all.sliced(all.size() - digits);
        }
    }
    d.fraction.append(QByteArray(digits - d.fraction.size(), '0'));
    return d;
}

// Takes only the characters 0 to 9, each being an offset from the locale's zero. It works on code
// points because a zero digit may lie beyond the BMP and fill two UTF-16 units.
QString localDigits(QByteArrayView digits, const QLocale& locale) {
    const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
    QString out;
    out.reserve(digits.size());
    for (const char c : digits) {
        const char32_t digit = zero + char32_t(c - '0');
        out.append(QString::fromUcs4(&digit, 1));
    }
    return out;
}

// Up to 18 digits always fit a qint64, whose largest value has 19, so the conversion for the
// locale cannot overflow. A lone zero is kept, so the result is never empty.
QString groupedInteger(QByteArrayView digits, const QLocale& locale) {
    while (digits.size() > 1 && digits.front() == '0')
        digits = digits.sliced(1);
    // The locale groups what fits into its integer formatting (with its own group sizes);
    // only numbers beyond 18 digits are grouped here, in threes.
    if (digits.size() <= 18)
        return locale.toString(digits.toLongLong());
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // The digits still to be written decide: with 19 of them the first separator goes before
        // index 1, where 18 remain.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += locale.groupSeparator();
        out += localDigits(digits.sliced(i, 1), locale);
    }
    return out;
}

QString render(const Decimal& d, const QLocale& locale) {
    auto isZero = [](const QByteArray& digits) {
        return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    };
    QString out;
    // The digits are already rounded here, so -0.004 with two decimals arrives as 0.00 and loses
    // its minus.
    if (d.negative && !(isZero(d.integer) && isZero(d.fraction)))
        out += locale.negativeSign();
    out += groupedInteger(d.integer, locale);
    if (!d.fraction.isEmpty())
        out += locale.decimalPoint() + localDigits(d.fraction, locale);
    return out;
}

// Handled apart because std::to_chars would give letters such as "inf", which roundTo and
// localDigits cannot treat as digits.
QString renderNonFinite(double value, const QLocale& locale) {
    // The locales' own symbols (QLocale writes "nan" and "inf" in every locale).
    if (std::isnan(value))
        return locale.language() == QLocale::Persian ? u"ناعدد"_s : u"NaN"_s;
    return (value < 0 ? locale.negativeSign() : QString()) + u"∞"_s;
}

// Plain decimal syntax: optional sign, digits, optional point and fraction, optional exponent.
double parsePlainDecimal(const QString& text) {
    static const QRegularExpression plain(
        u"\\A[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?\\z"_s);
    const QString trimmed = text.trimmed();
    if (!plain.match(trimmed).hasMatch())
        return 0.0;
    // Out of range, this still gives the infinity of the sign (overflow) or 0 (underflow).
    return trimmed.toDouble();
}

QString formatDouble(double value, int decimals, const QLocale& locale) {
    if (!std::isfinite(value))
        return renderNonFinite(value, locale);
    // A whole number takes the "#,###" pattern when no decimals are asked for; everything else
    // the decimal pattern with exactly `decimals` fraction digits.
    const bool whole = std::trunc(value) == value;
    const int fractionDigits = whole && decimals <= 0 ? 0 : std::max(decimals, 0);
    return render(roundTo(decimalOf(value), fractionDigits), locale);
}

void startWithEnglishFormatting() {
    setDefaultFormattingLocale(u"en"_s);
}

} // namespace

// Runs from the QCoreApplication constructor, so text formatted later uses this locale until the
// default is set again.
Q_COREAPP_STARTUP_FUNCTION(startWithEnglishFormatting)

QString formatNumber(const QVariant& value, int decimals) {
    QLocale locale;
    // The copy starts with the default locale's own options; resetting them keeps the grouping
    // even where that default omits separators.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    switch (value.typeId()) {
    case QMetaType::QString:
        return formatDouble(parsePlainDecimal(value.toString()), decimals, locale);
    case QMetaType::Double:
    case QMetaType::Float:
        return formatDouble(value.toDouble(), decimals, locale);
    // Integers are formatted from their own digits, since a double holds every integer exactly
    // only up to 2^53.
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return render(roundTo(decimalOfInteger(value.toLongLong()), std::max(decimals, 0)), locale);
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return render(roundTo(decimalOfInteger(value.toULongLong()), std::max(decimals, 0)),
                      locale);
    default:
        return {};
    }
}

int priceDecimals(double value) {
    const double magnitude = std::abs(value);
    // Written as a negation so that NaN also takes this branch; zero does too, which keeps it away
    // from log10.
    if (!(magnitude > 0 && magnitude < 0.001))
        return 4;
    // For 0.000807 the logarithm is about -3.09, its floor -4, and the result 6 decimals: three
    // zeros, then 807.
    return 2 - int(std::floor(std::log10(magnitude)));
}

QString formatPrice(const QVariant& value, bool whole) {
    if (whole)
        return formatNumber(value, 0);
    // This number only chooses the decimals; formatNumber reads the value itself again.
    double number = 0;
    switch (value.typeId()) {
    case QMetaType::QString:
        number = parsePlainDecimal(value.toString());
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        number = value.toDouble();
        break;
    default:
        break; // integers are never below 0.001 in magnitude; anything else gives ""
    }
    return formatNumber(value, priceDecimals(number));
}

void setDefaultFormattingLocale(const QString& languageCode) {
    const bool persian = QLocale(languageCode).language() == QLocale::Persian;
    const QLocale locale = persian ? QLocale(QLocale::Persian, QLocale::Iran)
                                   : QLocale(QLocale::English, QLocale::UnitedStates);
    // Without this check, setting the same language again would make every binding on current run
    // anew.
    if (locale == QLocale())
        return;
    // The default must change before the signal, because bindings that run on it read the default
    // QLocale at once.
    QLocale::setDefault(locale);
    Q_EMIT Formatters::instance().localeChanged();
}

// A local static is built on first use, so the locale can be set before a QML engine exists.
Formatters& Formatters::instance() {
    static Formatters formatters;
    return formatters;
}

Formatters* Formatters::create(QQmlEngine*, QJSEngine*) {
    // Without this the engine would take ownership of the object and try to delete a static.
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

QString Formatters::formatNumber(const QVariant& value, int decimals) const {
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::formatNumber(value, decimals);
}

QString formatMoment(const QDateTime& moment, const QDateTime& now) {
    // Both moments are turned to local time before their dates are compared, since one instant can
    // fall on different dates in different zones.
    const QDateTime local = moment.toLocalTime();
    const QString format =
        local.date() == now.toLocalTime().date() ? u"HH:mm"_s : u"yyyy-MM-dd HH:mm"_s;
    return Formatters::instance().formatDateTime(local, format);
}

QString Formatters::formatPrice(const QVariant& value, bool whole) const {
    return ::formatPrice(value, whole);
}

QString Formatters::formatDateTime(const QDateTime& time, const QString& format) const {
    // toString with a format writes ASCII digits whatever the default locale, so they are
    // exchanged below and all other characters pass through.
    const QString written = time.toString(format);
    const char32_t zero = QLocale().zeroDigit().toUcs4().value(0, U'0');
    QString out;
    out.reserve(written.size());
    for (const QChar c : written) {
        if (c >= u'0' && c <= u'9') {
            const char32_t digit = zero + char32_t(c.unicode() - u'0');
            out.append(QString::fromUcs4(&digit, 1));
        } else {
            out.append(c);
        }
    }
    return out;
}
