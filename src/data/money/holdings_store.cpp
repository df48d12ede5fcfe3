/*
 * Keeps the list of holdings in a versioned JSON file. The store itself only translates between
 * holdings and JSON members, while m_file does the loading and saving and adds what surrounds the
 * members. Decoding is strict: one bad entry throws FormatError for the whole list, so a partly
 * read list is never returned.
 */
#include "data/money/holdings_store.h"

#include "utils/json/format_error.h"
#include "utils/json/linked_map.h"

#include <QSet>
#include <QStandardPaths>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using JsonFields::member;
using JsonFields::text;

Holding decodeHolding(const LinkedMap& json) {
    Holding holding;
    holding.id = text(json, u"id"_s);
    holding.symbol = text(json, u"symbol"_s);
    const JsonValue amount = member(json, u"amount"_s);
    if (!amount.isNumber() || !std::isfinite(amount.toDouble()) || !(amount.toDouble() > 0))
        throw FormatError(u"\"amount\" is not a positive number"_s);
    holding.amount = amount.toDouble();
    const QString price = text(json, u"price"_s);
    const std::optional<PriceField> field = priceFieldFromName(price);
    if (!field)
        throw FormatError(u"\"price\" is \"%1\", not price, buy or sell"_s.arg(price));
    holding.price = *field;
    return holding;
}

// An empty list is valid, but a "holdings" value that is not a list throws.
QList<Holding> decodeHoldings(const LinkedMap& json) {
    const JsonValue holdings = member(json, u"holdings"_s);
    if (!holdings.isList())
        throw FormatError(u"\"holdings\" is not a list"_s);
    QList<Holding> result;
    QSet<QString> ids;
    for (const JsonValue& holding : holdings.toList()) {
        if (!holding.isObject())
            throw FormatError(u"a holding is not an object"_s);
        result.append(decodeHolding(holding.toObject()));
        // Only ids must be unique; two holdings of the same symbol are accepted.
        if (ids.contains(result.last().id))
            throw FormatError(u"two holdings have the id %1"_s.arg(result.last().id));
        ids.insert(result.last().id);
    }
    return result;
}

} // namespace

QString HoldingsStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Zolvek/"_s +
           QString::fromLatin1(fileName);
}

HoldingsStore::HoldingsStore(QString path, bool readOnly)
    : m_file(std::move(path), u"The holdings"_s, formatVersion, readOnly) {}

// The keys and the price names must match what decodeHolding reads, or saved files no longer load.
// The price is stored by name, so reordering the enum does not change its meaning in a file.
QByteArray HoldingsStore::encode(const QList<Holding>& holdings) const {
    JsonList list;
    list.reserve(holdings.size());
    for (const Holding& holding : holdings) {
        LinkedMap json;
        json.insert(u"id"_s, holding.id);
        json.insert(u"symbol"_s, holding.symbol);
        json.insert(u"amount"_s, holding.amount);
        json.insert(u"price"_s, priceFieldName(holding.price));
        list.append(std::move(json));
    }
    LinkedMap members;
    members.insert(u"holdings"_s, std::move(list));
    return m_file.encode(std::move(members));
}

// The decoder is passed in because m_file knows nothing of holdings; it turns the members into the
// list.
HoldingsStore::Loaded HoldingsStore::load(const QDateTime& now) {
    return m_file.load<QList<Holding>>(now, decodeHoldings);
}

// This is a plain function that returns the file's task, so the holdings are encoded during the
// call itself. The caller may change or drop its list while the save is still running.
QCoro::Task<bool> HoldingsStore::save(const QList<Holding>& holdings) {
    return m_file.save(encode(holdings));
}
