/*
 * Drives the chart page from two sources: candles fetched as a time series and kept here, and a
 * history chart that is made active only for the longer ranges. onReady() reads the page's
 * arguments and starts the first fetch; a good answer is sorted, summarised and announced, and
 * starts the timer for the next fetch, while a failure empties the candles and sets the error
 * text. Chart data is not stored but built on each read from the candles, the summary and the
 * alert rules, so a change of language, sizes or rules needs only chartDataChanged. Once onClose()
 * has set m_closed, late answers are dropped and no timer starts.
 */
#include "presentation/controllers/currency_board_chart_page_controller.h"

#include "data/alerts/alert_book.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "l10n/l10n.h"
#include "platform/app_locale.h"
#include "platform/navigation_arguments.h"
#include "platform/navigator.h"
#include "platform/uncaught_errors.h"
#include "presentation/controllers/alert_chart_lines.h"
#include "presentation/resource/app_dimens.h"
#include "presentation/theme/app_theme.h"
#include "presentation/widgets/chart/candle_tooltip.h"
#include "presentation/widgets/chart/chart_axis.h"
#include "presentation/widgets/chart/chart_geometry.h"
#include "utils/formatters.h"
#include "utils/log_service.h"

#include <QPointer>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// Oldest first; the time stamps carry microseconds beyond QDateTime's milliseconds.
bool isOlder(const TimeSeriesValues& a, const TimeSeriesValues& b) {
    // Two stamps in the same millisecond, with 200 and 700 extra microseconds, are equal in this
    // test and put in order by the next one.
    if (a.datetime() != b.datetime())
        return a.datetime() < b.datetime();
    return a.preciseDatetime().extraMicroseconds() < b.preciseDatetime().extraMicroseconds();
}

} // namespace

// m_dependencies is declared ahead of m_priceAge and m_history, so it is filled before they are
// built from its clock and period; keep that order in the class. With the default period of 60
// seconds the age limit is 120 seconds.
CurrencyBoardChartPageController::CurrencyBoardChartPageController(Dependencies dependencies)
    : m_dependencies(std::move(dependencies))
    // Old once two refreshes in a row have not brought a new answer.
    , m_priceAge(m_dependencies.clock, 2 * m_dependencies.refreshPeriod)
    , m_history({.store = m_dependencies.priceHistory,
                 .displayCurrency = m_dependencies.displayCurrency,
                 .refreshPeriod = m_dependencies.refreshPeriod,
                 .clock = m_dependencies.clock,
                 .alerts = m_dependencies.alerts},
                ChartRange::days7) {
    Q_ASSERT(m_dependencies.fetchTimeSeriesUseCase);
    Q_ASSERT(m_dependencies.navigator);
    // The bar widths come from the size table, which is recomputed after a language change.
    connect(&AppDimens::instance(), &AppDimens::changed, this,
            &CurrencyBoardChartPageController::chartDataChanged);
    // The tooltips are written in the current language and formatting locale.
    connect(&L10n::instance(), &L10n::languageChanged, this,
            &CurrencyBoardChartPageController::chartDataChanged);
    connect(&Formatters::instance(), &Formatters::localeChanged, this,
            &CurrencyBoardChartPageController::chartDataChanged);
    // A rule added, changed, paused or removed moves the alert lines.
    if (m_dependencies.alerts)
        connect(m_dependencies.alerts.get(), &AlertBook::rulesChanged, this,
                &CurrencyBoardChartPageController::chartDataChanged);
}

CurrencyBoardChartPageController::~CurrencyBoardChartPageController() = default;

void CurrencyBoardChartPageController::onReady() {
    const QVariantMap arguments = m_dependencies.navigator->arguments();
    m_currencyBoardData = requiredArgument<CurrenciesBoardResponse>(
        arguments, u"currency_board_data"_s, "the chart page");
    m_timeSeriesRequest =
        requiredArgument<TimeSeriesRequest>(arguments, u"time_series_request"_s, "the chart page");
    // Both arguments are read before either signal is sent, so a listener finds the two new values
    // together, and a missing argument throws before anything is announced or fetched.
    Q_EMIT currencyBoardDataChanged();
    Q_EMIT timeSeriesRequestChanged();
    m_history.setSymbol(m_currencyBoardData.symbol().value_or(QString()));
    UncaughtErrors::runDetached(fetchCandles());
}

void CurrencyBoardChartPageController::onClose() {
    // Destroying the timer prevents further fetches but does not end one that is already waiting;
    // this flag is what makes that one drop its answer.
    m_closed = true;
    m_autoRefreshTimer.reset();
    m_history.setActive(false);
}

void CurrencyBoardChartPageController::refetch() {
    if (m_range == ChartRange::hours25)
        UncaughtErrors::runDetached(fetchCandles());
    else
        m_history.reload();
}

void CurrencyBoardChartPageController::setRange(ChartRange range) {
    // Choosing the range already shown loads nothing; refetch() is the way to read it again.
    if (m_range == range || m_closed)
        return;
    m_range = range;
    Q_EMIT rangeChanged();
    if (range == ChartRange::hours25) {
        m_history.setActive(false);
        UncaughtErrors::runDetached(fetchCandles());
        return;
    }
    m_history.setRange(range);
    m_history.setActive(true);
}

void CurrencyBoardChartPageController::setRangeValue(int range) {
    // A plain number from QML may name no range, so it is limited first: -1 becomes hours25 and 9
    // becomes year1. This relies on those two being the first and last enumerators, so a new range
    // has to be placed between them.
    setRange(ChartRange(std::clamp(range, int(ChartRange::hours25), int(ChartRange::year1))));
}

QCoro::Task<> CurrencyBoardChartPageController::fetchCandles() {
    // The page can be destroyed during the wait below, so after it no member is used until this
    // pointer has been checked.
    QPointer<CurrencyBoardChartPageController> self(this);
    setLoading(true);
    setErrorText({});
    m_priceAge.setUpdating(true);

    // Stays empty only if the call threw. A failure that came back as an ErrorResponse is a result
    // too, and reaches applyFailure() through the fold.
    std::optional<ApiResult<TimeSeriesResponse>> result;
    try {
        result = co_await m_dependencies.fetchTimeSeriesUseCase->call(m_timeSeriesRequest);
    } catch (const std::exception& error) {
        // An answer that could not be read into records ends like any failure, not with a
        // spinner that never stops.
        LogService::logError(u"Time series could not be read"_s, QString::fromUtf8(error.what()));
    }
    // A result that arrives after the page has closed is dropped, and starts no timer.
    if (!self || m_closed)
        co_return;

    if (!result) {
        applyFailure();
    } else {
        std::move(*result).fold([this](ErrorResponse&&) { applyFailure(); },
                                [this](TimeSeriesResponse&& response) {
                                    _applyResponse(response);
                                    // The empty time takes back a failure noted by an earlier
                                    // applyFailure(), so that the age line goes by the answer
                                    // recorded next.
                                    m_priceAge.setFailedAt({});
                                    m_priceAge.setAnsweredAt(m_dependencies.clock().toUTC());
                                    _startAutoRefresh();
                                });
    }
    // Success and failure both end here. The early return above skips it, because by then the page
    // is closed or gone.
    m_priceAge.setUpdating(false);
    setLoading(false);
}

void CurrencyBoardChartPageController::applyFailure() {
    // Whatever the failure says, the page shows "No Data"; a running timer keeps running.
    setErrorText(L10n::instance().noData());
    // The candles are gone: the age line tells when this try failed, not when the last came.
    m_priceAge.setFailedAt(m_dependencies.clock().toUTC());
    // candlesChanged is sent only if there were candles to lose, so repeated failures do not
    // announce an empty list again.
    if (!m_candles.isEmpty()) {
        m_candles.clear();
        Q_EMIT candlesChanged();
    }
    setSummary(0, 0, 0);
    Q_EMIT chartDataChanged();
}

void CurrencyBoardChartPageController::_applyResponse(const TimeSeriesResponse& response) {
    // An answer without values counts as one with no candles. The sort is stable, so candles with
    // equal stamps keep the order they came in.
    QList<TimeSeriesValues> values = response.values().value_or(QList<TimeSeriesValues>());
    std::stable_sort(values.begin(), values.end(), isOlder);
    m_candles = std::move(values);
    Q_EMIT candlesChanged();

    const ChartGeometry::Summary summary = ChartGeometry::summarize(m_candles);
    setSummary(summary.lastClose, summary.highestHigh, summary.lowestLow);
    // Sent last, because chartData() reads both the candles and the summary, and both have to be
    // new by then.
    Q_EMIT chartDataChanged();
}

void CurrencyBoardChartPageController::_startAutoRefresh() {
    if (m_closed)
        return; // no timer outlives the page
    // Assigning a new timer deletes the one before it, so at most one runs, and the period is
    // counted anew from the last good answer.
    m_autoRefreshTimer = std::make_unique<QTimer>();
    m_autoRefreshTimer->setInterval(m_dependencies.refreshPeriod);
    // Also while a range of the history is shown (which refreshes itself): the age line above
    // the chart keeps telling how old the service's candles are, and "25 h" stays current.
    connect(m_autoRefreshTimer.get(), &QTimer::timeout, this,
            [this] { UncaughtErrors::runDetached(fetchCandles()); });
    m_autoRefreshTimer->start();
}

double CurrencyBoardChartPageController::niceInterval(double min, double max) {
    return ChartGeometry::niceInterval(min, max);
}

QList<ChartBarGroup> CurrencyBoardChartPageController::buildGroups() const {
    return buildGroups(m_candles, AppDimens::instance().space2(), AppDimens::instance().space12());
}

QList<ChartBarGroup>
CurrencyBoardChartPageController::buildGroups(const QList<TimeSeriesValues>& candles,
                                              double wickWidth, double bodyWidth) {
    return ChartGeometry::buildGroups(candles, wickWidth, bodyWidth, riseColor(), fallColor());
}

QColor CurrencyBoardChartPageController::riseColor() {
    return AppThemes::instance().riseColor();
}

QColor CurrencyBoardChartPageController::fallColor() {
    return AppThemes::instance().fallColor();
}

BarChartData CurrencyBoardChartPageController::chartDataFor(const QList<TimeSeriesValues>& candles,
                                                            double highestHigh, double lowestLow,
                                                            double wickWidth, double bodyWidth,
                                                            bool dated,
                                                            const QList<ChartLine>& lines) {
    BarChartData data;
    data.groups = buildGroups(candles, wickWidth, bodyWidth);
    if (!candles.isEmpty())
        data.lines = lines;
    QList<double> lineValues;
    // The values come from data.lines rather than from the argument, so lines left out for want of
    // candles do not widen the range either.
    for (const ChartLine& line : std::as_const(data.lines))
        lineValues.append(line.value);
    const ChartAxis::ValueRange range = ChartAxis::valueRange(highestHigh, lowestLow, lineValues);
    data.minY = range.minY;
    data.maxY = range.maxY;
    data.step = range.step;
    // Labels and tooltips are appended one per candle in candle order, so index i means the same
    // candle in both lists.
    data.bottomLabels.reserve(candles.size());
    for (qsizetype i = 0; i < candles.size(); ++i)
        data.bottomLabels.append(dated ? ChartAxis::bottomDateLabel(double(i), candles)
                                       : ChartAxis::bottomLabel(double(i), candles));
    const auto texts = L10n::instance().localizations();
    data.tooltips.reserve(candles.size());
    for (const auto& candle : candles)
        data.tooltips.append(CandleTooltip::lines(candle, *texts, dated));
    // The direction follows the language of the catalogue that the tooltips were just written
    // with, not the formatting locale, which is set separately.
    data.textDirection =
        AppLocale::isRightToLeft(texts->languageCode()) ? Qt::RightToLeft : Qt::LeftToRight;
    return data;
}

BarChartData CurrencyBoardChartPageController::chartData() const {
    // The service's candles are against the dollar: only rules made in dollars are lines on them.
    const QList<ChartLine> lines =
        m_dependencies.alerts
            ? AlertChartLines::of(m_dependencies.alerts->rules(),
                                  m_currencyBoardData.symbol().value_or(QString()),
                                  CurrencyConvertorType::dollar)
            : QList<ChartLine>();
    // The candles are hourly, so they are not dated: hours stand under them and in their tooltips.
    return chartDataFor(m_candles, m_highestHigh, m_lowestLow, AppDimens::instance().space2(),
                        AppDimens::instance().space12(), false, lines);
}

QVariantList CurrencyBoardChartPageController::candlesList() const {
    QVariantList list;
    list.reserve(m_candles.size());
    for (const auto& candle : m_candles)
        list.append(QVariant::fromValue(candle));
    return list;
}

void CurrencyBoardChartPageController::setLoading(bool loading) {
    // m_isLoading starts out true, so the first fetch sends no signal when it begins, only when it
    // ends.
    if (m_isLoading == loading)
        return;
    m_isLoading = loading;
    Q_EMIT isLoadingChanged();
}

void CurrencyBoardChartPageController::setErrorText(const QString& text) {
    // fetchCandles() clears the text at its start, so after a failure the message goes away during
    // the next try and is announced again if that one fails too.
    if (m_errorText == text)
        return;
    m_errorText = text;
    Q_EMIT errorTextChanged();
}

void CurrencyBoardChartPageController::setSummary(double lastClose, double highestHigh,
                                                  double lowestLow) {
    // All three values are stored before the one signal they share, so a listener does not see a
    // mix of old and new. Unlike the setters above, this one signals even when nothing has
    // changed.
    m_lastClose = lastClose;
    m_highestHigh = highestHigh;
    m_lowestLow = lowestLow;
    Q_EMIT summaryChanged();
}
