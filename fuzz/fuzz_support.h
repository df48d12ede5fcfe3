#pragma once

#include "utils/extenttion/map_ex.h"
#include "utils/json/format_error.h"
#include "utils/json/json_reader.h"
#include "utils/json/json_value.h"
#include "utils/json/linked_map.h"

#include <QByteArrayView>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

// Shared by the fuzz targets: what counts as a finding beyond a sanitizer report is a broken
// promise of the code under test, reported here and turned into a crash libFuzzer keeps.
namespace fuzz {

[[noreturn]] inline void fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void check(bool condition, const char* what) {
    if (!condition)
        fail(what);
}

inline QByteArrayView bytes(const uint8_t* data, size_t size) {
    return QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The input read as JSON, or nothing when it is not JSON (the reader's refusal is expected).
inline std::optional<JsonValue> parseJson(QByteArrayView json) {
    try {
        return JsonReader::parse(json);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// An object answer as the records get it from the HTTP client: with case-insensitive keys.
inline std::optional<LinkedMap> answerObject(QByteArrayView json) {
    const std::optional<JsonValue> value = parseJson(json);
    if (!value || !value->isObject())
        return std::nullopt;
    try {
        return MapEx::convertToLinkedMap(value->toObject());
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

// Writes value as JSON and reads it back: what the program writes must stay readable.
inline JsonValue reparsed(const JsonValue& value) {
    try {
        return JsonReader::parse(value.toCompactJson());
    } catch (const FormatError&) {
        fail("compact JSON written by JsonValue does not read back");
    }
}

} // namespace fuzz
