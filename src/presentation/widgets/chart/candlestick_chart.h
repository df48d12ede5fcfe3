#pragma once

#include "presentation/widgets/chart/bar_chart_data.h"

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QTextLayout>
#include <QVariantList>
#include <QtQmlIntegration>

#include <memory>
#include <vector>

// A bar chart of floating bars, drawn as candlesticks: at each group's x its bars (a thin
// wick, then a wide body over it), a fixed value range with a horizontal grid line at every
// step, vertical grid lines under the labelled groups, a dim border on all four sides, value
// labels in a band on the left (48 px, wider when fraction labels need more) and group labels
// in a 22 px band at the bottom. The group under the mouse pointer (or a touch) gets a tooltip
// with the lines the data gives for it, beside it in the plot area. The lines of price alerts
// cross the plot dashed, each with its value in a tag at the value axis, where the axis labels
// give way to it.
//
// Our own item rather than Qt Charts, which needs QtWidgets and has no floating bars of their
// own widths.
class CandlestickChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(BarChartData chartData READ chartData WRITE setChartData NOTIFY chartDataChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(qreal lineWidth READ lineWidth WRITE setLineWidth NOTIFY lineWidthChanged)
    Q_PROPERTY(QColor gridColor READ gridColor WRITE setGridColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor labelColor READ labelColor WRITE setLabelColor NOTIFY colorsChanged)
    // The group under the pointer or touch, -1 when none.
    Q_PROPERTY(int highlightedGroup READ highlightedGroup NOTIFY highlightedGroupChanged)
    Q_PROPERTY(QString tooltipText READ tooltipText NOTIFY highlightedGroupChanged)
    Q_PROPERTY(qreal leftAxisWidth READ leftAxisWidth NOTIFY leftAxisWidthChanged)
    Q_PROPERTY(qreal bottomAxisHeight READ bottomAxisHeight CONSTANT)

public:
    static constexpr qreal leftAxisExtent = 48;
    static constexpr qreal bottomAxisExtent = 22;

    explicit CandlestickChart(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    [[nodiscard]] const BarChartData& chartData() const { return m_data; }
    void setChartData(const BarChartData& data);
    [[nodiscard]] QFont font() const { return m_font; }
    void setFont(const QFont& font);
    [[nodiscard]] qreal lineWidth() const { return m_lineWidth; }
    void setLineWidth(qreal width);
    [[nodiscard]] QColor gridColor() const { return m_gridColor; }
    void setGridColor(const QColor& color);
    [[nodiscard]] QColor labelColor() const { return m_labelColor; }
    void setLabelColor(const QColor& color);
    [[nodiscard]] int highlightedGroup() const { return m_highlightedGroup; }
    [[nodiscard]] QString tooltipText() const;
    [[nodiscard]] qreal leftAxisWidth() const { return m_leftAxisWidth; }
    [[nodiscard]] qreal bottomAxisHeight() const { return bottomAxisExtent; }

    // Geometry, in item coordinates.
    // The area inside the border, right of the left labels and above the bottom labels.
    [[nodiscard]] Q_INVOKABLE QRectF plotArea() const;
    // The y of a value; the middle of the plot when the range has no height.
    [[nodiscard]] Q_INVOKABLE qreal yForValue(double value) const;
    // The x at the centre of a group.
    [[nodiscard]] Q_INVOKABLE qreal xForGroup(int group) const;
    // The rectangle of one bar of a group (its height may be 0).
    [[nodiscard]] Q_INVOKABLE QRectF barRect(int group, int bar) const;
    // The group whose column holds this point, -1 when none.
    [[nodiscard]] Q_INVOKABLE int groupAt(qreal x, qreal y) const;
    // The values that get a horizontal grid line (multiples of the step within the range).
    [[nodiscard]] Q_INVOKABLE QList<double> gridValues() const;
    // The labels of the value axis: the grid values, and the two ends where they keep clear of
    // them; a label that would touch one before it is left out.
    [[nodiscard]] Q_INVOKABLE QStringList leftLabels() const;
    // Where those labels are drawn, in the same order.
    [[nodiscard]] Q_INVOKABLE QVariantList leftLabelRects() const;
    // The values of the data's lines, as their tags say them, top to bottom.
    [[nodiscard]] Q_INVOKABLE QStringList lineLabels() const;
    // Where those tags stand, in the same order: in the value axis's band, against the plot,
    // level with their lines as far as they can be without overlapping or leaving the item.
    [[nodiscard]] Q_INVOKABLE QVariantList lineTagRects() const;
    // Where the bottom labels are drawn, in the order of their groups: under their group, and
    // inside the item at the two ends.
    [[nodiscard]] Q_INVOKABLE QVariantList bottomLabelRects() const;
    // Where the tooltip of the highlighted group stands, inside the plot area; empty when there
    // is none.
    [[nodiscard]] Q_INVOKABLE QRectF tooltipRect() const;

    // Shows the tooltip of the group at this point (none when no group is there).
    Q_INVOKABLE void highlightAt(qreal x, qreal y);
    Q_INVOKABLE void clearHighlight();

Q_SIGNALS:
    void chartDataChanged();
    void fontChanged();
    void leftAxisWidthChanged();
    void lineWidthChanged();
    void colorsChanged();
    void highlightedGroupChanged();

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    struct AxisLabel {
        double value;
        QString text;
        QRectF rect;
    };
    struct LineTag {
        ChartLine line;
        QRectF rect;
    };
    // The tooltip's lines, shaped, and the size of the box around them.
    struct TooltipLayout {
        std::vector<std::unique_ptr<QTextLayout>> lines;
        QSizeF size;
    };

    [[nodiscard]] qreal slotWidth() const;
    [[nodiscard]] qreal labelHeight() const;
    [[nodiscard]] QRectF valueLabelRect(double value) const;
    [[nodiscard]] QList<AxisLabel> valueLabels() const;
    [[nodiscard]] QList<AxisLabel> bottomLabelItems() const;
    // The data's lines with their tags, top to bottom.
    [[nodiscard]] QList<LineTag> lineTags() const;
    [[nodiscard]] QStringList tooltipLines() const;
    [[nodiscard]] TooltipLayout layoutTooltip() const;
    [[nodiscard]] QRectF tooltipRectFor(const QSizeF& size) const;
    void setHighlightedGroup(int group);
    // Measures the value labels again after a change of data or font.
    void updateLeftAxisWidth();
    void paintGrid(QPainter* painter, const QRectF& plot) const;
    void paintBars(QPainter* painter) const;
    void paintLines(QPainter* painter, const QRectF& plot) const;
    void paintLabels(QPainter* painter) const;
    void paintTooltip(QPainter* painter) const;

    BarChartData m_data;
    QFont m_font;
    qreal m_lineWidth = 1;
    QColor m_gridColor;
    QColor m_labelColor;
    int m_highlightedGroup = -1;
    qreal m_leftAxisWidth = leftAxisExtent;
};
