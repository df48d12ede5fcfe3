/*
 * Forwards a time series request, taken by value and moved on, so the caller's own object need not
 * outlive the call.
 */
#include "domain/usecase/fetch_time_series_use_case.h"

FetchTimeSeriesUseCase::FetchTimeSeriesUseCase(std::shared_ptr<FinanceApiRepository> repository)
    : _repository(std::move(repository)) {}

QCoro::Task<ApiResult<TimeSeriesResponse>>
FetchTimeSeriesUseCase::call(TimeSeriesRequest request) const {
    return _repository->fetchTimeSeries(std::move(request));
}
