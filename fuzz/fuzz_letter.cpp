// Letter answers, with case-insensitive keys as the client hands them on.
#include "fuzz_support.h"

#include "data/model/letter_response.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<LinkedMap> body = fuzz::answerObject(fuzz::bytes(data, size));
    if (!body)
        return 0;
    try {
        // The round trip starts from what toJson wrote, not from the input, which fromJson may
        // refuse. Reading that map must succeed and write an equal one; a FormatError there is a
        // finding, not a refusal.
        const LinkedMap written = LetterResponse::fromJson(*body).toJson();
        try {
            fuzz::check(LetterResponse::fromJson(written).toJson() == written,
                        "a letter changes when read back");
        } catch (const FormatError&) {
            fuzz::fail("a letter written by toJson does not read back");
        }
    } catch (const FormatError&) {
    }
    return 0;
}
