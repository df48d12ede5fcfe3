#pragma once

#include "core/enum/currency_convertor_type.h"
#include "data/history/price_history_types.h"
#include "data/model/time_series.h"
#include "presentation/controllers/chart_range.h"
#include "presentation/controllers/price_age.h"
#include "presentation/widgets/chart/bar_chart_data.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQmlIntegration>

#include <chrono>
#include <functional>
#include <memory>

class AlertBook;
class PriceHistoryStore;

// One row's candles from the local price history, in the display currency, for the chart
// page's longer ranges and the detail page: the candles, their summary (last close, highest
// high, lowest low), what the chart item draws, and a fresh read of the history every 60
// seconds while the chart is shown. Each candle is converted with the rates at its own close;
// one whose rates lack the display currency's is left out rather than shown in Toman.
class PriceHistoryChart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the chart and detail page controllers")

    // A ChartRange read from the history (never hours25).
    Q_PROPERTY(int range READ rangeValue WRITE setRangeValue NOTIFY rangeChanged)
    // A read of the history is under way.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // A read has ended since the range was chosen: the candles are those of the range.
    Q_PROPERTY(bool loaded READ isLoaded NOTIFY isLoadingChanged)
    // The candles, oldest first, as TimeSeriesValues in the display currency.
    Q_PROPERTY(QVariantList candles READ candlesList NOTIFY candlesChanged)
    Q_PROPERTY(int candleCount READ candleCount NOTIFY candlesChanged)
    Q_PROPERTY(double lastClose READ lastClose NOTIFY summaryChanged)
    Q_PROPERTY(double highestHigh READ highestHigh NOTIFY summaryChanged)
    Q_PROPERTY(double lowestLow READ lowestLow NOTIFY summaryChanged)
    Q_PROPERTY(BarChartData chartData READ chartData NOTIFY chartDataChanged)
    // The display currency of the candles, named in the current language.
    Q_PROPERTY(QString currencyName READ currencyName NOTIFY currencyNameChanged)

public:
    static constexpr std::chrono::milliseconds defaultRefreshPeriod{60000};

    struct Dependencies {
        // None: every range has no candles.
        std::shared_ptr<PriceHistoryStore> store = nullptr;
        // The board's display currency, read at every read of the history.
        std::function<CurrencyConvertorType()> displayCurrency = [] {
            return CurrencyConvertorType::dollar;
        };
        std::chrono::milliseconds refreshPeriod = defaultRefreshPeriod;
        PriceAge::Clock clock = &PriceAge::systemClock;
        // The price alerts drawn as lines: the row's rules in the candles' currency. None: no
        // lines.
        std::shared_ptr<AlertBook> alerts = nullptr;
    };

    PriceHistoryChart(Dependencies dependencies, ChartRange range, QObject* parent = nullptr);
    ~PriceHistoryChart() override;

    // The row whose history is read.
    void setSymbol(const QString& symbol);
    // Shown: reads the history now and again every refresh period. Hidden: the refresh stops
    // and a read under way is dropped when it ends.
    void setActive(bool active);
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] bool refreshActive() const { return m_refreshTimer.isActive(); }

    // Reads the history and applies its candles.
    QCoro::Task<> load();
    // load() without waiting for it: F5, a tap, the refresh.
    Q_INVOKABLE void reload();

    // The candles in the display currency, oldest first, each converted with the rates at its
    // close; a candle without the display currency's rate is left out.
    [[nodiscard]] static QList<TimeSeriesValues>
    toDisplayCurrency(const QList<HistoryCandle>& candles, const QString& symbol,
                      CurrencyConvertorType type);

    [[nodiscard]] ChartRange range() const { return m_range; }
    void setRange(ChartRange range);
    [[nodiscard]] int rangeValue() const { return int(m_range); }
    void setRangeValue(int range);
    [[nodiscard]] bool isLoading() const { return m_loading > 0; }
    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    [[nodiscard]] const QList<TimeSeriesValues>& candles() const { return m_candles; }
    [[nodiscard]] QVariantList candlesList() const;
    [[nodiscard]] int candleCount() const { return int(m_candles.size()); }
    [[nodiscard]] double lastClose() const { return m_lastClose; }
    [[nodiscard]] double highestHigh() const { return m_highestHigh; }
    [[nodiscard]] double lowestLow() const { return m_lowestLow; }
    [[nodiscard]] BarChartData chartData() const;
    [[nodiscard]] CurrencyConvertorType currency() const { return m_currency; }
    [[nodiscard]] QString currencyName() const;

Q_SIGNALS:
    void rangeChanged();
    void isLoadingChanged();
    void candlesChanged();
    void summaryChanged();
    void chartDataChanged();
    void currencyNameChanged();

private:
    void apply(QList<TimeSeriesValues> candles);

    Dependencies m_dependencies;
    ChartRange m_range;
    QString m_symbol;
    bool m_active = false;
    // Reads under way; a read started before the latest change of range or row is dropped.
    int m_loading = 0;
    quint64 m_generation = 0;
    bool m_loaded = false;
    CurrencyConvertorType m_currency = CurrencyConvertorType::dollar;
    QList<TimeSeriesValues> m_candles;
    double m_lastClose = 0;
    double m_highestHigh = 0;
    double m_lowestLow = 0;
    QTimer m_refreshTimer;
};
