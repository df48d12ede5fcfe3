#pragma once

#include "data/model/currencies_board_response.h"
#include "data/model/time_series.h"
#include "platform/controller.h"
#include "presentation/controllers/chart_range.h"
#include "presentation/controllers/price_age.h"
#include "presentation/controllers/price_history_chart.h"
#include "presentation/widgets/chart/bar_chart_data.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqml.h>
#include <QtQmlIntegration>

#include <chrono>
#include <functional>
#include <memory>

class AlertBook;
class FetchTimeSeriesUseCase;
class PriceHistoryStore;
class Navigator;

// The state of the chart page: one board row's hourly candles, their summary (last close,
// highest high, lowest low), the bar groups that draw them, and a refetch every 60 seconds
// while the page is open. Those are the service's last 25 hours against the dollar; the longer
// ranges come from the local price history in the display currency, through `history`.
class CurrencyBoardChartPageController : public Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the chart route's binding")

    Q_PROPERTY(CurrenciesBoardResponse currencyBoardData READ currencyBoardData NOTIFY
                   currencyBoardDataChanged)
    Q_PROPERTY(
        TimeSeriesRequest timeSeriesRequest READ timeSeriesRequest NOTIFY timeSeriesRequestChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    // The candles, oldest first, as TimeSeriesValues.
    Q_PROPERTY(QVariantList candles READ candlesList NOTIFY candlesChanged)
    Q_PROPERTY(int candleCount READ candleCount NOTIFY candlesChanged)
    Q_PROPERTY(double lastClose READ lastClose NOTIFY summaryChanged)
    Q_PROPERTY(double highestHigh READ highestHigh NOTIFY summaryChanged)
    Q_PROPERTY(double lowestLow READ lowestLow NOTIFY summaryChanged)
    // What the chart item draws: buildGroups(), the value range, the bottom labels and the
    // tooltips.
    Q_PROPERTY(BarChartData chartData READ chartData NOTIFY chartDataChanged)
    // How old the candles are: the time of the last answer handled.
    Q_PROPERTY(PriceAge* priceAge READ priceAge CONSTANT)
    // The range shown, a ChartRange: hours25 (the service's candles, the properties above) or
    // one read from the price history (those of `history`).
    Q_PROPERTY(int range READ rangeValue WRITE setRangeValue NOTIFY rangeChanged)
    Q_PROPERTY(PriceHistoryChart* history READ history CONSTANT)

public:
    static constexpr std::chrono::milliseconds defaultRefreshPeriod{60000};
    // The candles' colours, the theme's: rising (open <= close) and falling.
    [[nodiscard]] static QColor riseColor();
    [[nodiscard]] static QColor fallColor();

    struct Dependencies {
        std::shared_ptr<FetchTimeSeriesUseCase> fetchTimeSeriesUseCase;
        Navigator* navigator = nullptr;
        std::chrono::milliseconds refreshPeriod = defaultRefreshPeriod;
        PriceAge::Clock clock = &PriceAge::systemClock;
        // The longer ranges: the store and the board's display currency.
        std::shared_ptr<PriceHistoryStore> priceHistory = nullptr;
        std::function<CurrencyConvertorType()> displayCurrency = [] {
            return CurrencyConvertorType::dollar;
        };
        // The price alerts whose lines the charts draw; none: no lines.
        std::shared_ptr<AlertBook> alerts = nullptr;
    };

    explicit CurrencyBoardChartPageController(Dependencies dependencies);
    ~CurrencyBoardChartPageController() override;

    // Reads "currency_board_data" and "time_series_request", then starts fetchCandles(). A
    // missing key or a value of another type is a programming error: std::invalid_argument.
    void onReady() override;
    // Stops the refresh; a fetch still under way is discarded when it ends.
    void onClose() override;

    // Fetches and applies one time series. isLoading is true while it runs.
    QCoro::Task<> fetchCandles();
    // Loads the range shown again without waiting for it (the page's tap on the chart, F5):
    // fetchCandles() on the service's range, a fresh read of the history on the others.
    Q_INVOKABLE void refetch();

    // The step between labelled values of a value axis from min to max: 1, 2 or 5 times a
    // power of ten, for about five intervals. Finite arguments only.
    [[nodiscard]] static double niceInterval(double min, double max);
    // The bar groups of the current candles: per candle a wick (low to high, space2 wide) and
    // over it a body (open to close, space12 wide), green when open <= close, else red.
    [[nodiscard]] QList<ChartBarGroup> buildGroups() const;
    [[nodiscard]] static QList<ChartBarGroup> buildGroups(const QList<TimeSeriesValues>& candles,
                                                          double wickWidth, double bodyWidth);
    // The chart of these candles with this summary: groups, value range, bottom labels, and the
    // candles' tooltips in the current language and formatting locale. Dated: dates under the
    // candles and in their tooltips (the longer ranges), instead of hours. The lines (of price
    // alerts) widen the value range to take them in; without candles there is nothing to draw
    // them against, and they are left out.
    [[nodiscard]] static BarChartData chartDataFor(const QList<TimeSeriesValues>& candles,
                                                   double highestHigh, double lowestLow,
                                                   double wickWidth, double bodyWidth,
                                                   bool dated = false,
                                                   const QList<ChartLine>& lines = {});

    [[nodiscard]] const CurrenciesBoardResponse& currencyBoardData() const {
        return m_currencyBoardData;
    }
    [[nodiscard]] const TimeSeriesRequest& timeSeriesRequest() const { return m_timeSeriesRequest; }
    [[nodiscard]] bool isLoading() const { return m_isLoading; }
    [[nodiscard]] const QString& errorText() const { return m_errorText; }
    [[nodiscard]] const QList<TimeSeriesValues>& candles() const { return m_candles; }
    [[nodiscard]] QVariantList candlesList() const;
    [[nodiscard]] int candleCount() const { return int(m_candles.size()); }
    [[nodiscard]] double lastClose() const { return m_lastClose; }
    [[nodiscard]] double highestHigh() const { return m_highestHigh; }
    [[nodiscard]] double lowestLow() const { return m_lowestLow; }
    [[nodiscard]] BarChartData chartData() const;
    [[nodiscard]] bool autoRefreshActive() const { return m_autoRefreshTimer != nullptr; }
    [[nodiscard]] PriceAge* priceAge() { return &m_priceAge; }
    [[nodiscard]] ChartRange range() const { return m_range; }
    // Another range: the history's are read at once, and again every refresh period while
    // shown; back on the service's, its candles are fetched again at once. The service's own
    // refresh runs on in every range.
    void setRange(ChartRange range);
    [[nodiscard]] int rangeValue() const { return int(m_range); }
    void setRangeValue(int range);
    [[nodiscard]] PriceHistoryChart* history() { return &m_history; }

    // Internal steps of fetchCandles, reachable for tests.
    void _applyResponse(const TimeSeriesResponse& response);
    void _startAutoRefresh();

Q_SIGNALS:
    void currencyBoardDataChanged();
    void timeSeriesRequestChanged();
    void isLoadingChanged();
    void errorTextChanged();
    void candlesChanged();
    void summaryChanged();
    void chartDataChanged();
    void rangeChanged();

private:
    void applyFailure();
    void setLoading(bool loading);
    void setErrorText(const QString& text);
    void setSummary(double lastClose, double highestHigh, double lowestLow);

    Dependencies m_dependencies;
    CurrenciesBoardResponse m_currencyBoardData;
    TimeSeriesRequest m_timeSeriesRequest;
    bool m_isLoading = true;
    QString m_errorText;
    QList<TimeSeriesValues> m_candles;
    double m_lastClose = 0;
    double m_highestHigh = 0;
    double m_lowestLow = 0;
    std::unique_ptr<QTimer> m_autoRefreshTimer;
    bool m_closed = false;
    PriceAge m_priceAge;
    ChartRange m_range = ChartRange::hours25;
    PriceHistoryChart m_history;
};

// What the chart controller hands to the chart item, a value type in QML; known to the QML tools
// through this registration.
struct BarChartDataQml {
    Q_GADGET
    QML_FOREIGN(BarChartData)
    QML_ANONYMOUS
};
