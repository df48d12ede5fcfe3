/*
 * Keeps a JSON object in one of two states: backed by the parsed document, where lookups scan the
 * document's fields, or owning a list of entries. The first insert moves a map from the one to the
 * other for good, while listing the entries does so only in a copy. insert() either replaces a
 * value in place or appends, so the positions held in the hash index stay valid.
 */
#include "utils/json/linked_map.h"

#include "utils/json/parsed_json.h"

#include <array>

namespace {

simdjson::dom::object objectOf(const JsonNode& node) {
    // The type check is skipped here, so node must refer to an object.
    return ParsedNode::element(node).get_object().value_unsafe();
}

// Whether a key of the document, in UTF-8, is key.
bool sameKey(QStringView key, std::string_view bytes) {
    return QAnyStringView::equal(key, QUtf8StringView(bytes.data(), bytes.size()));
}

// A short ASCII key as bytes, written into buffer; nothing for any other key.
std::optional<std::string_view> asciiBytes(QStringView key, std::array<char, 32>& buffer) {
    // A key of 32 units still fits; one of 33 is left to the Unicode comparison in find().
    if (size_t(key.size()) > buffer.size())
        return std::nullopt;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const char16_t unit = key[i].unicode();
        if (unit >= 0x80)
            return std::nullopt;
        buffer[size_t(i)] = char(unit);
    }
    return std::string_view(buffer.data(), size_t(key.size()));
}

QString keyText(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

QString LinkedMap::normalised(QStringView key) const {
    return m_keys == Qt::CaseInsensitive ? key.toString().toLower() : key.toString();
}

qsizetype LinkedMap::indexOf(QStringView key) const {
    // An empty index means an exact map still below indexFrom entries. A case-insensitive map uses
    // the hash even when small, since insert() indexes it from its first entry.
    if (m_keys == Qt::CaseSensitive && m_index.isEmpty()) {
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].first == key)
                return i;
        }
        return -1;
    }
    return m_index.value(normalised(key), -1);
}

void LinkedMap::detachFromDocument() {
    if (!m_node)
        return;
    // m_node is cleared before the loop because insert() calls this method again, which must then
    // return at once. The local node keeps the document alive meanwhile.
    const JsonNode node = *std::exchange(m_node, std::nullopt);
    for (const simdjson::dom::key_value_pair field : objectOf(node))
        insert(keyText(field.key), JsonValue(ParsedNode::make(node.document, field.value)));
}

void LinkedMap::insert(const QString& key, JsonValue value) {
    detachFromDocument();
    if (const qsizetype at = indexOf(key); at >= 0) {
        m_entries[at].second = std::move(value);
        return;
    }
    m_entries.append({key, std::move(value)});
    // With exact keys, the 12th entry indexes all twelve at once; from the 13th on only the new
    // one is added.
    if (m_keys == Qt::CaseInsensitive || !m_index.isEmpty()) {
        m_index.insert(normalised(key), m_entries.size() - 1);
    } else if (m_entries.size() >= indexFrom) {
        for (qsizetype i = 0; i < m_entries.size(); ++i)
            m_index.insert(m_entries[i].first, i);
    }
}

std::optional<JsonValue> LinkedMap::find(QStringView key) const {
    if (m_node) {
        // Of a key given twice the later value counts.
        std::optional<simdjson::dom::element> found;
        const simdjson::dom::object object = objectOf(*m_node);
        std::array<char, 32> latin1;
        if (const auto ascii = asciiBytes(key, latin1)) {
            // The records' own keys: compared as bytes.
            for (const simdjson::dom::key_value_pair field : object) {
                if (field.key == *ascii)
                    found = field.value;
            }
        } else {
            // Keys that are long or not ASCII: compared as Unicode.
            for (const simdjson::dom::key_value_pair field : object) {
                if (sameKey(key, field.key))
                    found = field.value;
            }
        }
        if (!found)
            return std::nullopt;
        return JsonValue(ParsedNode::make(m_node->document, *found));
    }
    const qsizetype at = indexOf(key);
    if (at < 0)
        return std::nullopt;
    return m_entries[at].second;
}

JsonValue LinkedMap::value(QStringView key) const {
    return find(key).value_or(JsonValue());
}

bool LinkedMap::isEmpty() const {
    return m_node ? objectOf(*m_node).size() == 0 : m_entries.isEmpty();
}

QList<LinkedMap::Entry> LinkedMap::entries() const {
    if (!m_node)
        return m_entries;
    // This method is const, so a copy is detached. For a document-backed map each call builds the
    // list anew, a cost that size(), keys() and == share.
    LinkedMap own = *this;
    own.detachFromDocument();
    return own.m_entries;
}

QStringList LinkedMap::keys() const {
    QStringList result;
    const QList<Entry> all = entries();
    result.reserve(all.size());
    for (const auto& [key, value] : all)
        result.append(key);
    return result;
}

bool operator==(const LinkedMap& a, const LinkedMap& b) {
    // Order counts: the same pairs inserted in another order compare unequal.
    return a.m_keys == b.m_keys && a.entries() == b.entries();
}
