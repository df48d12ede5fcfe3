#include "utils/json/linked_map.h"

QString LinkedMap::normalised(QStringView key) const {
    return m_keys == Qt::CaseInsensitive ? key.toString().toLower() : key.toString();
}

qsizetype LinkedMap::indexOf(QStringView key) const {
    if (m_keys == Qt::CaseSensitive && m_index.isEmpty()) {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].first == key)
                return i;
        }
        return -1;
    }
    return m_index.value(normalised(key), -1);
}

void LinkedMap::insert(const QString& key, JsonValue value) {
    if (const qsizetype at = indexOf(key); at >= 0) {
        m_entries[at].second = std::move(value);
        return;
    }
    m_entries.append({key, std::move(value)});
    if (m_keys == Qt::CaseInsensitive || !m_index.isEmpty()) {
        m_index.insert(normalised(key), m_entries.size() - 1);
    } else if (m_entries.size() >= indexFrom) {
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            m_index.insert(m_entries[i].first, i);
    }
}

const JsonValue* LinkedMap::find(QStringView key) const {
    const qsizetype at = indexOf(key);
    return at >= 0 ? &m_entries[at].second : nullptr;
}

JsonValue LinkedMap::value(QStringView key) const {
    const JsonValue* found = find(key);
    return found ? *found : JsonValue();
}

QStringList LinkedMap::keys() const {
    QStringList result;
    result.reserve(m_entries.size());
    for (const auto& [key, value] : m_entries)
        result.append(key);
    return result;
}

bool operator==(const LinkedMap& a, const LinkedMap& b) {
    return a.m_keys == b.m_keys && a.m_entries == b.m_entries;
}
