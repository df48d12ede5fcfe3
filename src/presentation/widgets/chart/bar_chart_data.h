#pragma once

#include "presentation/widgets/chart/chart_bar_group.h"
#include "presentation/widgets/chart/chart_line.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QStringList>

// Everything a bar chart draws: the groups, the fixed value range with the step of its
// horizontal grid, one bottom label per group (empty where a group has none), and per group the
// lines of its tooltip, written in one direction (none: no tooltip for that group), and the
// dashed lines of price alerts across the plot. A value that passes through QML unchanged, from
// the controller to the chart item.
class BarChartData {
    Q_GADGET
    Q_PROPERTY(int groupCount READ groupCount)
    Q_PROPERTY(double minY MEMBER minY)
    Q_PROPERTY(double maxY MEMBER maxY)
    Q_PROPERTY(double step MEMBER step)
    Q_PROPERTY(QStringList bottomLabels MEMBER bottomLabels)
    Q_PROPERTY(int lineCount READ lineCount)

public:
    QList<ChartBarGroup> groups;
    double minY = 0;
    double maxY = 1;
    double step = 0.2;
    QStringList bottomLabels;
    QList<QStringList> tooltips;
    Qt::LayoutDirection textDirection = Qt::LeftToRight;
    // Within minY..maxY: the range is widened to take them in.
    QList<ChartLine> lines;

    [[nodiscard]] int groupCount() const { return int(groups.size()); }
    [[nodiscard]] int lineCount() const { return int(lines.size()); }

    friend bool operator==(const BarChartData&, const BarChartData&) = default;
};

Q_DECLARE_METATYPE(BarChartData)
