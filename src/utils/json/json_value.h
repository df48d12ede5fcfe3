#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <variant>

class JsonValue;
class LinkedMap;

using JsonList = QList<JsonValue>;

// One immutable JSON value as an answer carried it. Unlike QJsonValue it keeps the order of
// object keys (objects are LinkedMaps) and tells integers from reals, so a number is kept as
// sent. Lists and objects are shared between copies, so copying a value is cheap.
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

    [[nodiscard]] Type type() const { return static_cast<Type>(m_data.index()); }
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
    [[nodiscard]] const QString& toString() const;
    [[nodiscard]] const JsonList& toList() const;
    [[nodiscard]] const LinkedMap& toObject() const;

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
                 std::shared_ptr<const LinkedMap>>
        m_data;
};
