// Preferred-language answers, with case-insensitive keys as the client hands them on.
#include "fuzz_support.h"

#include "data/model/pref_lang_response.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<LinkedMap> body = fuzz::answerObject(fuzz::bytes(data, size));
    if (!body)
        return 0;
    try {
        // Comparison is between two written maps, so input that toJson would write differently is
        // no finding. Once a proposal has been accepted, though, its written form must read back
        // without a FormatError and stay the same.
        const LinkedMap written = PrefLangResponse::fromJson(*body).toJson();
        try {
            fuzz::check(PrefLangResponse::fromJson(written).toJson() == written,
                        "a language proposal changes when read back");
        } catch (const FormatError&) {
            fuzz::fail("a language proposal written by toJson does not read back");
        }
    } catch (const FormatError&) {
    }
    return 0;
}
