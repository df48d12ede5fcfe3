// The JSON reader on arbitrary bytes: it either refuses them with FormatError or gives a value
// whose compact form reads back and writes again to the same text.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<JsonValue> value = fuzz::parseJson(fuzz::bytes(data, size));
    if (!value)
        return 0;
    const QByteArray compact = value->toCompactJson();
    const JsonValue again = fuzz::reparsed(*value);
    fuzz::check(again.toCompactJson() == compact, "compact JSON is not stable when read back");
    (void)value->toText();
    return 0;
}
