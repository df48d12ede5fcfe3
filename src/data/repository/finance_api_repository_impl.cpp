#include "finance_api_repository_impl.h"

#include "data/data_source/finance_api_remote_data_source.h"
#include "utils/json/format_error.h"
#include "utils/log_service.h"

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

// Reads a successful JSON answer with read(json); a failure, or a record that cannot be read,
// becomes the failure side.
template <typename Record, typename Json, typename Read>
ApiResult<Record> readAnswer(ApiResult<Json> answer, Read read) {
    return std::move(answer).fold([](ErrorResponse error) -> ApiResult<Record> { return error; },
                                  [&](Json json) -> ApiResult<Record> {
                                      try {
                                          return read(json);
                                      } catch (const FormatError& error) {
                                          return unreadable(error);
                                      }
                                  });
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
    co_return readAnswer<QList<CurrenciesBoardResponse>>(
        std::move(answer), [](const JsonList& rows) {
            QList<CurrenciesBoardResponse> records;
            records.reserve(rows.size());
            for (qsizetype i = 0; i < rows.size(); ++i) {
                if (!rows[i].isObject()) {
                    throw FormatError(u"board row %1 is %2, not an object"_s.arg(i).arg(
                        JsonValue::describeType(rows[i].type())));
                }
                try {
                    records.append(CurrenciesBoardResponse::fromJson(rows[i].toObject()));
                } catch (const FormatError& error) {
                    throw FormatError(u"board row %1: "_s.arg(i) + error.message());
                }
            }
            return records;
        });
}

QCoro::Task<ApiResult<RateGroups>>
FinanceApiRepositoryImpl::fetchGroupIdCurrencies(QString rateGroupId) {
    if (_cachedCurrencies && _lastFetchTime &&
        _lastFetchTime->msecsTo(m_clock()) < cacheLifetimeMs) {
        co_return *_cachedCurrencies;
    }

    const std::shared_ptr<bool> alive = m_alive;
    auto answer = co_await _remoteDataSource->fetchGroupIdCurrencies(std::move(rateGroupId));
    if (!*alive) {
        co_return std::move(answer).fold(
            [](ErrorResponse error) -> ApiResult<RateGroups> { return error; },
            [](LinkedMap) -> ApiResult<RateGroups> { return RateGroups(); });
    }
    co_return std::move(answer).fold(
        [this](ErrorResponse error) -> ApiResult<RateGroups> {
            // A cache of any age is better than no rates at all.
            if (_cachedCurrencies)
                return *_cachedCurrencies;
            return error;
        },
        [this](LinkedMap json) -> ApiResult<RateGroups> {
            try {
                _cachedCurrencies = parseCurrencies(json);
            } catch (const FormatError& error) {
                return unreadable(error);
            }
            _lastFetchTime = m_clock();
            return *_cachedCurrencies;
        });
}

RateGroups FinanceApiRepositoryImpl::parseCurrencies(const LinkedMap& json) const {
    RateGroups groups;
    for (const auto& [key, value] : json) {
        if (!value.isList()) {
            throw FormatError(u"rate group \"%1\" is %2, not a list"_s.arg(
                key, JsonValue::describeType(value.type())));
        }
        const JsonList& elements = value.toList();
        QList<CurrencyModel> currencies;
        currencies.reserve(elements.size());
        for (qsizetype i = 0; i < elements.size(); ++i) {
            if (!elements[i].isObject()) {
                throw FormatError(
                    u"rate group \"%1\"[%2] is %3, not an object"_s.arg(key).arg(i).arg(
                        JsonValue::describeType(elements[i].type())));
            }
            try {
                currencies.append(CurrencyModel::fromJson(elements[i].toObject()));
            } catch (const FormatError& error) {
                throw FormatError(u"rate group \"%1\"[%2]: "_s.arg(key).arg(i) + error.message());
            }
        }
        groups.insert(key, std::move(currencies));
    }
    return groups;
}

QCoro::Task<ApiResult<PrefLangResponse>> FinanceApiRepositoryImpl::fetchPrefLang() {
    auto answer = co_await _remoteDataSource->fetchPrefLang();
    co_return readAnswer<PrefLangResponse>(std::move(answer), &PrefLangResponse::fromJson);
}

QCoro::Task<ApiResult<LetterResponse>> FinanceApiRepositoryImpl::fetchLetterRandom() {
    auto answer = co_await _remoteDataSource->fetchLetterRandom();
    co_return readAnswer<LetterResponse>(std::move(answer), &LetterResponse::fromJson);
}

QCoro::Task<ApiResult<TimeSeriesResponse>>
FinanceApiRepositoryImpl::fetchTimeSeries(TimeSeriesRequest request) {
    auto answer = co_await _remoteDataSource->fetchTimeSeries(std::move(request));
    co_return readAnswer<TimeSeriesResponse>(std::move(answer), &TimeSeriesResponse::fromJson);
}
