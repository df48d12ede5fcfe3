// The case-insensitive conversion of an object answer: it never adds keys and finds every source
// key under every spelling whose lower-case form is the same.
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<JsonValue> value = fuzz::parseJson(fuzz::bytes(data, size));
    if (!value || !value->isObject())
        return 0;
    const LinkedMap source = value->toObject();
    try {
        const LinkedMap converted = MapEx::convertToLinkedMap(source);
        fuzz::check(converted.size() <= source.size(), "the conversion added keys");
        for (const auto& [key, ignored] : source.entries()) {
            fuzz::check(converted.contains(key) && converted.contains(key.toLower()),
                        "a key is lost in the conversion");
            // Keys are equal when their lower-case forms are; upper-casing does not always
            // keep that (Qt upper-cases a lone surrogate to U+FFFD, for one).
            const QString upper = key.toUpper();
            if (upper.toLower() == key.toLower())
                fuzz::check(converted.contains(upper), "a key is lost in the conversion");
        }
        fuzz::check(MapEx::convertToLinkedMap(converted) == converted,
                    "converting twice changes the map");
    } catch (const FormatError&) {
    }
    return 0;
}
