// Error records: read from an error body, and built from a failed request whose body was
// decoded by each kind of content type; the message extraction on any object.
#include "fuzz_support.h"

#include "core/network/http_client.h"
#include "core/network/http_failure.h"
#include "data/model/error_response.h"

#include <array>

// Takes the same bytes along both ways to an error record. Input that is not a JSON object skips
// the first part only, so the second part sees every input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input = fuzz::bytes(data, size);

    if (const std::optional<JsonValue> value = fuzz::parseJson(input); value && value->isObject()) {
        (void)ErrorResponse::_extractMessageFromMap(value->toObject());
        try {
            const ErrorResponse record = ErrorResponse::fromJson(value->toObject());
            (void)record.displayMessage();
            const LinkedMap written = record.toJson();
            // The outer catch accepts a refusal of the fuzzed input, but toJson's own output must
            // be readable, so a refusal here is a finding.
            try {
                fuzz::check(ErrorResponse::fromJson(written).toJson() == written,
                            "an error record changes when read back");
            } catch (const FormatError&) {
                fuzz::fail("an error record written by toJson does not read back");
            }
        } catch (const FormatError&) {
        }
    }

    static const std::array<QByteArray, 3> contentTypes = {
        QByteArrayLiteral("application/json"),
        QByteArrayLiteral("application/problem+json; charset=utf-8"),
        QByteArrayLiteral("text/plain"),
    };
    for (const QByteArray& contentType : contentTypes) {
        JsonValue body;
        try {
            body = HttpClient::decodeBody(input, contentType);
        } catch (const FormatError&) {
            // Only this content type is given up: bytes refused as JSON still go on to text/plain.
            continue;
        }
        const HttpFailure failure(HttpFailure::Kind::badResponse, QStringLiteral("/path"),
                                  QStringLiteral("Bad response"),
                                  HttpResponse{.statusCode = 500,
                                               .body = body,
                                               .contentType = contentType,
                                               .request = {},
                                               .url = {}});
        // No try surrounds this call, so an exception ends the run as a crash. fromHttpFailure has
        // to cope with whatever decodeBody returned, be it an object, a list, a plain text or
        // null.
        const ErrorResponse record = ErrorResponse::fromHttpFailure(failure);
        (void)record.displayMessage();
        (void)failure.describe();
    }
    return 0;
}
