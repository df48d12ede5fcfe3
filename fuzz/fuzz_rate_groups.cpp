// Rate-group answers: an object of group keys to lists of currencies, read through the
// repository's own reader after the client's case-insensitive conversion.
#include "fuzz_support.h"

#include "data/repository/finance_api_repository_impl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<LinkedMap> body = fuzz::answerObject(fuzz::bytes(data, size));
    if (!body)
        return 0;
    // Built once for all runs and given a null pointer, as parseCurrencies is the one method
    // called on it here.
    static const FinanceApiRepositoryImpl repository(nullptr);
    try {
        const RateGroups groups = repository.parseCurrencies(*body);
        // Fewer groups than keys is accepted; more would mean that the reader made some up.
        fuzz::check(groups.size() <= body->size(), "more rate groups than keys");
        for (const auto& [key, currencies] : groups) {
            // Looks up each key that the iteration yields, so both ways into the groups must
            // agree.
            fuzz::check(groups.find(key) != nullptr, "a rate group cannot be found by its key");
            for (const CurrencyModel& currency : currencies) {
                const LinkedMap written = currency.toJson();
                // Without this inner try, the outer catch would swallow a failed read-back as if
                // the input had been refused.
                try {
                    fuzz::check(CurrencyModel::fromJson(written).toJson() == written,
                                "a currency changes when read back");
                } catch (const FormatError&) {
                    fuzz::fail("a currency written by toJson does not read back");
                }
            }
        }
    } catch (const FormatError&) {
    }
    return 0;
}
