#pragma once

#include "domain/repository/finance_api_repository.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>

class FinanceApiRemoteDataSource;

// Reads the data source's JSON into records and keeps the rate groups for five minutes.
class FinanceApiRepositoryImpl : public FinanceApiRepository {
public:
    // The current local time; tests pass their own clock.
    using Clock = std::function<QDateTime()>;

    static constexpr qint64 cacheLifetimeMs = 5 * 60 * 1000;

    explicit FinanceApiRepositoryImpl(std::shared_ptr<FinanceApiRemoteDataSource> remoteDataSource,
                                      Clock clock = {});
    ~FinanceApiRepositoryImpl() override;

    QCoro::Task<ApiResult<QList<CurrenciesBoardResponse>>>
    fetchCurrenciesBoard(QString rateGroupId) override;
    QCoro::Task<ApiResult<RateGroups>> fetchGroupIdCurrencies(QString rateGroupId) override;
    RateGroups parseCurrencies(const LinkedMap& json) const override;
    QCoro::Task<ApiResult<PrefLangResponse>> fetchPrefLang() override;
    QCoro::Task<ApiResult<LetterResponse>> fetchLetterRandom() override;
    QCoro::Task<ApiResult<TimeSeriesResponse>> fetchTimeSeries(TimeSeriesRequest request) override;

private:
    std::shared_ptr<FinanceApiRemoteDataSource> _remoteDataSource;
    Clock m_clock;
    // One slot, whatever the rate group id: only group "5" is ever asked for.
    std::optional<RateGroups> _cachedCurrencies;
    std::optional<QDateTime> _lastFetchTime;
    // Rate-group answers counted as they arrive, and the count of the one in the cache.
    quint64 m_arrivals = 0;
    quint64 m_cachedArrival = 0;
    // False once the repository is gone: a call that was still waiting then (the client cancels
    // it as it goes) must leave the cache alone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
