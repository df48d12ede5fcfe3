#pragma once

#include "utils/json/linked_map.h"

#include <QVarLengthArray>

#include <optional>

// The keys of one object gathered in one pass, for reading many of its fields: a look-up then
// compares a signature of each key instead of walking the object again, and a field is read in
// place, without a JsonValue of its own. It answers as LinkedMap::find does, the later value of a
// key given twice included. The object must outlive the index and the fields read from it.
class FieldIndex {
public:
    // One field's value. Only toValue() takes a share of the parsed document.
    class Field {
    public:
        [[nodiscard]] JsonValue::Type type() const { return m_type; }
        [[nodiscard]] bool isNull() const { return type() == JsonValue::Type::null; }
        [[nodiscard]] bool isInteger() const { return type() == JsonValue::Type::integer; }
        // Each accessor expects its type, as JsonValue's do.
        [[nodiscard]] bool toBool() const;
        [[nodiscard]] qint64 toInteger() const;
        [[nodiscard]] double toDouble() const;
        [[nodiscard]] QString toString() const;
        [[nodiscard]] JsonValue toValue() const;

    private:
        friend class FieldIndex;

        // A value of a map made in code, or else one of the document.
        const JsonValue* m_own = nullptr;
        const JsonNode* m_object = nullptr;
        decltype(JsonNode::element) m_element{};
        JsonValue::Type m_type = JsonValue::Type::null;
    };

    explicit FieldIndex(const LinkedMap& object);

    [[nodiscard]] std::optional<Field> find(QStringView key) const;

private:
    struct Entry {
        quint32 signature;
        quint32 size;
        const char* key;
        decltype(JsonNode::element) element;
    };

    [[nodiscard]] Field documentField(const Entry& entry) const;

    const LinkedMap& m_object;
    // Empty for a map made in code, which has an index of its own.
    QVarLengthArray<Entry, 16> m_entries;
};
