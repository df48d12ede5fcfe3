#pragma once

#include "data/model/currency_model.h"
#include "utils/json/linked_map.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// The rate groups of the finance service: group key to its currencies, in the order of the
// answer. Keys compare exactly.
class RateGroups {
public:
    using Entry = std::pair<QString, QList<CurrencyModel>>;
    using const_iterator = QList<Entry>::const_iterator;

    // Every key of the object a group, each a list of currency objects; throws FormatError
    // naming the group and element that cannot be read.
    [[nodiscard]] static RateGroups fromJson(const LinkedMap& json);
    // The groups as fromJson reads them, in their order.
    [[nodiscard]] LinkedMap toJson() const;

    // Adds a group, or replaces the currencies of an existing key in its place.
    void insert(const QString& key, QList<CurrencyModel> currencies);

    // The currencies under key, or nullptr when there is no such group.
    [[nodiscard]] const QList<CurrencyModel>* find(QStringView key) const;
    [[nodiscard]] bool contains(QStringView key) const { return find(key) != nullptr; }
    [[nodiscard]] QStringList keys() const;
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }
    [[nodiscard]] const_iterator begin() const { return m_entries.cbegin(); }
    [[nodiscard]] const_iterator end() const { return m_entries.cend(); }

private:
    QList<Entry> m_entries;
};
