// Qt Quick tests of the candle chart item: its geometry for a known set of bars, the tooltip
// of the bar under the pointer, and a value range of no height. The QML cases live in
// candlestick_chart/; the singleton ChartFixture (module Zolvek.Test) builds their data.

#include "presentation/widgets/chart/bar_chart_data.h"
#include "utils/formatters.h"

#include <QQmlEngine>
#include <QtQuickTest>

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
};

class Setup : public QObject {
    Q_OBJECT

public Q_SLOTS:
    void applicationAvailable() {
        setDefaultFormattingLocale(u"en"_s);
        qmlRegisterSingletonInstance("Zolvek.Test", 1, 0, "ChartFixture", &m_fixture);
    }
    void qmlEngineAvailable(QQmlEngine* engine) { engine->addImportPath(u"qrc:/"_s); }

private:
    ChartFixture m_fixture;
};

QUICK_TEST_MAIN_WITH_SETUP(tst_candlestick_chart, Setup)

#include "tst_candlestick_chart.moc"
