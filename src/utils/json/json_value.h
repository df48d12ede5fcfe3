#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstddef>
#include <memory>
#include <variant>

class JsonValue;
class LinkedMap;
struct ParsedJson;

using JsonList = QList<JsonValue>;

// A value inside a parsed JSON text: the text's document, kept alive by every value read from it,
// and the place of the value in it. Nothing is copied out of the document until it is asked for.
struct JsonNode {
    std::shared_ptr<const ParsedJson> document;
    // The parser's handle on the value, kept opaque so that its header stays in the reader.
    alignas(void*) std::array<std::byte, 2 * sizeof(void*)> element{};
};

// One immutable JSON value, either read from a JSON text or made in code. Unlike QJsonValue it
// keeps the order of object keys (objects are LinkedMaps) and tells integers from reals, so a
// number is kept as sent. A value read from a text refers to its place in the parsed document,
// so the records read from an answer take their fields straight from the parser's document;
// lists and objects made in code are shared between copies. Copying a value is cheap either way.
class JsonValue {
public:
    enum class Type { null, boolean, integer, real, text, list, object };

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(qint64 value);
    JsonValue(double value);
    JsonValue(QString value);
    JsonValue(JsonList value);
    JsonValue(LinkedMap value);
    // Without this a string literal would silently become a boolean.
    JsonValue(const char*) = delete;
    // A value inside a parsed document; scalars are taken out at once.
    explicit JsonValue(JsonNode node);

    [[nodiscard]] Type type() const;
    [[nodiscard]] bool isNull() const { return type() == Type::null; }
    [[nodiscard]] bool isBool() const { return type() == Type::boolean; }
    [[nodiscard]] bool isInteger() const { return type() == Type::integer; }
    [[nodiscard]] bool isNumber() const { return type() == Type::integer || type() == Type::real; }
    [[nodiscard]] bool isString() const { return type() == Type::text; }
    [[nodiscard]] bool isList() const { return type() == Type::list; }
    [[nodiscard]] bool isObject() const { return type() == Type::object; }

    // Each accessor expects its type (checked by an assertion); toDouble() takes either number.
    [[nodiscard]] bool toBool() const;
    [[nodiscard]] qint64 toInteger() const;
    [[nodiscard]] double toDouble() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] JsonList toList() const;
    [[nodiscard]] LinkedMap toObject() const;

    // The value as compact JSON text (no white space), object keys in their order. Reals that
    // are not finite have no JSON form and are written as null.
    [[nodiscard]] QByteArray toCompactJson() const;
    // A text as itself, anything else as its compact JSON.
    [[nodiscard]] QString toText() const;
    // "a text", "a number", ...: for messages about a value of the wrong type.
    [[nodiscard]] static QString describeType(Type type);

    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    std::variant<std::monostate, bool, qint64, double, QString, std::shared_ptr<const JsonList>,
                 std::shared_ptr<const LinkedMap>, JsonNode>
        m_data;
};
