#pragma once

#include "utils/json/field_index.h"
#include "utils/json/format_error.h"
#include "utils/json/json_number.h"
#include "utils/json/linked_map.h"

#include <QList>
#include <QString>

#include <optional>

// Reads the fields of one wire record from a JSON object. Optional fields are absent when the
// key is missing or null; required ones must be there. A value of the wrong JSON type, optional
// or not, throws FormatError naming the record and the key, e.g.
// CurrenciesBoardResponse "cashs"[1]: Cashs "price": expected a number, got a text
class RecordReader {
public:
    RecordReader(const LinkedMap& object, QStringView record)
        : m_fields(object)
        , m_record(record) {}

    [[nodiscard]] std::optional<QString> optionalText(QStringView key) const;
    [[nodiscard]] QString text(QStringView key) const;
    [[nodiscard]] std::optional<bool> optionalBool(QStringView key) const;
    [[nodiscard]] bool boolean(QStringView key) const;
    // Integers drop any fraction, towards zero.
    [[nodiscard]] std::optional<qint64> optionalInteger(QStringView key) const;
    [[nodiscard]] qint64 integer(QStringView key) const;
    [[nodiscard]] std::optional<double> optionalReal(QStringView key) const;
    // A number kept as sent.
    [[nodiscard]] JsonNumber number(QStringView key) const;

    // A required key whose value, null included, is handed to read(value), which throws
    // FormatError for what it cannot take; the message then gains the record and the key.
    template <typename Read>
    [[nodiscard]] auto converted(QStringView key, Read read) const {
        const std::optional<FieldIndex::Field> field = m_fields.find(key);
        if (!field)
            fail(key, QStringLiteral("required but missing"));
        try {
            return read(field->toValue());
        } catch (const FormatError& error) {
            throw FormatError(prefix(key) + error.message());
        }
    }

    // A nested record under key.
    template <typename Record>
    [[nodiscard]] std::optional<Record> optionalRecord(QStringView key) const {
        const std::optional<FieldIndex::Field> field = present(key);
        if (!field)
            return std::nullopt;
        expect(key, *field, JsonValue::Type::object);
        try {
            return Record::fromJson(field->toValue().toObject());
        } catch (const FormatError& error) {
            throw FormatError(prefix(key) + error.message());
        }
    }

    // A list of nested records under key, read in order; every element must be an object.
    template <typename Record>
    [[nodiscard]] std::optional<QList<Record>> optionalList(QStringView key) const {
        const std::optional<FieldIndex::Field> field = present(key);
        if (!field)
            return std::nullopt;
        expect(key, *field, JsonValue::Type::list);
        const JsonList elements = field->toValue().toList();
        QList<Record> records;
        records.reserve(elements.size());
        for (qsizetype i = 0; i < elements.size(); ++i) {
            const JsonValue& element = elements[i];
            if (!element.isObject())
                fail(key, i, expected(JsonValue::Type::object, element.type()));
            try {
                records.append(Record::fromJson(element.toObject()));
            } catch (const FormatError& error) {
                fail(key, i, error.message());
            }
        }
        return records;
    }

private:
    // The value under key when it is neither missing nor null.
    [[nodiscard]] std::optional<FieldIndex::Field> present(QStringView key) const;
    [[nodiscard]] FieldIndex::Field required(QStringView key) const;
    void expect(QStringView key, const FieldIndex::Field& field, JsonValue::Type type) const;
    [[nodiscard]] QString prefix(QStringView key) const;
    [[nodiscard]] static QString expected(JsonValue::Type type, JsonValue::Type actual);
    [[noreturn]] void fail(QStringView key, const QString& what) const;
    [[noreturn]] void fail(QStringView key, qsizetype index, const QString& what) const;
    [[nodiscard]] qint64 toInteger(QStringView key, const FieldIndex::Field& field) const;

    FieldIndex m_fields;
    QStringView m_record;
};
