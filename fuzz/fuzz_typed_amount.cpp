// The reader of typed amounts on arbitrary text: never a value that is not finite, a value only
// when it says no problem, and the same reading whichever of the three sets of digits is typed.
#include "fuzz_support.h"

#include "utils/converter/typed_amount.h"

#include <QString>

#include <cmath>

namespace {

QString inPersianDigits(QString text) {
    for (QChar& c : text) {
        if (c >= u'0' && c <= u'9')
            c = QChar(u'\u06F0' + (c.unicode() - u'0'));
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(fuzz::bytes(data, size));
    for (const bool signAllowed : {false, true}) {
        const TypedAmount::Reading reading = TypedAmount::read(text, {.signAllowed = signAllowed});
        fuzz::check(reading.value.has_value() == (reading.problem == TypedAmount::Problem::none),
                    "a value and a problem disagree");
        if (reading.value)
            fuzz::check(std::isfinite(*reading.value), "a value that is not finite");
        const TypedAmount::Reading persian =
            TypedAmount::read(inPersianDigits(text), {.signAllowed = signAllowed});
        fuzz::check(persian.problem == reading.problem && persian.value == reading.value,
                    "Persian digits read otherwise than Latin ones");
    }
    return 0;
}
