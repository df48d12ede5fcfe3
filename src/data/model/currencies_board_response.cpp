/*
 * Maps the board's rows, and the cash and remittance quotes inside them, between JSON,
 * immutable-style records and values for QML. Reading goes through RecordReader and writing
 * through RecordWriter with the same keys, which lets the last known board be saved with toJson()
 * and read back with listFromJson(). Cashs and Remittances share PriceQuote's fields and differ in
 * the record name they read under. Changes are made on a copy of the fields, so the source record
 * keeps its values. The qml getters pass each field through QmlValue::of().
 */
#include "data/model/currencies_board_response.h"

#include "data/model/qml_value.h"
#include "data/model/record_reader.h"
#include "data/model/record_writer.h"
#include "utils/json/format_error.h"

using namespace Qt::StringLiterals;

// PriceQuote

PriceQuote::Fields PriceQuote::readFields(const LinkedMap& json, QStringView record) {
    // The record name comes from the caller, because one function reads both the Cashs and the
    // Remittances objects.
    const RecordReader read(json, record);
    return {
        .title = read.optionalText(u"title"),
        .symbol = read.optionalText(u"symbol"),
        .price = read.optionalReal(u"price"),
        .buyPrice = read.optionalReal(u"buyPrice"),
        .sellPrice = read.optionalReal(u"sellPrice"),
        .exFee = read.optionalReal(u"exFee"),
    };
}

// An unset change means "keep", so a price can be replaced here but not cleared. With a price of
// 100 and a buy price of 98, a change of only the price to 105 gives 105 and 98. Title, symbol and
// exFee are carried over as they are.
PriceQuote::Fields PriceQuote::changed(const Changes& changes) const {
    Fields fields = m_fields;
    if (changes.price)
        fields.price = changes.price;
    if (changes.buyPrice)
        fields.buyPrice = changes.buyPrice;
    if (changes.sellPrice)
        fields.sellPrice = changes.sellPrice;
    return fields;
}

// The keys must stay the same as those in readFields(), or a saved quote loses the field when it
// is read back. Each field is written, with RecordWriter::value() deciding how an unset one looks.
LinkedMap PriceQuote::toJson() const {
    using RecordWriter::value;
    LinkedMap json;
    json.insert(u"title"_s, value(m_fields.title));
    json.insert(u"symbol"_s, value(m_fields.symbol));
    json.insert(u"price"_s, value(m_fields.price));
    json.insert(u"buyPrice"_s, value(m_fields.buyPrice));
    json.insert(u"sellPrice"_s, value(m_fields.sellPrice));
    json.insert(u"exFee"_s, value(m_fields.exFee));
    return json;
}

QString PriceQuote::qmlTitle() const {
    return QmlValue::of(m_fields.title);
}

QString PriceQuote::qmlSymbol() const {
    return QmlValue::of(m_fields.symbol);
}

// The number goes out as a QVariant and not as a double, which leaves room for a missing price
// beside a price of 0.
QVariant PriceQuote::qmlPrice() const {
    return QmlValue::of(m_fields.price);
}

QVariant PriceQuote::qmlBuyPrice() const {
    return QmlValue::of(m_fields.buyPrice);
}

QVariant PriceQuote::qmlSellPrice() const {
    return QmlValue::of(m_fields.sellPrice);
}

QVariant PriceQuote::qmlExFee() const {
    return QmlValue::of(m_fields.exFee);
}

Cashs Cashs::fromJson(const LinkedMap& json) {
    return Cashs(readFields(json, u"Cashs"));
}

Remittances Remittances::fromJson(const LinkedMap& json) {
    return Remittances(readFields(json, u"Remittances"));
}

// CurrenciesBoardResponse

CurrenciesBoardResponse CurrenciesBoardResponse::fromJson(const LinkedMap& json) {
    // Each field is read as optional, so a row without a symbol or a price still becomes a record;
    // code that needs them has to check, as HistoryAnswer::fromBoard() does.
    const RecordReader read(json, u"CurrenciesBoardResponse");
    return CurrenciesBoardResponse({
        .title = read.optionalText(u"title"),
        .symbol = read.optionalText(u"symbol"),
        .image = read.optionalText(u"image"),
        .order = read.optionalInteger(u"order"),
        .price = read.optionalReal(u"price"),
        .buyPrice = read.optionalReal(u"buyPrice"),
        .sellPrice = read.optionalReal(u"sellPrice"),
        .isRegister = read.optionalBool(u"isRegister"),
        .cashGroupId = read.optionalText(u"cashGroupId"),
        .cashs = read.optionalList<Cashs>(u"cashs"),
        .remittances = read.optionalList<Remittances>(u"remittances"),
    });
}

// One bad row fails the whole list: the exception leaves the function and the rows read so far are
// dropped. An empty list gives an empty result. The order of the rows is kept.
QList<CurrenciesBoardResponse> CurrenciesBoardResponse::listFromJson(const JsonList& rows) {
    QList<CurrenciesBoardResponse> records;
    records.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (!rows[i].isObject()) {
            // The row number counts from 0, so "board row 2" is the third row.
            throw FormatError(u"board row %1 is %2, not an object"_s.arg(i).arg(
                JsonValue::describeType(rows[i].type())));
        }
        try {
            records.append(fromJson(rows[i].toObject()));
        } catch (const FormatError& error) {
            // Adds the row's number to the reader's own message, since the same member occurs in
            // many rows and its name alone would not tell which one is wrong.
            throw FormatError(u"board row %1: "_s.arg(i) + error.message());
        }
    }
    return records;
}

// A field added to fromJson() has to be added here too, or it disappears when the last known board
// is saved and loaded. The nested cashs and remittances are written along with the row.
LinkedMap CurrenciesBoardResponse::toJson() const {
    using RecordWriter::value;
    LinkedMap json;
    json.insert(u"title"_s, value(m_fields.title));
    json.insert(u"symbol"_s, value(m_fields.symbol));
    json.insert(u"image"_s, value(m_fields.image));
    json.insert(u"order"_s, value(m_fields.order));
    json.insert(u"price"_s, value(m_fields.price));
    json.insert(u"buyPrice"_s, value(m_fields.buyPrice));
    json.insert(u"sellPrice"_s, value(m_fields.sellPrice));
    json.insert(u"isRegister"_s, value(m_fields.isRegister));
    json.insert(u"cashGroupId"_s, value(m_fields.cashGroupId));
    json.insert(u"cashs"_s, value(m_fields.cashs));
    json.insert(u"remittances"_s, value(m_fields.remittances));
    return json;
}

// Works like PriceQuote::changed(): unset changes keep the present value, and only the three
// prices and the two lists can change. Title, symbol, image, order, isRegister and cashGroupId
// come from the source row.
CurrenciesBoardResponse CurrenciesBoardResponse::copyWith(const Changes& changes) const {
    Fields fields = m_fields;
    if (changes.price)
        fields.price = changes.price;
    if (changes.buyPrice)
        fields.buyPrice = changes.buyPrice;
    if (changes.sellPrice)
        fields.sellPrice = changes.sellPrice;
    // A given list replaces the old one as a whole; quotes are not merged, so the caller has to
    // pass the unchanged ones too.
    if (changes.cashs)
        fields.cashs = changes.cashs;
    if (changes.remittances)
        fields.remittances = changes.remittances;
    // The fields are a local copy, so they can be moved into the new record without touching this
    // one.
    return CurrenciesBoardResponse(std::move(fields));
}

QString CurrenciesBoardResponse::qmlTitle() const {
    return QmlValue::of(m_fields.title);
}

QString CurrenciesBoardResponse::qmlSymbol() const {
    return QmlValue::of(m_fields.symbol);
}

QString CurrenciesBoardResponse::qmlImage() const {
    return QmlValue::of(m_fields.image);
}

QVariant CurrenciesBoardResponse::qmlOrder() const {
    return QmlValue::of(m_fields.order);
}

QVariant CurrenciesBoardResponse::qmlPrice() const {
    return QmlValue::of(m_fields.price);
}

QVariant CurrenciesBoardResponse::qmlBuyPrice() const {
    return QmlValue::of(m_fields.buyPrice);
}

QVariant CurrenciesBoardResponse::qmlSellPrice() const {
    return QmlValue::of(m_fields.sellPrice);
}

// A QVariant rather than a bool, so that the type can tell a missing flag from false.
QVariant CurrenciesBoardResponse::qmlIsRegister() const {
    return QmlValue::of(m_fields.isRegister);
}

QString CurrenciesBoardResponse::qmlCashGroupId() const {
    return QmlValue::of(m_fields.cashGroupId);
}

// Builds a list of variants from the nested records, so QML gets a list value and not a reference
// to m_fields.
QVariantList CurrenciesBoardResponse::qmlCashs() const {
    return QmlValue::of(m_fields.cashs);
}

QVariantList CurrenciesBoardResponse::qmlRemittances() const {
    return QmlValue::of(m_fields.remittances);
}
