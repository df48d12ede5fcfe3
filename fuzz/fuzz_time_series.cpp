// Time-series answers: candles with date-times and prices as numbers or texts. A series read
// must write out to a map that reads back to the same series, date-times to the microsecond.
// The raw input is also tried as a candle date-time and as a text price on its own.
#include "fuzz_support.h"

#include "data/model/precise_date_time.h"
#include "data/model/time_series.h"
#include "utils/converter/string_to_double_converter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView input = fuzz::bytes(data, size);
    if (const std::optional<LinkedMap> body = fuzz::answerObject(input)) {
        try {
            const LinkedMap written = TimeSeriesResponse::fromJson(*body).toJson();
            try {
                fuzz::check(TimeSeriesResponse::fromJson(written).toJson() == written,
                            "a time series changes when read back");
            } catch (const FormatError&) {
                fuzz::fail("a time series written by toJson does not read back");
            }
        } catch (const FormatError&) {
        }
    }

    const QString text = QString::fromUtf8(input);
    try {
        const PreciseDateTime parsed = PreciseDateTime::parse(text);
        try {
            const PreciseDateTime again = PreciseDateTime::parse(parsed.toIsoString());
            fuzz::check(again.dateTime() == parsed.dateTime() &&
                            again.extraMicroseconds() == parsed.extraMicroseconds(),
                        "a candle date-time changes when read back");
        } catch (const FormatError&) {
            fuzz::fail("a candle date-time written by toIsoString does not read back");
        }
    } catch (const FormatError&) {
    }
    (void)StringToDoubleConverter::parse(text);
    return 0;
}
