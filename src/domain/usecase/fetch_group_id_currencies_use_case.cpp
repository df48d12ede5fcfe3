/*
 * Fixes the rate group to "5" for the caller; the repository decides whether its cache or a
 * request answers the task.
 */
#include "domain/usecase/fetch_group_id_currencies_use_case.h"

using namespace Qt::StringLiterals;

FetchGroupIdCurrenciesUseCase::FetchGroupIdCurrenciesUseCase(
    std::shared_ptr<FinanceApiRepository> repository)
    : _repository(std::move(repository)) {}

QCoro::Task<ApiResult<RateGroups>> FetchGroupIdCurrenciesUseCase::call() const {
    return _repository->fetchGroupIdCurrencies(u"5"_s);
}
