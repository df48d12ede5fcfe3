#pragma once

#include "domain/repository/finance_api_repository.h"

#include <memory>

// The board rows of rate group "5", in the order of the answer.
class FetchCurrenciesBoardUseCase {
public:
    explicit FetchCurrenciesBoardUseCase(std::shared_ptr<FinanceApiRepository> repository);

    [[nodiscard]] QCoro::Task<ApiResult<QList<CurrenciesBoardResponse>>> call() const;

private:
    std::shared_ptr<FinanceApiRepository> _repository;
};
