/*
 * Declares a thin layer that shares ownership of the repository and turns each call() into one
 * request to it.
 */
#pragma once

#include "domain/repository/finance_api_repository.h"

#include <memory>

// The time series that request asks for.
class FetchTimeSeriesUseCase {
public:
    explicit FetchTimeSeriesUseCase(std::shared_ptr<FinanceApiRepository> repository);

    [[nodiscard]] QCoro::Task<ApiResult<TimeSeriesResponse>> call(TimeSeriesRequest request) const;

private:
    std::shared_ptr<FinanceApiRepository> _repository;
};
