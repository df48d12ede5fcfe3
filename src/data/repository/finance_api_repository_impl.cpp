#include "data/repository/finance_api_repository_impl.h"

#include "data/data_source/finance_api_remote_data_source.h"
#include "utils/json/format_error.h"
#include "utils/log_service.h"
#include "utils/worker_thread.h"

using namespace Qt::StringLiterals;

namespace {

// An answer that arrived but holds a record that cannot be read: a failure like any other,
// whose message says what could not be read.
ErrorResponse unreadable(const FormatError& error) {
    const QString message = u"The finance service's answer could not be read: "_s + error.message();
    LogService::logError(u"UNREADABLE ANSWER"_s, error.message());
    return ErrorResponse({
        .statusCode = std::nullopt,
        .timestamp = std::nullopt,
        .path = std::nullopt,
        .error = ApiError({.statusCode = std::nullopt, .message = message, .error = std::nullopt}),
    });
}

// Reads a successful JSON answer with read(json) on a worker thread, as a large board takes
// tens of milliseconds; a failure, or a record that cannot be read, becomes the failure side.
template <typename Record, typename Json, typename Read>
QCoro::Task<ApiResult<Record>> readAnswer(ApiResult<Json> answer, Read read) {
    std::optional<Json> json;
    std::optional<ErrorResponse> failure;
    std::move(answer).fold([&](ErrorResponse error) { failure = std::move(error); },
                           [&](Json value) { json = std::move(value); });
    if (failure)
        co_return *failure;
    // Moved to the worker, which then also frees the answer's JSON.
    auto readRecord = [json = std::move(*json), read] { return read(json); };
    try {
        Record record = co_await onWorkerThread(std::move(readRecord));
        co_return record;
    } catch (const FormatError& error) {
        co_return unreadable(error);
    }
}

// A copy to co_return: QCoro 0.8 moves from an lvalue handed to co_return when it is not of the
// task's own type, which would leave the cache empty after handing it out once.
template <typename T>
T copyOf(const T& value) {
    return value;
}

} // namespace

FinanceApiRepositoryImpl::FinanceApiRepositoryImpl(
    std::shared_ptr<FinanceApiRemoteDataSource> remoteDataSource, Clock clock)
    : _remoteDataSource(std::move(remoteDataSource))
    , m_clock(clock ? std::move(clock) : [] { return QDateTime::currentDateTime(); }) {}

FinanceApiRepositoryImpl::~FinanceApiRepositoryImpl() {
    *m_alive = false;
}

QCoro::Task<ApiResult<QList<CurrenciesBoardResponse>>>
FinanceApiRepositoryImpl::fetchCurrenciesBoard(QString rateGroupId) {
    auto answer = co_await _remoteDataSource->fetchCurrenciesBoard(std::move(rateGroupId));
    co_return co_await readAnswer<QList<CurrenciesBoardResponse>>(
        std::move(answer), &CurrenciesBoardResponse::listFromJson);
}

QCoro::Task<ApiResult<RateGroups>>
FinanceApiRepositoryImpl::fetchGroupIdCurrencies(QString rateGroupId) {
    if (_cachedCurrencies && _lastFetchTime &&
        _lastFetchTime->msecsTo(m_clock()) < cacheLifetimeMs) {
        co_return copyOf(*_cachedCurrencies);
    }

    const std::shared_ptr<bool> alive = m_alive;
    auto answer = co_await _remoteDataSource->fetchGroupIdCurrencies(std::move(rateGroupId));
    if (!*alive)
        co_return co_await readAnswer<RateGroups>(std::move(answer), &RateGroups::fromJson);
    // The answer that arrived last wins the cache, however long the others take to be read.
    const quint64 arrival = ++m_arrivals;
    const bool arrived = answer.fold([](const ErrorResponse&) { return false; },
                                     [](const LinkedMap&) { return true; });
    auto groups = co_await readAnswer<RateGroups>(std::move(answer), &RateGroups::fromJson);
    if (!*alive)
        co_return groups;
    if (!arrived) {
        // A cache of any age is better than no rates at all.
        if (_cachedCurrencies)
            co_return copyOf(*_cachedCurrencies);
        co_return groups;
    }
    groups.fold([](const ErrorResponse&) {},
                [&](const RateGroups& read) {
                    if (arrival < m_cachedArrival)
                        return;
                    _cachedCurrencies = read;
                    _lastFetchTime = m_clock();
                    m_cachedArrival = arrival;
                });
    co_return groups;
}

RateGroups FinanceApiRepositoryImpl::parseCurrencies(const LinkedMap& json) const {
    return RateGroups::fromJson(json);
}

QCoro::Task<ApiResult<PrefLangResponse>> FinanceApiRepositoryImpl::fetchPrefLang() {
    auto answer = co_await _remoteDataSource->fetchPrefLang();
    co_return co_await readAnswer<PrefLangResponse>(std::move(answer), &PrefLangResponse::fromJson);
}

QCoro::Task<ApiResult<LetterResponse>> FinanceApiRepositoryImpl::fetchLetterRandom() {
    auto answer = co_await _remoteDataSource->fetchLetterRandom();
    co_return co_await readAnswer<LetterResponse>(std::move(answer), &LetterResponse::fromJson);
}

QCoro::Task<ApiResult<TimeSeriesResponse>>
FinanceApiRepositoryImpl::fetchTimeSeries(TimeSeriesRequest request) {
    auto answer = co_await _remoteDataSource->fetchTimeSeries(std::move(request));
    co_return co_await readAnswer<TimeSeriesResponse>(std::move(answer),
                                                      &TimeSeriesResponse::fromJson);
}
