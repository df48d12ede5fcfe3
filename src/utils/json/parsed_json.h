#pragma once

// The parser's document behind the values read from a JSON text. Included by the JSON sources
// only: the parser's header is large.

#include "utils/json/json_value.h"

#include <simdjson.h>

#include <bit>
#include <type_traits>

struct ParsedJson {
    simdjson::dom::document document;
};

namespace ParsedNode {

static_assert(sizeof(simdjson::dom::element) == sizeof(JsonNode::element) &&
              alignof(simdjson::dom::element) <= alignof(JsonNode) &&
              std::is_trivially_copyable_v<simdjson::dom::element>);

inline simdjson::dom::element element(const JsonNode& node) {
    return std::bit_cast<simdjson::dom::element>(node.element);
}

inline JsonNode make(const std::shared_ptr<const ParsedJson>& document,
                     simdjson::dom::element element) {
    return JsonNode{document, std::bit_cast<decltype(JsonNode::element)>(element)};
}

// The type a JsonValue read from element has: an integer beyond a signed 64-bit one is a real.
inline JsonValue::Type type(simdjson::dom::element element) {
    using simdjson::dom::element_type;
    switch (element.type()) {
    case element_type::NULL_VALUE:
        return JsonValue::Type::null;
    case element_type::BOOL:
        return JsonValue::Type::boolean;
    case element_type::INT64:
        return JsonValue::Type::integer;
    case element_type::UINT64:
    case element_type::DOUBLE:
        return JsonValue::Type::real;
    case element_type::STRING:
        return JsonValue::Type::text;
    case element_type::ARRAY:
        return JsonValue::Type::list;
    case element_type::OBJECT:
        break;
    }
    return JsonValue::Type::object;
}

// A string of the document; every string in it has been checked to be UTF-8.
inline QString text(simdjson::dom::element element) {
    const std::string_view bytes = element.get_string().value_unsafe();
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace ParsedNode
