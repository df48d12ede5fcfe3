/*
 * Implements the finance data source on top of an ApiService, which only the source file needs to
 * know in full. The shared pointer keeps that service alive as long as this object, and it is the
 * only state here.
 */
#pragma once

#include "data/data_source/finance_api_remote_data_source.h"

#include <memory>

class ApiService;

// The finance endpoints through the request executor.
class FinanceApiRemoteDataSourceImpl : public FinanceApiRemoteDataSource {
public:
    explicit FinanceApiRemoteDataSourceImpl(std::shared_ptr<ApiService> apiService);

    QCoro::Task<ApiResult<JsonList>> fetchCurrenciesBoard(QString rateGroupId) override;
    QCoro::Task<ApiResult<LinkedMap>> fetchGroupIdCurrencies(QString rateGroupId) override;
    QCoro::Task<ApiResult<LinkedMap>> fetchPrefLang() override;
    QCoro::Task<ApiResult<LinkedMap>> fetchLetterRandom() override;
    QCoro::Task<ApiResult<LinkedMap>> fetchTimeSeries(TimeSeriesRequest request) override;

private:
    std::shared_ptr<ApiService> _apiService;
};
