/*
 * Writes doubles and JSON values as text, with all digits coming from plainNumberBytes(), so a
 * finite number looks the same in a table and in JSON. indentedJson() starts an empty buffer and
 * hands it to writeValue(), which calls itself for the contents of arrays and objects. Everything
 * is appended to that one buffer, so the order of the calls is the order of the output.
 */
#include "print/plain_json.h"

#include <QJsonArray>
#include <QJsonObject>

#include <array>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QByteArray plainNumberBytes(double value) {
    // to_chars() adds no terminating zero, so the length comes from result.ptr: 0.5 gives three
    // bytes.
    std::array<char, 400> buffer{}; // the longest double in fixed notation takes 327
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed);
    Q_ASSERT(result.ec == std::errc());
    return QByteArray(buffer.data(), result.ptr - buffer.data());
}

void writeString(const QString& text, QByteArray& out) {
    out += '"';
    // Going byte by byte is sound because every byte of a multi-byte UTF-8 character is 0x80 or
    // above and cannot match an escape.
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += "\\u00" +
                       QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    out += '"';
}

// The caller has already indented the line the value starts on, so a container uses indent only
// for its closing bracket. At level 1 the elements get eight spaces and the bracket four; an empty
// container still takes two lines.
void writeValue(const QJsonValue& value, int level, QByteArray& out) {
    const QByteArray indent(4 * level, ' ');
    const QByteArray inner(4 * (level + 1), ' ');
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        out += "null";
        break;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double: {
        const double number = value.toDouble();
        out += std::isfinite(number) ? plainNumberBytes(number) : QByteArray("null");
        break;
    }
    case QJsonValue::String:
        writeString(value.toString(), out);
        break;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        out += "[\n";
        for (qsizetype i = 0; i < array.size(); ++i) {
            out += inner;
            writeValue(array.at(i), level + 1, out);
            out += i + 1 < array.size() ? ",\n" : "\n";
        }
        out += indent + ']';
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        out += "{\n";
        for (auto it = object.begin(); it != object.end(); ++it) {
            out += inner;
            writeString(it.key(), out);
            out += ": ";
            writeValue(it.value(), level + 1, out);
            out += std::next(it) != object.end() ? ",\n" : "\n";
        }
        out += indent + '}';
        break;
    }
    }
}

} // namespace

QString plainNumber(double value) {
    return QString::fromLatin1(plainNumberBytes(value));
}

QByteArray indentedJson(const QJsonValue& document) {
    QByteArray out;
    writeValue(document, 0, out);
    // Added here because writeValue() also runs for nested values.
    return out + '\n';
}
