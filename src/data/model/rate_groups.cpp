/*
 * Turns the rate-group object of an answer into an ordered list of keys with their currencies, and
 * back. Parsing stores through insert, which keeps each key once, and lookups scan the same list
 * from the front, so their cost grows with the number of groups. An unreadable element ends
 * parsing with an exception, so a caller gets the whole set or none of it.
 */
#include "data/model/rate_groups.h"

#include "utils/json/format_error.h"

using namespace Qt::StringLiterals;

RateGroups RateGroups::fromJson(const LinkedMap& json) {
    RateGroups groups;
    for (const auto& [key, value] : json.entries()) {
        if (!value.isList()) {
            throw FormatError(u"rate group \"%1\" is %2, not a list"_s.arg(
                key, JsonValue::describeType(value.type())));
        }
        const JsonList elements = value.toList();
        QList<CurrencyModel> currencies;
        currencies.reserve(elements.size());
        for (qsizetype i = 0; i < elements.size(); ++i) {
            if (!elements[i].isObject()) {
                throw FormatError(
                    u"rate group \"%1\"[%2] is %3, not an object"_s.arg(key).arg(i).arg(
                        JsonValue::describeType(elements[i].type())));
            }
            // The nested error knows only its own record, so the group key and the zero-based
            // index are put in front of it before it goes on.
            try {
                currencies.append(CurrencyModel::fromJson(elements[i].toObject()));
            } catch (const FormatError& error) {
                throw FormatError(u"rate group \"%1\"[%2]: "_s.arg(key).arg(i) + error.message());
            }
        }
        groups.insert(key, std::move(currencies));
    }
    return groups;
}

LinkedMap RateGroups::toJson() const {
    LinkedMap json;
    for (const Entry& entry : m_entries) {
        JsonList currencies;
        currencies.reserve(entry.second.size());
        for (const CurrencyModel& currency : entry.second)
            currencies.append(currency.toJson());
        json.insert(entry.first, std::move(currencies));
    }
    return json;
}

// Insert a, b, then a again: the order stays a, b, and a holds the second list.
void RateGroups::insert(const QString& key, QList<CurrencyModel> currencies) {
    for (Entry& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(currencies);
            return;
        }
    }
    m_entries.append({key, std::move(currencies)});
}

// The result points into m_entries, so a later insert may leave it dangling.
const QList<CurrencyModel>* RateGroups::find(QStringView key) const {
    for (const Entry& entry : m_entries) {
        if (entry.first == key)
            return &entry.second;
    }
    return nullptr;
}

QStringList RateGroups::keys() const {
    QStringList result;
    result.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        result.append(entry.first);
    return result;
}
