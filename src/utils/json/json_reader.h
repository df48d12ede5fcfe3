#pragma once

#include "utils/json/json_value.h"

#include <QByteArrayView>

// Reads JSON text (RFC 8259) into a JsonValue, keeping the order of object keys. Any value may
// stand at the top, also a scalar. Bytes that are not valid UTF-8 inside a string are replaced,
// as in a text body. Of two equal keys in one object the later value wins, in the earlier
// place. The lists, objects and texts of the value are read from the parsed document only when
// asked for.
class JsonReader {
public:
    JsonReader() = delete;

    // Throws FormatError, saying what is wrong, when the text is not JSON. Numbers beyond the
    // range of a double, and \u escapes of half a surrogate pair, are refused as malformed.
    [[nodiscard]] static JsonValue parse(QByteArrayView json);

    // Objects nested deeper than this are refused rather than risking the stack.
    static constexpr int maxDepth = 512;
};
