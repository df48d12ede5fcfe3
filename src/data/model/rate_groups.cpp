#include "data/model/rate_groups.h"

void RateGroups::insert(const QString& key, QList<CurrencyModel> currencies) {
    for (Entry& entry : m_entries) {
        if (entry.first == key) {
            entry.second = std::move(currencies);
            return;
        }
    }
    m_entries.append({key, std::move(currencies)});
}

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
