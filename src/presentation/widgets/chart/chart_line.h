#pragma once

#include <QColor>
#include <QString>

// A dashed horizontal line across a chart's plot at one value (a price alert's line), with its
// label in a tag at the value axis.
struct ChartLine {
    double value = 0;
    QString label;
    QColor color;

    friend bool operator==(const ChartLine&, const ChartLine&) = default;
};
