/*
 * Adds no step of its own: the caller awaits the repository's task and reads the ApiResult.
 */
#include "domain/usecase/fetch_pref_lang_use_case.h"

FetchPrefLangUseCase::FetchPrefLangUseCase(std::shared_ptr<FinanceApiRepository> repository)
    : _repository(std::move(repository)) {}

QCoro::Task<ApiResult<PrefLangResponse>> FetchPrefLangUseCase::call() const {
    return _repository->fetchPrefLang();
}
