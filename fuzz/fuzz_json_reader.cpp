// The JSON reader on arbitrary bytes: it either refuses them with FormatError or gives a value
// whose compact form is JSON that Qt's own parser accepts too, and that reads back and writes
// again to the same text.
#include "fuzz_support.h"

#include <QJsonDocument>
#include <QJsonParseError>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<JsonValue> value = fuzz::parseJson(fuzz::bytes(data, size));
    if (!value)
        return 0;
    const QByteArray compact = value->toCompactJson();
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
