#include "utils/json/json_reader.h"

#include "utils/json/format_error.h"
#include "utils/json/parsed_json.h"

using namespace Qt::StringLiterals;

namespace {

QString describe(simdjson::error_code error) {
    switch (error) {
    case simdjson::EMPTY:
        return u"there is no value"_s;
    case simdjson::TAPE_ERROR:
        return u"a comma, colon, bracket, brace or key is missing or out of place"_s;
    case simdjson::DEPTH_ERROR:
        return u"lists and objects are nested more than %1 deep"_s.arg(JsonReader::maxDepth);
    case simdjson::STRING_ERROR:
        return u"a text has an unknown or incomplete escape"_s;
    case simdjson::T_ATOM_ERROR:
    case simdjson::F_ATOM_ERROR:
    case simdjson::N_ATOM_ERROR:
        return u"a word that is not true, false or null"_s;
    case simdjson::NUMBER_ERROR:
        return u"a number is malformed or beyond the range of a double"_s;
    case simdjson::UTF8_ERROR:
        return u"bytes that are not UTF-8 stand outside a text"_s;
    case simdjson::UNESCAPED_CHARS:
        return u"a text holds a control character"_s;
    case simdjson::UNCLOSED_STRING:
        return u"a text is not closed"_s;
    case simdjson::CAPACITY:
    case simdjson::MEMALLOC:
        return u"the text is too large to read"_s;
    default:
        return QString::fromUtf8(simdjson::error_message(error));
    }
}

// The parser picks its kernel by the processor. The AVX-512 kernel of the simdjson we build
// against (Debian's 3.0.1) read a text differently from its own writing on an AVX-512 machine,
// where the other kernels agree; answers here are small, so the AVX2 kernel loses nothing.
void avoidAvx512Kernel() {
    static const bool once = [] {
        const auto* avx2 = simdjson::get_available_implementations()["haswell"];
        if (simdjson::get_active_implementation()->name() == "icelake" && avx2 &&
            avx2->supported_by_runtime_system())
            simdjson::get_active_implementation() = avx2;
        return true;
    }();
    (void)once;
}

simdjson::error_code parseInto(ParsedJson& parsed, QByteArrayView json) {
    avoidAvx512Kernel();
    simdjson::dom::parser parser;
    if (const auto error = parser.allocate(size_t(json.size()), JsonReader::maxDepth))
        return error;
    return parser.parse_into_document(parsed.document, json.data(), size_t(json.size())).error();
}

} // namespace

JsonValue JsonReader::parse(QByteArrayView json) {
    // A byte order mark is no part of the JSON; some servers send one.
    if (json.startsWith("\xEF\xBB\xBF"))
        json = json.sliced(3);
    auto parsed = std::make_shared<ParsedJson>();
    simdjson::error_code error = parseInto(*parsed, json);
    if (error == simdjson::UTF8_ERROR) {
        // The parser takes only UTF-8: bytes that are not are read as replacement characters,
        // as a text body's would be. Only then, so that a valid answer is read once.
        const QByteArray repaired = QString::fromUtf8(json).toUtf8();
        error = parseInto(*parsed, repaired);
    }
    if (error != simdjson::SUCCESS)
        throw FormatError(u"Invalid JSON: "_s + describe(error));
    return JsonValue(ParsedNode::make(parsed, parsed->document.root()));
}
