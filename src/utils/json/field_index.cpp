#include "utils/json/field_index.h"

#include "utils/json/parsed_json.h"

#include <algorithm>

namespace {

// Length and three of the bytes: enough to tell a record's keys apart without reading them whole.
quint32 signatureOf(std::string_view bytes) {
    const size_t size = bytes.size();
    if (size == 0)
        return 0;
    return quint32(size) << 24 ^ quint32(quint8(bytes[0])) << 16 ^
           quint32(quint8(bytes[size / 2])) << 8 ^ quint32(quint8(bytes[size - 1]));
}

// The signature a key would have as bytes, were it ASCII.
quint32 signatureOf(QStringView key) {
    const qsizetype size = key.size();
    if (size == 0)
        return 0;
    return quint32(size) << 24 ^ quint32(key[0].unicode()) << 16 ^
           quint32(key[size / 2].unicode()) << 8 ^ quint32(key[size - 1].unicode());
}

// Whether key, all ASCII, is the bytes. A letter beyond ASCII never matches a byte, whose value
// it may share: its UTF-8 bytes are others.
bool sameAscii(QStringView key, const char* bytes) {
    return std::equal(key.begin(), key.end(), bytes, [](QChar unit, char byte) {
        return unit.unicode() < 0x80 && unit.unicode() == char16_t(quint8(byte));
    });
}

bool isAscii(QStringView key) {
    return std::all_of(key.begin(), key.end(), [](QChar unit) { return unit.unicode() < 0x80; });
}

} // namespace

// Field

bool FieldIndex::Field::toBool() const {
    if (m_own)
        return m_own->toBool();
    return std::bit_cast<simdjson::dom::element>(m_element).get_bool().value_unsafe();
}

qint64 FieldIndex::Field::toInteger() const {
    if (m_own)
        return m_own->toInteger();
    Q_ASSERT(isInteger());
    return std::bit_cast<simdjson::dom::element>(m_element).get_int64().value_unsafe();
}

double FieldIndex::Field::toDouble() const {
    if (m_own)
        return m_own->toDouble();
    // Any number, as the parser keeps it.
    return std::bit_cast<simdjson::dom::element>(m_element).get_double().value_unsafe();
}

QString FieldIndex::Field::toString() const {
    if (m_own)
        return m_own->toString();
    return ParsedNode::text(std::bit_cast<simdjson::dom::element>(m_element));
}

JsonValue FieldIndex::Field::toValue() const {
    if (m_own)
        return *m_own;
    return JsonValue(JsonNode{m_object->document, m_element});
}

// FieldIndex

FieldIndex::FieldIndex(const LinkedMap& object)
    : m_object(object) {
    if (!object.m_node)
        return;
    const auto fields = ParsedNode::element(*object.m_node).get_object().value_unsafe();
    for (const simdjson::dom::key_value_pair field : fields) {
        m_entries.append({signatureOf(field.key), quint32(field.key.size()), field.key.data(),
                          std::bit_cast<decltype(Entry::element)>(field.value)});
    }
}

FieldIndex::Field FieldIndex::documentField(const Entry& entry) const {
    Field field;
    field.m_object = &*m_object.m_node;
    field.m_element = entry.element;
    field.m_type = ParsedNode::type(std::bit_cast<simdjson::dom::element>(entry.element));
    return field;
}

std::optional<FieldIndex::Field> FieldIndex::find(QStringView key) const {
    if (!m_object.m_node) {
        const qsizetype at = m_object.indexOf(key);
        if (at < 0)
            return std::nullopt;
        Field field;
        field.m_own = &m_object.m_entries[at].second;
        field.m_type = field.m_own->type();
        return field;
    }
    // An ASCII key compares byte for byte; from the end, so that of a key given twice the later
    // value counts.
    const quint32 signature = signatureOf(key);
    for (auto entry = m_entries.crbegin(); entry != m_entries.crend(); ++entry) {
        if (entry->signature == signature && entry->size == quint32(key.size()) &&
            sameAscii(key, entry->key)) {
            return documentField(*entry);
        }
    }
    if (isAscii(key))
        return std::nullopt;
    // A key that is not ASCII: compared as Unicode.
    for (auto entry = m_entries.crbegin(); entry != m_entries.crend(); ++entry) {
        if (QAnyStringView::equal(key, QUtf8StringView(entry->key, entry->size)))
            return documentField(*entry);
    }
    return std::nullopt;
}
