#include "presentation/controllers/price_history_chart.h"

#include "data/alerts/alert_book.h"
#include "data/history/price_history_store.h"
#include "l10n/l10n.h"
#include "platform/uncaught_errors.h"
#include "presentation/controllers/alert_chart_lines.h"
#include "presentation/controllers/currency_board_chart_page_controller.h"
#include "presentation/resource/app_dimens.h"
#include "presentation/widgets/chart/chart_geometry.h"
#include "utils/formatters.h"

#include <QPointer>

#include <algorithm>

PriceHistoryChart::PriceHistoryChart(Dependencies dependencies, ChartRange range, QObject* parent)
    : QObject(parent)
    , m_dependencies(std::move(dependencies))
    , m_range(range == ChartRange::hours25 ? ChartRange::days7 : range) {
    m_currency = m_dependencies.displayCurrency();
    m_refreshTimer.setInterval(m_dependencies.refreshPeriod);
    connect(&m_refreshTimer, &QTimer::timeout, this, &PriceHistoryChart::reload);
    // Bar widths, tooltips and date labels follow the size table, the language and the locale.
    connect(&AppDimens::instance(), &AppDimens::changed, this,
            &PriceHistoryChart::chartDataChanged);
    connect(&L10n::instance(), &L10n::languageChanged, this, [this] {
        Q_EMIT chartDataChanged();
        Q_EMIT currencyNameChanged();
    });
    connect(&Formatters::instance(), &Formatters::localeChanged, this,
            &PriceHistoryChart::chartDataChanged);
    if (m_dependencies.alerts)
        connect(m_dependencies.alerts.get(), &AlertBook::rulesChanged, this,
                &PriceHistoryChart::chartDataChanged);
}

PriceHistoryChart::~PriceHistoryChart() = default;

void PriceHistoryChart::setSymbol(const QString& symbol) {
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    ++m_generation;
    if (m_active)
        reload();
}

void PriceHistoryChart::setActive(bool active) {
    if (m_active == active)
        return;
    m_active = active;
    ++m_generation;
    if (active) {
        reload();
        m_refreshTimer.start();
    } else {
        m_refreshTimer.stop();
    }
}

void PriceHistoryChart::setRange(ChartRange range) {
    if (range == ChartRange::hours25 || range == m_range)
        return;
    m_range = range;
    ++m_generation;
    // The candles of the range before are not this range's: the page waits for the new ones.
    m_loaded = false;
    Q_EMIT rangeChanged();
    Q_EMIT isLoadingChanged();
    if (m_active) {
        reload();
        // A choice restarts the period, as an answer does on the service's range.
        m_refreshTimer.start();
    }
}

void PriceHistoryChart::setRangeValue(int range) {
    setRange(ChartRange(std::clamp(range, int(ChartRange::days7), int(ChartRange::year1))));
}

void PriceHistoryChart::reload() {
    UncaughtErrors::runDetached(load());
}

QCoro::Task<> PriceHistoryChart::load() {
    QPointer<PriceHistoryChart> self(this);
    const quint64 generation = m_generation;
    const ChartRange range = m_range;
    const QString symbol = m_symbol;
    const CurrencyConvertorType currency = m_dependencies.displayCurrency();
    ++m_loading;
    if (m_loading == 1)
        Q_EMIT isLoadingChanged();

    QList<HistoryCandle> candles;
    const std::optional<HistoryRange> historyRange = ChartRanges::historyRange(range);
    if (m_dependencies.store && historyRange && !symbol.isEmpty())
        candles = co_await m_dependencies.store->candles(symbol, *historyRange,
                                                         m_dependencies.clock().toUTC());
    if (!self)
        co_return;
    --m_loading;
    // A read for a range, row or showing before the last change is not what the page shows now.
    if (generation == m_generation) {
        if (m_currency != currency) {
            m_currency = currency;
            Q_EMIT currencyNameChanged();
        }
        m_loaded = true;
        apply(toDisplayCurrency(candles, symbol, currency));
    }
    Q_EMIT isLoadingChanged();
}

void PriceHistoryChart::apply(QList<TimeSeriesValues> candles) {
    m_candles = std::move(candles);
    Q_EMIT candlesChanged();
    const ChartGeometry::Summary summary = ChartGeometry::summarize(m_candles);
    m_lastClose = summary.lastClose;
    m_highestHigh = summary.highestHigh;
    m_lowestLow = summary.lowestLow;
    Q_EMIT summaryChanged();
    Q_EMIT chartDataChanged();
}

QList<TimeSeriesValues> PriceHistoryChart::toDisplayCurrency(const QList<HistoryCandle>& candles,
                                                             const QString& symbol,
                                                             CurrencyConvertorType type) {
    QList<TimeSeriesValues> converted;
    converted.reserve(candles.size());
    for (const HistoryCandle& candle : candles) {
        // Without the rate convert() would keep the price in Toman, mixed in among the others.
        if (type != CurrencyConvertorType::toman && !candle.rates.rate(type))
            continue;
        auto in = [&](double toman) {
            return candle.rates.convert(symbol, toman, type).value_or(toman);
        };
        const double open = in(candle.price.open);
        const double close = in(candle.price.close);
        // A conversion that divides by the price (the Toman rows) may turn high and low over.
        const double high = in(candle.price.high);
        const double low = in(candle.price.low);
        converted.append(TimeSeriesValues({.datetime = PreciseDateTime(candle.start.toUTC()),
                                           .open = open,
                                           .high = std::max({high, low, open, close}),
                                           .low = std::min({high, low, open, close}),
                                           .close = close}));
    }
    return converted;
}

BarChartData PriceHistoryChart::chartData() const {
    // Drawn as the chart page draws the service's candles, with dates instead of hours. The
    // lines are those of rules in the currency these candles were read in, which a change of
    // display currency moves along with the candles at the next read.
    const QList<ChartLine> lines =
        m_dependencies.alerts
            ? AlertChartLines::of(m_dependencies.alerts->rules(), m_symbol, m_currency)
            : QList<ChartLine>();
    return CurrencyBoardChartPageController::chartDataFor(
        m_candles, m_highestHigh, m_lowestLow, AppDimens::instance().space2(),
        AppDimens::instance().space12(), true, lines);
}

QString PriceHistoryChart::currencyName() const {
    return CurrencyConvertorTypes::localizedName(m_currency, *L10n::instance().localizations());
}

QVariantList PriceHistoryChart::candlesList() const {
    QVariantList list;
    list.reserve(m_candles.size());
    for (const auto& candle : m_candles)
        list.append(QVariant::fromValue(candle));
    return list;
}
