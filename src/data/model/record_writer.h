#pragma once

#include "utils/json/json_value.h"
#include "utils/json/linked_map.h"

#include <QList>
#include <QString>

#include <optional>

// Turns record fields into JSON values for toJson: absent values become null, nested records
// their own toJson.
namespace RecordWriter {

template <typename T>
[[nodiscard]] JsonValue value(const std::optional<T>& field) {
    if (!field)
        return nullptr;
    if constexpr (requires { field->toJson(); })
        return JsonValue(field->toJson());
    else
        return JsonValue(*field);
}

template <typename Record>
[[nodiscard]] JsonValue value(const std::optional<QList<Record>>& records) {
    if (!records)
        return nullptr;
    JsonList list;
    list.reserve(records->size());
    for (const Record& record : *records)
        list.append(record.toJson());
    return list;
}

} // namespace RecordWriter
