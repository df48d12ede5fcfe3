// The body decoder by content type. The input is "content type", a new line, then the body;
// without a new line all of it is the body of a JSON answer.
#include "fuzz_support.h"

#include "core/network/http_client.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input = fuzz::bytes(data, size);
    const qsizetype newline = input.indexOf('\n');
    const QByteArrayView contentType =
        newline < 0 ? QByteArrayView("application/json") : input.first(newline);
    const QByteArrayView body = newline < 0 ? input : input.sliced(newline + 1);
    try {
        const JsonValue decoded = HttpClient::decodeBody(body, contentType);
        if (body.isEmpty())
            fuzz::check(decoded.isNull() || decoded.toString().isEmpty(),
                        "an empty body decodes to something");
    } catch (const FormatError&) {
    }
    return 0;
}
