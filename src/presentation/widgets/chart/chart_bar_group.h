#pragma once

#include "presentation/widgets/chart/chart_bar.h"

#include <QList>

// The bars standing at one x position, drawn in list order (later bars over earlier ones).
struct ChartBarGroup {
    double x = 0;
    QList<ChartBar> bars;

    friend bool operator==(const ChartBarGroup&, const ChartBarGroup&) = default;
};
