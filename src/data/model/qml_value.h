#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// How optional record fields look from QML: an absent number or flag is an empty QVariant
// (undefined), an absent text the empty text, a list of records a list of gadget values.
namespace QmlValue {

template <typename T>
[[nodiscard]] QVariant of(const std::optional<T>& value) {
    return value ? QVariant::fromValue(*value) : QVariant();
}

[[nodiscard]] inline QString of(const std::optional<QString>& value) {
    return value.value_or(QString());
}

template <typename Record>
[[nodiscard]] QVariantList of(const std::optional<QList<Record>>& records) {
    QVariantList list;
    if (records) {
        list.reserve(records->size());
        for (const Record& record : *records)
            list.append(QVariant::fromValue(record));
    }
    return list;
}

} // namespace QmlValue
