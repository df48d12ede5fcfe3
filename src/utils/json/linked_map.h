#pragma once

#include "utils/json/json_value.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

// A JSON object that keeps its keys in insertion order (QJsonObject sorts them). Keys compare
// either exactly, as in a decoded answer, or without regard to letter case, as in the maps that
// MapEx::convertToLinkedMap makes: two keys are then equal when their lower-case forms are.
// Inserting an equal key replaces the value and keeps the earlier key's spelling and place; an
// object read from a JSON text with a key twice reads the same way.
//
// An object read from a JSON text looks its keys up in the parsed document and makes no entries
// until they are asked for, or until something is inserted.
class LinkedMap {
public:
    using Entry = std::pair<QString, JsonValue>;

    explicit LinkedMap(Qt::CaseSensitivity keys = Qt::CaseSensitive)
        : m_keys(keys) {}
    // An object inside a parsed document; its keys compare exactly.
    explicit LinkedMap(JsonNode node)
        : m_keys(Qt::CaseSensitive)
        , m_node(std::move(node)) {}

    void insert(const QString& key, JsonValue value);

    // The value under key, or nothing when the key is absent.
    [[nodiscard]] std::optional<JsonValue> find(QStringView key) const;
    // The value under key; null when the key is absent.
    [[nodiscard]] JsonValue value(QStringView key) const;
    [[nodiscard]] bool contains(QStringView key) const { return find(key).has_value(); }

    [[nodiscard]] Qt::CaseSensitivity keyCaseSensitivity() const { return m_keys; }
    [[nodiscard]] qsizetype size() const { return entries().size(); }
    [[nodiscard]] bool isEmpty() const;
    [[nodiscard]] QStringList keys() const;
    // The keys and values in order.
    [[nodiscard]] QList<Entry> entries() const;

    [[nodiscard]] QByteArray toCompactJson() const { return JsonValue(*this).toCompactJson(); }

    friend bool operator==(const LinkedMap& a, const LinkedMap& b);

private:
    friend class FieldIndex;

    // Small maps are searched in place; from this size on an index by normalised key is kept.
    static constexpr qsizetype indexFrom = 12;

    [[nodiscard]] QString normalised(QStringView key) const;
    [[nodiscard]] qsizetype indexOf(QStringView key) const;
    // Turns an object of a parsed document into entries of its own, before a change.
    void detachFromDocument();

    Qt::CaseSensitivity m_keys;
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_index;
    std::optional<JsonNode> m_node;
};
