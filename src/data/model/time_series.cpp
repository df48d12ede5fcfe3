/*
 * Maps the time-series request and answer to and from JSON objects. An answer is read from the
 * outside in: the response reader hands the nested objects to the fromJson of the meta and candle
 * types, and errors gain the record and key at each level on the way out. Meta and response fields
 * may be absent, but a candle needs all of its fields, so one bad candle rejects the whole answer.
 */
#include "data/model/time_series.h"

#include "data/model/qml_value.h"
#include "data/model/record_reader.h"
#include "data/model/record_writer.h"
#include "utils/converter/string_to_double_converter.h"

using namespace Qt::StringLiterals;

// TimeSeriesRequest

LinkedMap TimeSeriesRequest::toJson() const {
    using RecordWriter::value;
    // Absent fields keep their key with a null value; they are not left out.
    LinkedMap json;
    json.insert(u"symbol"_s, value(m_fields.symbol));
    json.insert(u"interval"_s, value(m_fields.interval));
    json.insert(u"range"_s, value(m_fields.range));
    return json;
}

// An absent symbol and an empty one look the same to QML; C++ code that must tell them apart uses
// symbol().
QString TimeSeriesRequest::qmlSymbol() const {
    return QmlValue::of(m_fields.symbol);
}

QString TimeSeriesRequest::qmlInterval() const {
    return QmlValue::of(m_fields.interval);
}

QString TimeSeriesRequest::qmlRange() const {
    return QmlValue::of(m_fields.range);
}

// TimeSeriesMeta

TimeSeriesMeta TimeSeriesMeta::fromJson(const LinkedMap& json) {
    // Since no key is required, an empty object gives a meta with all fields absent, not an error.
    const RecordReader read(json, u"TimeSeriesMeta");
    return TimeSeriesMeta({
        .symbol = read.optionalText(u"symbol"),
        .interval = read.optionalText(u"interval"),
        .currencyBase = read.optionalText(u"currency_base"),
        .currencyQuote = read.optionalText(u"currency_quote"),
        .exchange = read.optionalText(u"exchange"),
        .type = read.optionalText(u"type"),
    });
}

LinkedMap TimeSeriesMeta::toJson() const {
    using RecordWriter::value;
    // The nulls written for absent fields are read back as absent by fromJson.
    LinkedMap json;
    json.insert(u"symbol"_s, value(m_fields.symbol));
    json.insert(u"interval"_s, value(m_fields.interval));
    json.insert(u"currency_base"_s, value(m_fields.currencyBase));
    json.insert(u"currency_quote"_s, value(m_fields.currencyQuote));
    json.insert(u"exchange"_s, value(m_fields.exchange));
    json.insert(u"type"_s, value(m_fields.type));
    return json;
}

// TimeSeriesValues

TimeSeriesValues TimeSeriesValues::fromJson(const LinkedMap& json) {
    // The converted calls pass a null value on to the lambdas, so it is the lambda or the price
    // converter that has to deal with it.
    const RecordReader read(json, u"TimeSeriesValues");
    const auto price = [](const JsonValue& value) {
        return StringToDoubleConverter::fromJson(value);
    };
    return TimeSeriesValues({
        .datetime = read.converted(u"datetime",
                                   [](const JsonValue& value) {
                                       // The error must be a FormatError, as converted catches
                                       // only that type to add the record and key.
                                       if (!value.isString()) {
                                           throw FormatError(u"expected a text, got "_s +
                                                             JsonValue::describeType(value.type()));
                                       }
                                       return PreciseDateTime::parse(value.toString());
                                   }),
        .open = read.converted(u"open", price),
        .high = read.converted(u"high", price),
        .low = read.converted(u"low", price),
        .close = read.converted(u"close", price),
    });
}

// Prices go out through the same converter that reads them, so both directions must change
// together.
LinkedMap TimeSeriesValues::toJson() const {
    LinkedMap json;
    json.insert(u"datetime"_s, m_fields.datetime.toIsoString());
    json.insert(u"open"_s, StringToDoubleConverter::toJson(m_fields.open));
    json.insert(u"high"_s, StringToDoubleConverter::toJson(m_fields.high));
    json.insert(u"low"_s, StringToDoubleConverter::toJson(m_fields.low));
    json.insert(u"close"_s, StringToDoubleConverter::toJson(m_fields.close));
    return json;
}

// TimeSeriesResponse

TimeSeriesResponse TimeSeriesResponse::fromJson(const LinkedMap& json) {
    // A missing or null list stays absent, while an empty one becomes a present list without
    // candles. A bad price in the fourth candle is reported under "values"[3].
    const RecordReader read(json, u"TimeSeriesResponse");
    return TimeSeriesResponse({
        .meta = read.optionalRecord<TimeSeriesMeta>(u"meta"),
        .values = read.optionalList<TimeSeriesValues>(u"values"),
        .status = read.optionalText(u"status"),
    });
}

LinkedMap TimeSeriesResponse::toJson() const {
    using RecordWriter::value;
    LinkedMap json;
    json.insert(u"meta"_s, value(m_fields.meta));
    json.insert(u"values"_s, value(m_fields.values));
    json.insert(u"status"_s, value(m_fields.status));
    return json;
}
