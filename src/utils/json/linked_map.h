#pragma once

#include "utils/json/json_value.h"

#include <QHash>
#include <QList>
#include <QString>

#include <utility>

// A JSON object that keeps its keys in insertion order (QJsonObject sorts them). Keys compare
// either exactly, as in a decoded answer, or without regard to letter case, as in the maps that
// MapEx::convertToLinkedMap makes: two keys are then equal when their lower-case forms are.
// Inserting an equal key replaces the value and keeps the earlier key's spelling and place.
class LinkedMap {
public:
    using Entry = std::pair<QString, JsonValue>;
    using const_iterator = QList<Entry>::const_iterator;

    explicit LinkedMap(Qt::CaseSensitivity keys = Qt::CaseSensitive)
        : m_keys(keys) {}

    void insert(const QString& key, JsonValue value);

    // The value under key, or nullptr when the key is absent.
    [[nodiscard]] const JsonValue* find(QStringView key) const;
    // The value under key; null when the key is absent.
    [[nodiscard]] JsonValue value(QStringView key) const;
    [[nodiscard]] bool contains(QStringView key) const { return find(key) != nullptr; }

    [[nodiscard]] Qt::CaseSensitivity keyCaseSensitivity() const { return m_keys; }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }
    [[nodiscard]] QStringList keys() const;
    [[nodiscard]] const_iterator begin() const { return m_entries.cbegin(); }
    [[nodiscard]] const_iterator end() const { return m_entries.cend(); }

    [[nodiscard]] QByteArray toCompactJson() const { return JsonValue(*this).toCompactJson(); }

    friend bool operator==(const LinkedMap& a, const LinkedMap& b);

private:
    // Small maps are searched in place; from this size on an index by normalised key is kept.
    static constexpr qsizetype indexFrom = 12;

    [[nodiscard]] QString normalised(QStringView key) const;
    [[nodiscard]] qsizetype indexOf(QStringView key) const;

    Qt::CaseSensitivity m_keys;
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
};
