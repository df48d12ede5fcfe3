/*
 * Hands the board request on with the rate group fixed to "5", returning the repository's own task
 * without awaiting it.
 */
#include "domain/usecase/fetch_currencies_board_use_case.h"

using namespace Qt::StringLiterals;

FetchCurrenciesBoardUseCase::FetchCurrenciesBoardUseCase(
    std::shared_ptr<FinanceApiRepository> repository)
    : _repository(std::move(repository)) {}

QCoro::Task<ApiResult<QList<CurrenciesBoardResponse>>> FetchCurrenciesBoardUseCase::call() const {
    return _repository->fetchCurrenciesBoard(u"5"_s);
}
