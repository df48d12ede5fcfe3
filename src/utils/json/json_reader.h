#pragma once

#include "utils/json/json_value.h"

#include <QByteArrayView>

// Reads JSON text (RFC 8259) into a JsonValue, keeping the order of object keys. Any value may
// stand at the top, also a scalar. Bytes that are not valid UTF-8 inside a string are replaced,
// as in a text body. Of two equal keys in one object the later value wins, in the earlier
// place.
class JsonReader {
public:
    JsonReader() = delete;

    // Throws FormatError, naming the offset and what was expected, when the text is not JSON.
    [[nodiscard]] static JsonValue parse(QByteArrayView json);

    // Objects nested deeper than this are refused rather than risking the stack.
    static constexpr int maxDepth = 512;
};
