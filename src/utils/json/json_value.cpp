/*
 * Keeps a JSON value either as data of its own or as a JsonNode pointing into a parsed document,
 * and writes both kinds as compact JSON. Booleans and numbers are copied out of the document at
 * construction, while texts, lists and objects stay nodes that the accessors read on each call.
 * Lists and objects made in code sit behind shared pointers to const, so copies of a value share
 * them. An accessor expects its type to be checked first, which write and operator== do by
 * switching on type().
 */
#include "utils/json/json_value.h"

#include "utils/json/linked_map.h"
#include "utils/json/parsed_json.h"

#include <QLocale>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

void writeString(QByteArray& out, const QString& text) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    // Start of the characters not yet written. For a"b, the quote at index 1 flushes a and moves
    // this to 2, and the last flush writes b.
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype until) {
        // Plain characters go through the UTF-8 encoder in runs, so surrogate pairs stay whole.
        if (until > runStart)
            out += QStringView(text).sliced(runStart, until - runStart).toUtf8();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // Characters beyond ASCII count as plain too and are written as UTF-8, not as escapes.
        if (u >= 0x20 && u != u'"' && u != u'\\')
            continue;
        flushRun(i);
        runStart = i + 1;
        switch (u) {
        case u'"':
            out += "\\\"";
            break;
        case u'\\':
            out += "\\\\";
            break;
        case u'\b':
            out += "\\b";
            break;
        case u'\f':
            out += "\\f";
            break;
        case u'\n':
            out += "\\n";
            break;
        case u'\r':
            out += "\\r";
            break;
        case u'\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 0xf];
        }
    }
    flushRun(text.size());
    out += '"';
}

void writeReal(QByteArray& out, double value) {
    // JSON has no infinity or NaN, so such a real reads back as null and not as a number.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Gives the fewest digits that read back as the same double. 3 comes out as "3" and gets its
    // ".0" below; 1e+22 is left alone, as its exponent already marks it as a real.
    const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    out += text;
    // A whole real stays recognisably real, as it was sent.
    if (!text.contains('.') && !text.contains('e'))
        out += ".0";
}

// Appends to one buffer and calls itself for nested values, so the stack grows with the depth of
// the value.
void write(QByteArray& out, const JsonValue& value) {
    switch (value.type()) {
    case JsonValue::Type::null:
        out += "null";
        return;
    case JsonValue::Type::boolean:
        out += value.toBool() ? "true" : "false";
        return;
    case JsonValue::Type::integer:
        out += QByteArray::number(value.toInteger());
        return;
    case JsonValue::Type::real:
        writeReal(out, value.toDouble());
        return;
    case JsonValue::Type::text:
        writeString(out, value.toString());
        return;
    case JsonValue::Type::list: {
        out += '[';
        bool first = true;
        for (const JsonValue& element : value.toList()) {
            if (!first)
                out += ',';
            first = false;
            write(out, element);
        }
        out += ']';
        return;
    }
    case JsonValue::Type::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, element] : value.toObject().entries()) {
            if (!first)
                out += ',';
            first = false;
            writeString(out, key);
            out += ':';
            write(out, element);
        }
        out += '}';
        return;
    }
    }
}

} // namespace

JsonValue::JsonValue(bool value)
    : m_data(value) {}

// Without this overload an int would be ambiguous between bool, qint64 and double.
JsonValue::JsonValue(int value)
    : m_data(qint64(value)) {}

JsonValue::JsonValue(qint64 value)
    : m_data(value) {}

JsonValue::JsonValue(double value)
    : m_data(value) {}

JsonValue::JsonValue(QString value)
    : m_data(std::move(value)) {}

JsonValue::JsonValue(JsonList value)
    : m_data(std::make_shared<const JsonList>(std::move(value))) {}

JsonValue::JsonValue(LinkedMap value)
    : m_data(std::make_shared<const LinkedMap>(std::move(value))) {}

JsonValue::JsonValue(JsonNode node) {
    using simdjson::dom::element_type;
    const simdjson::dom::element element = ParsedNode::element(node);
    switch (element.type()) {
    // m_data stays default-constructed, which is how a null is held.
    case element_type::NULL_VALUE:
        break;
    case element_type::BOOL:
        // value_unsafe skips simdjson's error check; the switch has already settled that the
        // element has this type.
        m_data = element.get_bool().value_unsafe();
        break;
    case element_type::INT64:
        m_data = element.get_int64().value_unsafe();
        break;
    case element_type::UINT64:
        // Beyond a signed 64-bit integer: kept as a real, as other readers do.
        m_data = double(element.get_uint64().value_unsafe());
        break;
    case element_type::DOUBLE:
        m_data = element.get_double().value_unsafe();
        break;
    case element_type::STRING:
    case element_type::ARRAY:
    case element_type::OBJECT:
        m_data = std::move(node);
        break;
    }
}

JsonValue::Type JsonValue::type() const {
    if (const auto* node = std::get_if<JsonNode>(&m_data))
        return ParsedNode::type(ParsedNode::element(*node));
    // The variant's index serves as the Type, so the alternatives of m_data and the enumerators
    // must keep the same order; moving one alone would mislabel values.
    return static_cast<Type>(m_data.index());
}

bool JsonValue::toBool() const {
    Q_ASSERT(isBool());
    // Q_ASSERT is gone in release builds, where std::get throws std::bad_variant_access for
    // another type.
    return std::get<bool>(m_data);
}

qint64 JsonValue::toInteger() const {
    Q_ASSERT(isInteger());
    return std::get<qint64>(m_data);
}

// Takes integers as well; beyond 2^53 they may be rounded to the nearest double.
double JsonValue::toDouble() const {
    Q_ASSERT(isNumber());
    return isInteger() ? double(std::get<qint64>(m_data)) : std::get<double>(m_data);
}

QString JsonValue::toString() const {
    Q_ASSERT(isString());
    if (const auto* node = std::get_if<JsonNode>(&m_data))
        return ParsedNode::text(ParsedNode::element(*node));
    return std::get<QString>(m_data);
}

JsonList JsonValue::toList() const {
    Q_ASSERT(isList());
    // A list in the document is built anew on each call, so code that indexes it should keep the
    // result, as convertValue does.
    if (const auto* node = std::get_if<JsonNode>(&m_data)) {
        const simdjson::dom::array array = ParsedNode::element(*node).get_array().value_unsafe();
        JsonList list;
        // Only a hint: simdjson caps the size it reports at 0xFFFFFF, and append grows the list
        // past that.
        list.reserve(qsizetype(array.size()));
        // Each element is given the document along with its position, so it can be read without
        // this value.
        for (const simdjson::dom::element element : array)
            list.append(JsonValue(ParsedNode::make(node->document, element)));
        return list;
    }
    return *std::get<std::shared_ptr<const JsonList>>(m_data);
}

LinkedMap JsonValue::toObject() const {
    Q_ASSERT(isObject());
    if (const auto* node = std::get_if<JsonNode>(&m_data))
        return LinkedMap(*node);
    return *std::get<std::shared_ptr<const LinkedMap>>(m_data);
}

QByteArray JsonValue::toCompactJson() const {
    QByteArray out;
    write(out, *this);
    return out;
}

// A text comes back bare, without quotes or escapes, while a list holding the text a gives ["a"].
QString JsonValue::toText() const {
    return isString() ? toString() : QString::fromUtf8(toCompactJson());
}

// The wording is made to follow "is" in a message, as convertValue uses it. Integer and real read
// the same, since JSON has one kind of number.
QString JsonValue::describeType(Type type) {
    switch (type) {
    case Type::null:
        return u"null"_s;
    case Type::boolean:
        return u"a boolean"_s;
    case Type::integer:
    case Type::real:
        return u"a number"_s;
    case Type::text:
        return u"a text"_s;
    case Type::list:
        return u"a list"_s;
    case Type::object:
        return u"an object"_s;
    }
    return {};
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    if (a.type() != b.type())
        return false;
    switch (a.type()) {
    case JsonValue::Type::null:
        return true;
    case JsonValue::Type::boolean:
        return a.toBool() == b.toBool();
    case JsonValue::Type::integer:
        return a.toInteger() == b.toInteger();
    // Compared as doubles, so a NaN is unequal even to itself, while 0.0 equals -0.0.
    case JsonValue::Type::real:
        return a.toDouble() == b.toDouble();
    // Going through the accessors lets a text from a document equal one made in code; the same
    // holds for lists and objects.
    case JsonValue::Type::text:
        return a.toString() == b.toString();
    case JsonValue::Type::list:
        return a.toList() == b.toList();
    case JsonValue::Type::object:
        return a.toObject() == b.toObject();
    }
    return false;
}
