/*
 * Turns the five finance endpoints into requests on the shared ApiService. The methods are plain
 * functions, not coroutines: each hands back the task that request() makes, with the type argument
 * choosing whether a list or a map is expected.
 */
#include "data/data_source/finance_api_remote_data_source_impl.h"

#include "core/network/api_service.h"

using namespace Qt::StringLiterals;

FinanceApiRemoteDataSourceImpl::FinanceApiRemoteDataSourceImpl(
    std::shared_ptr<ApiService> apiService)
    : _apiService(std::move(apiService)) {}

QCoro::Task<ApiResult<JsonList>>
FinanceApiRemoteDataSourceImpl::fetchCurrenciesBoard(QString rateGroupId) {
    return _apiService->request<JsonList>(_apiService->endpoint(u"/FinanceApi/Home/currencies"_s),
                                          {{u"rateGroupId"_s, std::move(rateGroupId)}});
}

QCoro::Task<ApiResult<LinkedMap>>
FinanceApiRemoteDataSourceImpl::fetchGroupIdCurrencies(QString rateGroupId) {
    return _apiService->request<LinkedMap>(
        _apiService->endpoint(u"/FinanceApi/Home/currencies/fv3"_s),
        {{u"rateGroupId"_s, std::move(rateGroupId)}});
}

QCoro::Task<ApiResult<LinkedMap>> FinanceApiRemoteDataSourceImpl::fetchPrefLang() {
    return _apiService->request<LinkedMap>(_apiService->endpoint(u"/FinanceApi/pref-lang"_s));
}

QCoro::Task<ApiResult<LinkedMap>> FinanceApiRemoteDataSourceImpl::fetchLetterRandom() {
    return _apiService->request<LinkedMap>(_apiService->endpoint(u"/LetterSystem/random"_s));
}

QCoro::Task<ApiResult<LinkedMap>>
FinanceApiRemoteDataSourceImpl::fetchTimeSeries(TimeSeriesRequest request) {
    QueryParameters query;
    // Each entry of the request becomes one query parameter. A null value is passed on as nullopt,
    // not as empty text, so ApiService can tell a parameter without a value from one whose text is
    // empty.
    for (const auto& [key, value] : request.toJson().entries())
        query.append({key, value.isNull() ? std::nullopt : std::optional(value.toString())});
    return _apiService->request<LinkedMap>(_apiService->endpoint(u"/FinanceApi/time-series"_s),
                                           std::move(query));
}
