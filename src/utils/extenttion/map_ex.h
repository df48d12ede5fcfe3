#pragma once

#include "utils/json/linked_map.h"

// Helpers on JSON objects.
class MapEx {
public:
    MapEx() = delete;

    // A copy of source whose keys compare without regard to letter case, in the same order,
    // converted all the way down: nested objects, and lists whose first element is an object
    // (every element of such a list must then be an object, else this throws FormatError).
    // Of keys that differ only in case, the later value is kept under the earlier spelling.
    [[nodiscard]] static LinkedMap convertToLinkedMap(const LinkedMap& source);
};
