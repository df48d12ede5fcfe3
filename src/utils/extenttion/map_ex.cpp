/*
 * Rebuilds a JSON object as a copy with case-insensitive keys. convertToLinkedMap hands each value
 * to convertValue, which calls back into it for nested objects, so the recursion follows the
 * nesting of the source.
 */
#include "utils/extenttion/map_ex.h"

#include "utils/json/format_error.h"

using namespace Qt::StringLiterals;

namespace {

JsonValue convertValue(const QString& key, const JsonValue& value) {
    if (value.isObject())
        return MapEx::convertToLinkedMap(value.toObject());
    if (!value.isList())
        return value;
    const JsonList source = value.toList();
    // The first element alone decides: [1, {"A": 2}] is returned with its object unconverted,
    // while [{"A": 2}, 1] throws at index 1.
    if (!source.isEmpty() && source.first().isObject()) {
        JsonList converted;
        converted.reserve(source.size());
        for (qsizetype i = 0; i < source.size(); ++i) {
            if (!source[i].isObject()) {
                throw FormatError(u"\"%1\"[%2] is %3 in a list of objects"_s.arg(key).arg(i).arg(
                    JsonValue::describeType(source[i].type())));
            }
            converted.append(MapEx::convertToLinkedMap(source[i].toObject()));
        }
        return converted;
    }
    return value;
}

} // namespace

LinkedMap MapEx::convertToLinkedMap(const LinkedMap& source) {
    LinkedMap result(Qt::CaseInsensitive);
    for (const auto& [key, value] : source.entries())
        result.insert(key, convertValue(key, value));
    return result;
}
