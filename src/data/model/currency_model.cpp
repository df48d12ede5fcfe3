/*
 * Converts a currency record between its JSON object and the in-memory value. Reading goes through
 * a RecordReader that is given the record's name, and writing inserts the same ten keys from the
 * stored fields. The two halves spell the keys out separately, so a key renamed in one must be
 * renamed in the other.
 */
#include "data/model/currency_model.h"

#include "data/model/record_reader.h"

using namespace Qt::StringLiterals;

CurrencyModel CurrencyModel::fromJson(const LinkedMap& json) {
    const RecordReader read(json, u"CurrencyModel");
    return CurrencyModel({
        .title = read.text(u"title"),
        .symbol = read.text(u"symbol"),
        .price = read.number(u"price"),
        .current = read.number(u"current"),
        .buyPrice = read.number(u"buyPrice"),
        .sellPrice = read.number(u"sellPrice"),
        .isRegister = read.boolean(u"isRegister"),
        .cashGroupId = read.integer(u"cashGroupId"),
        .subCash = read.boolean(u"subCash"),
        .exFee = read.number(u"exFee"),
    });
}

LinkedMap CurrencyModel::toJson() const {
    LinkedMap json;
    json.insert(u"title"_s, m_fields.title);
    json.insert(u"symbol"_s, m_fields.symbol);
    // JsonNumber supplies its own JSON value here, so the amount doesn't pass through the double
    // that the QML getters use.
    json.insert(u"price"_s, m_fields.price.toJson());
    json.insert(u"current"_s, m_fields.current.toJson());
    json.insert(u"buyPrice"_s, m_fields.buyPrice.toJson());
    json.insert(u"sellPrice"_s, m_fields.sellPrice.toJson());
    json.insert(u"isRegister"_s, m_fields.isRegister);
    json.insert(u"cashGroupId"_s, m_fields.cashGroupId);
    json.insert(u"subCash"_s, m_fields.subCash);
    json.insert(u"exFee"_s, m_fields.exFee.toJson());
    return json;
}
