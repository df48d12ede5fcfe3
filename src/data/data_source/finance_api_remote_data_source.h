#pragma once

#include "core/network/api_result.h"
#include "data/model/time_series.h"
#include "utils/json/json_value.h"
#include "utils/json/linked_map.h"

#include <QCoro/QCoroTask>
#include <QString>

// The five endpoints of the finance service, answering with their raw JSON.
class FinanceApiRemoteDataSource {
public:
    virtual ~FinanceApiRemoteDataSource() = default;

    // GET /FinanceApi/Home/currencies?rateGroupId=<id>: a list of board rows.
    [[nodiscard]] virtual QCoro::Task<ApiResult<JsonList>>
    fetchCurrenciesBoard(QString rateGroupId) = 0;
    // GET /FinanceApi/Home/currencies/fv3?rateGroupId=<id>: group key to a list of currencies.
    [[nodiscard]] virtual QCoro::Task<ApiResult<LinkedMap>>
    fetchGroupIdCurrencies(QString rateGroupId) = 0;
    // GET /FinanceApi/pref-lang, no query.
    [[nodiscard]] virtual QCoro::Task<ApiResult<LinkedMap>> fetchPrefLang() = 0;
    // GET /LetterSystem/random, no query.
    [[nodiscard]] virtual QCoro::Task<ApiResult<LinkedMap>> fetchLetterRandom() = 0;
    // GET /FinanceApi/time-series?symbol=..&interval=..&range=.. (the request's toJson).
    [[nodiscard]] virtual QCoro::Task<ApiResult<LinkedMap>>
    fetchTimeSeries(TimeSeriesRequest request) = 0;
};
