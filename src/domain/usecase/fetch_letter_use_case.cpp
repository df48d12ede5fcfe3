/*
 * Passes the repository's task straight back, so a failed request reaches the caller as an
 * ApiResult.
 */
#include "domain/usecase/fetch_letter_use_case.h"

FetchLetterUseCase::FetchLetterUseCase(std::shared_ptr<FinanceApiRepository> repository)
    : _repository(std::move(repository)) {}

QCoro::Task<ApiResult<LetterResponse>> FetchLetterUseCase::call() const {
    return _repository->fetchLetterRandom();
}
