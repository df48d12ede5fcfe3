#pragma once

#include <QColor>

// One bar of a bar chart: a floating span of values at its group's x, with square corners.
struct ChartBar {
    double fromY = 0;
    double toY = 0;
    QColor color;
    // In logical pixels.
    double width = 0;

    friend bool operator==(const ChartBar&, const ChartBar&) = default;
};
