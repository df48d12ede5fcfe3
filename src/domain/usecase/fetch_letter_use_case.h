#pragma once

#include "domain/repository/finance_api_repository.h"

#include <memory>

// One random announcement for the letter banner.
class FetchLetterUseCase {
public:
    explicit FetchLetterUseCase(std::shared_ptr<FinanceApiRepository> repository);

    [[nodiscard]] QCoro::Task<ApiResult<LetterResponse>> call() const;

private:
    std::shared_ptr<FinanceApiRepository> _repository;
};
