// formatNumber on texts, reals and integers, in the English and the Persian formatting. The
// first byte picks the locale and the number of decimals; the rest is the value, as text and,
// when it is eight bytes long, also as the bits of a double and of an integer.
#include "fuzz_support.h"

#include "utils/formatters.h"

#include <QLocale>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const bool persian = data[0] & 0x80;
    // -2 to 17 decimals: what the pages ask for and a margin on both sides.
    const int decimals = int(data[0] & 0x7f) % 20 - 2;
    static bool wasPersian = !persian;
    if (wasPersian != persian) {
        setDefaultFormattingLocale(persian ? QStringLiteral("fa") : QStringLiteral("en"));
        wasPersian = persian;
    }
    const QByteArrayView value = fuzz::bytes(data + 1, size - 1);

    (void)formatNumber(QVariant(QString::fromUtf8(value)), decimals);
    if (value.size() == 8) {
        double real = 0;
        qint64 integer = 0;
        quint64 whole = 0;
        std::memcpy(&real, value.data(), 8);
        std::memcpy(&integer, value.data(), 8);
        std::memcpy(&whole, value.data(), 8);
        const QString text = formatNumber(QVariant(real), decimals);
        fuzz::check(!text.isEmpty(), "a real formats to the empty text");
        if (!persian && std::isfinite(real)) {
            // Without its group separators the English text is the number rounded to the
            // decimals asked for (none below zero).
            const double step = std::pow(10.0, -std::max(decimals, 0));
            const double shown = QString(text).remove(u',').toDouble();
            const double tolerance = step / 2 + std::abs(real) * 1e-15;
            if (!(std::abs(shown - real) <= tolerance)) {
                std::fprintf(stderr, "%.17g with %d decimals gave %s\n", real, decimals,
                             qPrintable(text));
                fuzz::fail("a real formats to another number");
            }
        }
        fuzz::check(!formatNumber(QVariant(integer), decimals).isEmpty(),
                    "an integer formats to the empty text");
        fuzz::check(!formatNumber(QVariant(whole), decimals).isEmpty(),
                    "an unsigned integer formats to the empty text");
    }
    return 0;
}
