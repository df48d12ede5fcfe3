/*
 * Looks up fields of one JSON object, checks their JSON type and converts them, and turns each
 * failure into a FormatError that names the record and key. The optional readers go through
 * present and the required ones through required; both then check the type with expect or
 * toInteger before they take the value. The record name is held as a view, so its text must
 * outlive the reader.
 */
#include "data/model/record_reader.h"

#include <cmath>

using namespace Qt::StringLiterals;

using Field = FieldIndex::Field;

// Missing and null end up the same here, while required reports them with different messages.
std::optional<Field> RecordReader::present(QStringView key) const {
    std::optional<Field> field = m_fields.find(key);
    if (field && field->isNull())
        return std::nullopt;
    return field;
}

Field RecordReader::required(QStringView key) const {
    const std::optional<Field> field = m_fields.find(key);
    if (!field)
        fail(key, u"required but missing"_s);
    if (field->isNull())
        fail(key, u"required but null"_s);
    return *field;
}

QString RecordReader::prefix(QStringView key) const {
    return u"%1 \"%2\": "_s.arg(m_record, key);
}

QString RecordReader::expected(JsonValue::Type type, JsonValue::Type actual) {
    return u"expected "_s + JsonValue::describeType(type) + u", got "_s +
           JsonValue::describeType(actual);
}

void RecordReader::fail(QStringView key, const QString& what) const {
    throw FormatError(prefix(key) + what);
}

// For an element of a list. All three parts go into one arg call, so a key that itself contains %3
// is not expanded.
void RecordReader::fail(QStringView key, qsizetype index, const QString& what) const {
    throw FormatError(u"%1 \"%2\"[%3]: "_s.arg(m_record, key, QString::number(index)) + what);
}

// Type real stands for any number here, so an integer passes too; the other types must match
// exactly. Without this, a price sent as 5 would be refused where 5.5 is accepted.
void RecordReader::expect(QStringView key, const Field& field, JsonValue::Type type) const {
    const JsonValue::Type actual = field.type();
    const bool matches = type == JsonValue::Type::real
                             ? actual == JsonValue::Type::integer || actual == JsonValue::Type::real
                             : actual == type;
    if (!matches)
        fail(key, expected(type, actual));
}

// A value stored as an integer is returned directly, because a detour through double would lose
// digits above 2^53.
qint64 RecordReader::toInteger(QStringView key, const Field& field) const {
    expect(key, field, JsonValue::Type::real);
    if (field.isInteger())
        return field.toInteger();
    // 2.9 becomes 2 and -2.9 becomes -2. The range test below is written as a negation so that
    // NaN, which fails every comparison, is refused too; casting such a value to qint64 would be
    // undefined.
    const double whole = std::trunc(field.toDouble());
    // 2^63 itself is already out of range.
    if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0))
        fail(key, u"the number %1 is out of the integer range"_s.arg(field.toDouble()));
    return qint64(whole);
}

std::optional<QString> RecordReader::optionalText(QStringView key) const {
    const std::optional<Field> field = present(key);
    if (!field)
        return std::nullopt;
    expect(key, *field, JsonValue::Type::text);
    return field->toString();
}

QString RecordReader::text(QStringView key) const {
    const Field field = required(key);
    expect(key, field, JsonValue::Type::text);
    return field.toString();
}

std::optional<bool> RecordReader::optionalBool(QStringView key) const {
    const std::optional<Field> field = present(key);
    if (!field)
        return std::nullopt;
    expect(key, *field, JsonValue::Type::boolean);
    return field->toBool();
}

bool RecordReader::boolean(QStringView key) const {
    const Field field = required(key);
    expect(key, field, JsonValue::Type::boolean);
    return field.toBool();
}

std::optional<qint64> RecordReader::optionalInteger(QStringView key) const {
    const std::optional<Field> field = present(key);
    if (!field)
        return std::nullopt;
    return toInteger(key, *field);
}

qint64 RecordReader::integer(QStringView key) const {
    return toInteger(key, required(key));
}

std::optional<double> RecordReader::optionalReal(QStringView key) const {
    const std::optional<Field> field = present(key);
    if (!field)
        return std::nullopt;
    expect(key, *field, JsonValue::Type::real);
    return field->toDouble();
}

// Integer and real stay apart in the result, so a large integer is not rounded and can be written
// back in the form it came in.
JsonNumber RecordReader::number(QStringView key) const {
    const Field field = required(key);
    expect(key, field, JsonValue::Type::real);
    return field.isInteger() ? JsonNumber(field.toInteger()) : JsonNumber(field.toDouble());
}
