#include "data/model/record_reader.h"

#include <cmath>

using namespace Qt::StringLiterals;

std::optional<JsonValue> RecordReader::present(QStringView key) const {
    std::optional<JsonValue> value = m_object.find(key);
    if (value && value->isNull())
        return std::nullopt;
    return value;
}

JsonValue RecordReader::requiredValue(QStringView key) const {
    std::optional<JsonValue> value = m_object.find(key);
    if (!value)
        fail(key, u"required but missing"_s);
    if (value->isNull())
        fail(key, u"required but null"_s);
    return *value;
}

QString RecordReader::prefix(QStringView key) const {
    return u"%1 \"%2\": "_s.arg(m_record, key);
}

QString RecordReader::expected(JsonValue::Type type, const JsonValue& actual) {
    return u"expected "_s + JsonValue::describeType(type) + u", got "_s +
           JsonValue::describeType(actual.type());
}

void RecordReader::fail(QStringView key, const QString& what) const {
    throw FormatError(prefix(key) + what);
}

void RecordReader::fail(QStringView key, qsizetype index, const QString& what) const {
    throw FormatError(u"%1 \"%2\"[%3]: "_s.arg(m_record, key, QString::number(index)) + what);
}

void RecordReader::expect(QStringView key, const JsonValue& value, JsonValue::Type type) const {
    const bool matches = type == JsonValue::Type::real ? value.isNumber() : value.type() == type;
    if (!matches)
        fail(key, expected(type, value));
}

qint64 RecordReader::toInteger(QStringView key, const JsonValue& value) const {
    expect(key, value, JsonValue::Type::real);
    if (value.isInteger())
        return value.toInteger();
    const double whole = std::trunc(value.toDouble());
    // 2^63 itself is already out of range.
    if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0))
        fail(key, u"the number %1 is out of the integer range"_s.arg(value.toDouble()));
    return qint64(whole);
}

std::optional<QString> RecordReader::optionalText(QStringView key) const {
    const std::optional<JsonValue> value = present(key);
    if (!value)
        return std::nullopt;
    expect(key, *value, JsonValue::Type::text);
    return value->toString();
}

QString RecordReader::text(QStringView key) const {
    const JsonValue value = requiredValue(key);
    expect(key, value, JsonValue::Type::text);
    return value.toString();
}

std::optional<bool> RecordReader::optionalBool(QStringView key) const {
    const std::optional<JsonValue> value = present(key);
    if (!value)
        return std::nullopt;
    expect(key, *value, JsonValue::Type::boolean);
    return value->toBool();
}

bool RecordReader::boolean(QStringView key) const {
    const JsonValue value = requiredValue(key);
    expect(key, value, JsonValue::Type::boolean);
    return value.toBool();
}

std::optional<qint64> RecordReader::optionalInteger(QStringView key) const {
    const std::optional<JsonValue> value = present(key);
    if (!value)
        return std::nullopt;
    return toInteger(key, *value);
}

qint64 RecordReader::integer(QStringView key) const {
    return toInteger(key, requiredValue(key));
}

std::optional<double> RecordReader::optionalReal(QStringView key) const {
    const std::optional<JsonValue> value = present(key);
    if (!value)
        return std::nullopt;
    expect(key, *value, JsonValue::Type::real);
    return value->toDouble();
}

JsonNumber RecordReader::number(QStringView key) const {
    const JsonValue value = requiredValue(key);
    expect(key, value, JsonValue::Type::real);
    return value.isInteger() ? JsonNumber(value.toInteger()) : JsonNumber(value.toDouble());
}
