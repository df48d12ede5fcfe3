#pragma once

#include "domain/repository/finance_api_repository.h"

#include <memory>

// The language and display currency the finance service proposes.
class FetchPrefLangUseCase {
public:
    explicit FetchPrefLangUseCase(std::shared_ptr<FinanceApiRepository> repository);

    [[nodiscard]] QCoro::Task<ApiResult<PrefLangResponse>> call() const;

private:
    std::shared_ptr<FinanceApiRepository> _repository;
};
