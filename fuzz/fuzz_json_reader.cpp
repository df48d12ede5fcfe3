// The JSON reader on arbitrary bytes: it either refuses them with FormatError or gives a value
// whose compact form is JSON that Qt's own parser accepts too, and that reads back and writes
// again to the same text. The parser's kernel for this processor and its portable one read the
// bytes alike (they are picked by the processor, so a machine of another kind may differ).
#include "fuzz_support.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <simdjson.h>

namespace {

// The input read by the parser's portable kernel, as compact JSON; nothing when it refuses it
// (or the library has no such kernel: then the check below is void).
std::optional<QByteArray> compactByPortableKernel(QByteArrayView json) {
    const simdjson::implementation* const portable =
        simdjson::get_available_implementations()["fallback"];
    if (!portable)
        return std::nullopt;
    auto& active = simdjson::get_active_implementation();
    const simdjson::implementation* const chosen = active;
    active = portable;
    const std::optional<JsonValue> value = fuzz::parseJson(json);
    active = chosen;
    return value ? value->toCompactJson() : QByteArray("(refused)");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<JsonValue> value = fuzz::parseJson(fuzz::bytes(data, size));
    if (!value)
        return 0;
    const QByteArray compact = value->toCompactJson();
    const std::optional<QByteArray> portable = compactByPortableKernel(fuzz::bytes(data, size));
    fuzz::check(!portable || *portable == compact, "the portable kernel reads the input otherwise");
    const JsonValue again = fuzz::reparsed(*value);
    fuzz::check(again.toCompactJson() == compact, "compact JSON is not stable when read back");
    QJsonParseError error{};
    (void)QJsonDocument::fromJson('[' + compact + ']', &error);
    if (error.error != QJsonParseError::NoError) {
        std::fprintf(stderr, "Qt's parser: %s at %d\n", qPrintable(error.errorString()),
                     error.offset);
        fuzz::fail("compact JSON written by JsonValue is not JSON");
    }
    (void)value->toText();
    return 0;
}
