// Board answers: a list of rows, each with nested cash and remittance lists, read as the
// repository reads them. A row read must write out to a map that reads back to the same row.
#include "fuzz_support.h"

#include "data/model/currencies_board_response.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<JsonValue> body = fuzz::parseJson(fuzz::bytes(data, size));
    if (!body || !body->isList())
        return 0;
    for (const JsonValue& row : body->toList()) {
        if (!row.isObject())
            continue;
        try {
            const CurrenciesBoardResponse record =
                CurrenciesBoardResponse::fromJson(row.toObject());
            const LinkedMap written = record.toJson();
            try {
                const CurrenciesBoardResponse reread = CurrenciesBoardResponse::fromJson(written);
                fuzz::check(reread.toJson() == written, "a board row changes when read back");
            } catch (const FormatError&) {
                fuzz::fail("a board row written by toJson does not read back");
            }
            // What the board shows and edits.
            (void)record.copyWith({.price = 1.5, .cashs = QList<Cashs>()});
            if (record.cashs()) {
                for (const Cashs& cash : *record.cashs())
                    (void)cash.copyWith({.sellPrice = 2.0}).toJson();
            }
        } catch (const FormatError&) {
        }
    }
    return 0;
}
