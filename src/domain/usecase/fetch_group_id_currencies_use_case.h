#pragma once

#include "domain/repository/finance_api_repository.h"

#include <memory>

// The rate groups of rate group "5" (from the repository's five-minute cache when fresh).
class FetchGroupIdCurrenciesUseCase {
public:
    explicit FetchGroupIdCurrenciesUseCase(std::shared_ptr<FinanceApiRepository> repository);

    [[nodiscard]] QCoro::Task<ApiResult<RateGroups>> call() const;

private:
    std::shared_ptr<FinanceApiRepository> _repository;
};
