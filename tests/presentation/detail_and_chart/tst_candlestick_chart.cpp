// Qt Quick tests of the candle chart item: its geometry for a known set of bars, the tooltip
// of the candle under the pointer and where it stands, the value labels, the dashed lines of
// price alerts with their tags, and a value range of no height. The QML cases live in
// candlestick_chart/; the singleton ChartFixture (module Zolvek.Test) builds their data.

#include "l10n/l10n.h"
#include "presentation/controllers/currency_board_chart_page_controller.h"
#include "presentation/theme/app_fonts.h"
#include "presentation/widgets/chart/bar_chart_data.h"
#include "utils/formatters.h"

#include <QQmlEngine>
#include <QtQuickTest>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

class ChartFixture : public QObject {
    Q_OBJECT

public:
    // Chart data from plain values: groups as [x, [[fromY, toY, "#colour", width], ...]].
    Q_INVOKABLE BarChartData data(const QVariantList& groups, double minY, double maxY, double step,
                                  const QStringList& bottomLabels) const {
        BarChartData data;
        for (const QVariant& entry : groups) {
            const QVariantList group = entry.toList();
            ChartBarGroup barGroup{.x = group.value(0).toDouble(), .bars = {}};
            for (const QVariant& barEntry : group.value(1).toList()) {
                const QVariantList bar = barEntry.toList();
                barGroup.bars.append(ChartBar{.fromY = bar.value(0).toDouble(),
                                              .toY = bar.value(1).toDouble(),
                                              .color = QColor(bar.value(2).toString()),
                                              .width = bar.value(3).toDouble()});
            }
            data.groups.append(barGroup);
        }
        data.minY = minY;
        data.maxY = maxY;
        data.step = step;
        data.bottomLabels = bottomLabels;
        return data;
    }

    // The same data with the lines of price alerts across it: [value, "label", "#colour"].
    Q_INVOKABLE BarChartData withLines(BarChartData data, const QVariantList& lines) const {
        for (const QVariant& entry : lines) {
            const QVariantList line = entry.toList();
            data.lines.append(ChartLine{.value = line.value(0).toDouble(),
                                        .label = line.value(1).toString(),
                                        .color = QColor(line.value(2).toString())});
        }
        return data;
    }

    // The chart data the chart page gets for these candles ([time, open, high, low, close],
    // oldest first) in this language, tooltips included.
    Q_INVOKABLE BarChartData candles(const QVariantList& candles, const QString& language) const {
        L10n::instance().setLanguage(language);
        setDefaultFormattingLocale(language);
        QList<TimeSeriesValues> values;
        double highest = -std::numeric_limits<double>::infinity();
        double lowest = std::numeric_limits<double>::infinity();
        for (const QVariant& entry : candles) {
            const QVariantList c = entry.toList();
            values.append(
                TimeSeriesValues({.datetime = PreciseDateTime::parse(c.value(0).toString()),
                                  .open = c.value(1).toDouble(),
                                  .high = c.value(2).toDouble(),
                                  .low = c.value(3).toDouble(),
                                  .close = c.value(4).toDouble()}));
            highest = std::max(highest, values.constLast().high());
            lowest = std::min(lowest, values.constLast().low());
        }
        return CurrencyBoardChartPageController::chartDataFor(values, highest, lowest, 2, 14);
    }
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        setDefaultFormattingLocale(u"en"_s);
        // The program's fonts: its Latin family draws Persian digits from a fallback font.
        AppFonts::install();
        qmlRegisterSingletonInstance("Zolvek.Test", 1, 0, "ChartFixture", &m_fixture);
    }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(u"qrc:/"_s); }

private:
    ChartFixture m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_candlestick_chart, Setup)

#include "tst_candlestick_chart.moc"
