#pragma once

#include "core/network/api_result.h"
#include "data/model/currencies_board_response.h"
#include "data/model/letter_response.h"
#include "data/model/pref_lang_response.h"
#include "data/model/rate_groups.h"
#include "data/model/time_series.h"
#include "utils/json/linked_map.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

// The finance data as records. Every operation completes with an ApiResult and never throws:
// a failed request, and an answer holding a record that cannot be read, are failures.
class FinanceApiRepository {
public:
    virtual ~FinanceApiRepository() = default;

    // The board rows in the order of the answer.
    [[nodiscard]] virtual QCoro::Task<ApiResult<QList<CurrenciesBoardResponse>>>
    fetchCurrenciesBoard(QString rateGroupId) = 0;
    // The rate groups, answered from a cache younger than five minutes when there is one, and
    // from a cache of any age when the request fails.
    [[nodiscard]] virtual QCoro::Task<ApiResult<RateGroups>>
    fetchGroupIdCurrencies(QString rateGroupId) = 0;
    // Every entry of json must be a list of currencies. Throws FormatError otherwise.
    [[nodiscard]] virtual RateGroups parseCurrencies(const LinkedMap& json) const = 0;
    [[nodiscard]] virtual QCoro::Task<ApiResult<PrefLangResponse>> fetchPrefLang() = 0;
    [[nodiscard]] virtual QCoro::Task<ApiResult<LetterResponse>> fetchLetterRandom() = 0;
    [[nodiscard]] virtual QCoro::Task<ApiResult<TimeSeriesResponse>>
    fetchTimeSeries(TimeSeriesRequest request) = 0;
};
