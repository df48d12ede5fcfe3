#include "presentation/widgets/chart/candlestick_chart.h"

#include "presentation/widgets/chart/chart_axis.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// More grid lines than this would only be a smear of pixels; such a step draws none.
constexpr int maxGridLines = 200;
constexpr qreal labelGap = 4;
// The least room between two value labels.
constexpr qreal labelSpacing = 2;
constexpr qreal tooltipPadding = 6;
constexpr qreal tooltipDistance = 6;
// Inside a line's tag, left and right of its text.
constexpr qreal tagPadding = 4;

// A tag's text, shaped once so that it is measured as it is drawn: Persian digits come from a
// fallback font, which the chart font's own metrics measure short.
std::unique_ptr<QTextLayout> shapedTagText(const QString& text, const QFont& font) {
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option(Qt::AlignLeft);
    // A number: "-1500" and "۲٬۳۸۰٫۰۰۰۰" read left to right in every language.
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine().setLineWidth(0);
    layout->endLayout();
    return layout;
}

qreal tagTextWidth(const QString& text, const QFont& font) {
    return shapedTagText(text, font)->lineAt(0).naturalTextWidth();
}

bool hasHeight(const BarChartData& data) {
    const double range = data.maxY - data.minY;
    return std::isfinite(range) && range > 0;
}

} // namespace

CandlestickChart::CandlestickChart(QQuickItem* parent)
    : QQuickPaintedItem(parent)
    , m_gridColor(QColor::fromRgba(0x33FFFFFF))
    , m_labelColor(QColor::fromRgb(0x8A, 0xA3, 0x9B)) {
    m_font.setPixelSize(14);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    // Presses and taps go on to the page, which refetches on a tap.
    setAcceptedMouseButtons(Qt::NoButton);
}

void CandlestickChart::setChartData(const BarChartData& data) {
    if (data == m_data)
        return;
    m_data = data;
    if (m_highlightedGroup >= m_data.groupCount())
        setHighlightedGroup(-1);
    else if (m_highlightedGroup >= 0)
        Q_EMIT highlightedGroupChanged(); // the same group, with a tooltip of the new data
    updateLeftAxisWidth();
    Q_EMIT chartDataChanged();
    update();
}

void CandlestickChart::setFont(const QFont& font) {
    if (font == m_font)
        return;
    m_font = font;
    updateLeftAxisWidth();
    Q_EMIT fontChanged();
    update();
}

void CandlestickChart::updateLeftAxisWidth() {
    // Labels of steps below 1 carry fraction digits (0.002575): the band grows to fit them,
    // rather than cutting off their leading digits.
    const QFontMetricsF metrics(m_font);
    qreal widest = 0;
    auto measure = [&](double value) {
        if (std::isfinite(value))
            widest = std::max(widest,
                              metrics.horizontalAdvance(ChartAxis::leftLabel(value, m_data.step)));
    };
    for (const double value : gridValues())
        measure(value);
    measure(m_data.minY);
    measure(m_data.maxY);
    qreal widestTag = 0;
    for (const ChartLine& line : std::as_const(m_data.lines))
        widestTag = std::max(widestTag, tagTextWidth(line.label, m_font));
    const qreal width = std::max(
        {leftAxisExtent, std::ceil(widest) + 2 * labelGap, std::ceil(widestTag) + 2 * tagPadding});
    if (qFuzzyCompare(width, m_leftAxisWidth))
        return;
    m_leftAxisWidth = width;
    Q_EMIT leftAxisWidthChanged();
}

void CandlestickChart::setLineWidth(qreal width) {
    if (qFuzzyCompare(width, m_lineWidth))
        return;
    m_lineWidth = width;
    Q_EMIT lineWidthChanged();
    update();
}

void CandlestickChart::setGridColor(const QColor& color) {
    if (color == m_gridColor)
        return;
    m_gridColor = color;
    Q_EMIT colorsChanged();
    update();
}

void CandlestickChart::setLabelColor(const QColor& color) {
    if (color == m_labelColor)
        return;
    m_labelColor = color;
    Q_EMIT colorsChanged();
    update();
}

qreal CandlestickChart::labelHeight() const {
    return QFontMetricsF(m_font).height();
}

QRectF CandlestickChart::plotArea() const {
    // Half a label above, so the label of the top end stays inside the item.
    const qreal top = std::ceil(labelHeight() / 2);
    return QRectF(m_leftAxisWidth, top, std::max<qreal>(0, width() - m_leftAxisWidth),
                  std::max<qreal>(0, height() - bottomAxisExtent - top));
}

qreal CandlestickChart::yForValue(double value) const {
    const QRectF plot = plotArea();
    // A range of no height (every candle at one price) puts everything on the middle line.
    if (!hasHeight(m_data))
        return plot.center().y();
    return plot.bottom() - (value - m_data.minY) / (m_data.maxY - m_data.minY) * plot.height();
}

qreal CandlestickChart::slotWidth() const {
    return m_data.groups.isEmpty() ? 0 : plotArea().width() / qreal(m_data.groups.size());
}

qreal CandlestickChart::xForGroup(int group) const {
    if (group < 0 || group >= m_data.groupCount())
        return 0;
    // Groups stand at the middle of equal columns.
    return plotArea().left() + (m_data.groups.at(group).x + 0.5) * slotWidth();
}

QRectF CandlestickChart::barRect(int group, int bar) const {
    if (group < 0 || group >= m_data.groupCount())
        return {};
    const auto& bars = m_data.groups.at(group).bars;
    if (bar < 0 || bar >= bars.size())
        return {};
    const ChartBar& b = bars.at(bar);
    const qreal yFrom = yForValue(b.fromY);
    const qreal yTo = yForValue(b.toY);
    const qreal x = xForGroup(group);
    return QRectF(x - b.width / 2, std::min(yFrom, yTo), b.width, std::abs(yTo - yFrom));
}

int CandlestickChart::groupAt(qreal x, qreal y) const {
    const QRectF plot = plotArea();
    if (m_data.groups.isEmpty() || x < plot.left() || x >= plot.right() || y < 0 || y >= height())
        return -1;
    const qreal slot = slotWidth();
    int best = -1;
    qreal bestDistance = slot / 2;
    for (int group = 0; group < m_data.groupCount(); ++group) {
        const qreal distance = std::abs(xForGroup(group) - x);
        if (distance <= bestDistance) {
            best = group;
            bestDistance = distance;
        }
    }
    return best;
}

QList<double> CandlestickChart::gridValues() const {
    QList<double> values;
    const double step = m_data.step;
    if (!(step > 0) || !std::isfinite(step) || !std::isfinite(m_data.minY) ||
        !std::isfinite(m_data.maxY))
        return values;
    if ((m_data.maxY - m_data.minY) / step > maxGridLines)
        return values;
    // Multiples of the step, counted rather than summed so no error creeps in.
    const double tolerance = step * 1e-9;
    for (double k = std::ceil((m_data.minY - tolerance) / step);; ++k) {
        const double value = k * step;
        if (value > m_data.maxY + tolerance)
            break;
        values.append(value);
    }
    return values;
}

QRectF CandlestickChart::valueLabelRect(double value) const {
    // Where paintLabels() draws it: centred on the value's line, but kept inside the item.
    const qreal height = labelHeight();
    const qreal top =
        std::clamp(yForValue(value) - height / 2, 0.0, std::max(0.0, this->height() - height));
    return QRectF(0, top, std::max<qreal>(0, m_leftAxisWidth - labelGap), height);
}

QList<CandlestickChart::AxisLabel> CandlestickChart::valueLabels() const {
    QList<AxisLabel> labels;
    // The tags of the alert lines stand in the same band; an axis label gives way to them.
    const QList<LineTag> tags = lineTags();
    // Judged by the rectangles drawn, not by the values: near the item's edges a label is
    // pushed inwards and can meet one that its value alone keeps clear of.
    auto clear = [&](const QRectF& rect) {
        const auto touching = [&rect](const auto& other) {
            return rect.top() < other.rect.bottom() + labelSpacing &&
                   other.rect.top() < rect.bottom() + labelSpacing;
        };
        return std::none_of(labels.cbegin(), labels.cend(), touching) &&
               std::none_of(tags.cbegin(), tags.cend(), touching);
    };
    auto add = [&](double value) {
        const QRectF rect = valueLabelRect(value);
        if (clear(rect))
            labels.append({value, ChartAxis::leftLabel(value, m_data.step), rect});
    };
    for (const double value : gridValues())
        add(value);
    // The two ends of the axis too, where they keep clear of every step label.
    for (const double end : {m_data.minY, m_data.maxY}) {
        if (std::isfinite(end))
            add(end);
    }
    return labels;
}

QStringList CandlestickChart::leftLabels() const {
    QStringList texts;
    for (const auto& label : valueLabels())
        texts.append(label.text);
    return texts;
}

QVariantList CandlestickChart::leftLabelRects() const {
    QVariantList rects;
    for (const auto& label : valueLabels())
        rects.append(label.rect);
    return rects;
}

QList<CandlestickChart::LineTag> CandlestickChart::lineTags() const {
    QList<LineTag> tags;
    if (!std::isfinite(m_data.minY) || !std::isfinite(m_data.maxY))
        return tags;
    const qreal right = plotArea().left();
    for (const ChartLine& line : m_data.lines) {
        if (!std::isfinite(line.value))
            continue;
        const auto shaped = shapedTagText(line.label, m_font);
        const QTextLine text = shaped->lineAt(0);
        const qreal width = std::min(right, std::ceil(text.naturalTextWidth()) + 2 * tagPadding);
        const qreal height = std::max(labelHeight(), std::ceil(text.height()));
        tags.append(
            {line, QRectF(right - width, yForValue(line.value) - height / 2, width, height)});
    }
    // Top to bottom, each clear of the one above; then, where the last would leave the item,
    // the stack is pushed back up, and none goes above the top.
    std::stable_sort(tags.begin(), tags.end(), [](const LineTag& a, const LineTag& b) {
        return a.rect.top() < b.rect.top();
    });
    for (qsizetype i = 1; i < tags.size(); ++i) {
        const qreal least = tags.at(i - 1).rect.bottom() + labelSpacing;
        if (tags.at(i).rect.top() < least)
            tags[i].rect.moveTop(least);
    }
    qreal limit = this->height();
    for (qsizetype i = tags.size() - 1; i >= 0; --i) {
        if (tags.at(i).rect.bottom() > limit)
            tags[i].rect.moveBottom(limit);
        tags[i].rect.moveTop(std::max<qreal>(0, tags.at(i).rect.top()));
        limit = tags.at(i).rect.top() - labelSpacing;
    }
    return tags;
}

QStringList CandlestickChart::lineLabels() const {
    QStringList texts;
    for (const auto& tag : lineTags())
        texts.append(tag.line.label);
    return texts;
}

QVariantList CandlestickChart::lineTagRects() const {
    QVariantList rects;
    for (const auto& tag : lineTags())
        rects.append(tag.rect);
    return rects;
}

void CandlestickChart::paint(QPainter* painter) {
    const QRectF plot = plotArea();
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing, false);
    paintGrid(painter, plot);
    paintBars(painter);
    // Over the candles, so that a line through them stays in sight; under the tooltip.
    paintLines(painter, plot);
    paintLabels(painter);
    paintTooltip(painter);
}

void CandlestickChart::paintLines(QPainter* painter, const QRectF& plot) const {
    if (m_data.lines.isEmpty())
        return;
    painter->save();
    painter->setFont(m_font);
    painter->setLayoutDirection(Qt::LeftToRight);
    QPen dashed(QColor(), std::max<qreal>(1, m_lineWidth), Qt::CustomDashLine, Qt::FlatCap);
    dashed.setDashPattern({6, 4});
    for (const ChartLine& line : m_data.lines) {
        if (!std::isfinite(line.value))
            continue;
        dashed.setColor(line.color);
        painter->setPen(dashed);
        const qreal y = std::round(yForValue(line.value));
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // The tags, in the line's colour with the text dark on it.
    painter->setRenderHint(QPainter::Antialiasing, true);
    const QColor text = QColor::fromRgba(0xFF181D1C);
    for (const LineTag& tag : lineTags()) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(tag.line.color);
        painter->drawRoundedRect(tag.rect, 3, 3);
        painter->setPen(text);
        const auto shaped = shapedTagText(tag.line.label, m_font);
        const QTextLine line = shaped->lineAt(0);
        shaped->draw(painter, QPointF(tag.rect.center().x() - line.naturalTextWidth() / 2,
                                      tag.rect.center().y() - line.height() / 2));
    }
    painter->restore();
}

void CandlestickChart::paintGrid(QPainter* painter, const QRectF& plot) const {
    QPen pen(m_gridColor, m_lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    for (const double value : gridValues()) {
        const qreal y = yForValue(value);
        painter->drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    // Vertical lines under the labelled groups.
    for (int group = 0; group < m_data.groupCount(); ++group) {
        if (m_data.bottomLabels.value(group).isEmpty())
            continue;
        const qreal x = xForGroup(group);
        painter->drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    // The border, inside the plot's edges.
    const qreal inset = m_lineWidth / 2;
    painter->drawRect(plot.adjusted(inset, inset, -inset, -inset));
}

void CandlestickChart::paintBars(QPainter* painter) const {
    painter->setPen(Qt::NoPen);
    for (int group = 0; group < m_data.groupCount(); ++group) {
        const auto& bars = m_data.groups.at(group).bars;
        for (int bar = 0; bar < bars.size(); ++bar) {
            QRectF rect = barRect(group, bar);
            if (rect.width() <= 0)
                continue;
            // A bar of no height (open equal to close) still shows as a hairline.
            if (rect.height() < 1)
                rect.setHeight(1);
            painter->fillRect(rect, bars.at(bar).color);
        }
    }
}

void CandlestickChart::paintLabels(QPainter* painter) const {
    painter->setFont(m_font);
    painter->setPen(m_labelColor);
    // The labels are numbers in ASCII: in a right-to-left interface too, "-1500" keeps its sign
    // in front.
    painter->setLayoutDirection(Qt::LeftToRight);
    for (const auto& label : valueLabels())
        painter->drawText(label.rect, Qt::AlignRight | Qt::AlignVCenter, label.text);
    for (const auto& label : bottomLabelItems())
        painter->drawText(label.rect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip,
                          label.text);
}

QList<CandlestickChart::AxisLabel> CandlestickChart::bottomLabelItems() const {
    QList<AxisLabel> labels;
    const QRectF plot = plotArea();
    const QFontMetricsF metrics(m_font);
    for (int group = 0; group < m_data.groupCount(); ++group) {
        const QString text = m_data.bottomLabels.value(group);
        if (text.isEmpty())
            continue;
        // A label wider than its column (a date) stays inside the item at the two ends.
        const qreal textWidth = metrics.horizontalAdvance(text);
        const qreal half = textWidth / 2;
        const qreal x = std::clamp(xForGroup(group), half, std::max(half, width() - half));
        labels.append(
            {double(group), text, QRectF(x - half, plot.bottom(), textWidth, bottomAxisExtent)});
    }
    return labels;
}

QVariantList CandlestickChart::bottomLabelRects() const {
    QVariantList rects;
    for (const auto& label : bottomLabelItems())
        rects.append(label.rect);
    return rects;
}

QStringList CandlestickChart::tooltipLines() const {
    if (m_highlightedGroup < 0 || m_highlightedGroup >= m_data.groupCount())
        return {};
    return m_data.tooltips.value(m_highlightedGroup);
}

QString CandlestickChart::tooltipText() const {
    return tooltipLines().join(u'\n');
}

CandlestickChart::TooltipLayout CandlestickChart::layoutTooltip() const {
    TooltipLayout tooltip;
    const QStringList lines = tooltipLines();
    if (lines.isEmpty())
        return tooltip;
    // Each line is shaped once and then both measured and drawn, so the box is as wide as
    // the text it holds, also where a fallback font draws some of its characters.
    const bool rightToLeft = m_data.textDirection == Qt::RightToLeft;
    QTextOption option(Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    option.setTextDirection(m_data.textDirection);
    option.setWrapMode(QTextOption::NoWrap);
    qreal contentWidth = 0;
    for (const QString& text : lines) {
        auto layout = std::make_unique<QTextLayout>(text, m_font);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        layout->createLine().setLineWidth(0);
        layout->endLayout();
        contentWidth = std::max(contentWidth, layout->lineAt(0).naturalTextWidth());
        tooltip.lines.push_back(std::move(layout));
    }
    contentWidth = std::ceil(contentWidth);
    // Laid out again at the common width, so every line starts at the edge its direction
    // reads from.
    qreal y = 0;
    for (const auto& layout : tooltip.lines) {
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setLineWidth(contentWidth);
        line.setPosition(QPointF(0, y));
        layout->endLayout();
        y += line.height();
    }
    tooltip.size = QSizeF(contentWidth + 2 * tooltipPadding, std::ceil(y) + 2 * tooltipPadding);
    return tooltip;
}

QRectF CandlestickChart::tooltipRectFor(const QSizeF& size) const {
    const QRectF plot = plotArea();
    const auto& bars = m_data.groups.at(m_highlightedGroup).bars;
    qreal top = yForValue(0);
    qreal bottom = top;
    qreal halfWidth = 0;
    for (int bar = 0; bar < bars.size(); ++bar) {
        const QRectF rect = barRect(m_highlightedGroup, bar);
        top = bar == 0 ? rect.top() : std::min(top, rect.top());
        bottom = bar == 0 ? rect.bottom() : std::max(bottom, rect.bottom());
        halfWidth = std::max(halfWidth, rect.width() / 2);
    }
    // Beside the candle, on the side with more room, level with its middle; always inside the
    // plot, so that it covers neither the value labels nor the hour labels.
    const qreal centre = xForGroup(m_highlightedGroup);
    const bool right = plot.right() - centre >= centre - plot.left();
    qreal x = right ? centre + halfWidth + tooltipDistance
                    : centre - halfWidth - tooltipDistance - size.width();
    x = std::clamp(x, plot.left(), std::max(plot.left(), plot.right() - size.width()));
    qreal y = (top + bottom) / 2 - size.height() / 2;
    y = std::clamp(y, plot.top(), std::max(plot.top(), plot.bottom() - size.height()));
    return QRectF(QPointF(x, y), size);
}

QRectF CandlestickChart::tooltipRect() const {
    const TooltipLayout tooltip = layoutTooltip();
    return tooltip.lines.empty() ? QRectF() : tooltipRectFor(tooltip.size);
}

void CandlestickChart::paintTooltip(QPainter* painter) const {
    const TooltipLayout tooltip = layoutTooltip();
    if (tooltip.lines.empty())
        return;
    const QRectF rect = tooltipRectFor(tooltip.size);
    const auto& bars = m_data.groups.at(m_highlightedGroup).bars;
    const QColor accent = bars.isEmpty() ? m_labelColor : bars.constLast().color;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(accent, m_lineWidth));
    painter->setBrush(QColor::fromRgba(0xF0263230));
    painter->drawRoundedRect(rect, 4, 4);
    painter->setPen(Qt::white);
    const QPointF origin = rect.topLeft() + QPointF(tooltipPadding, tooltipPadding);
    for (const auto& layout : tooltip.lines)
        layout->draw(painter, origin);
    painter->setRenderHint(QPainter::Antialiasing, false);
}

void CandlestickChart::setHighlightedGroup(int group) {
    if (group == m_highlightedGroup)
        return;
    m_highlightedGroup = group;
    Q_EMIT highlightedGroupChanged();
    update();
}

void CandlestickChart::highlightAt(qreal x, qreal y) {
    setHighlightedGroup(groupAt(x, y));
}

void CandlestickChart::clearHighlight() {
    setHighlightedGroup(-1);
}

void CandlestickChart::hoverEnterEvent(QHoverEvent* event) {
    highlightAt(event->position().x(), event->position().y());
}

void CandlestickChart::hoverMoveEvent(QHoverEvent* event) {
    highlightAt(event->position().x(), event->position().y());
}

void CandlestickChart::hoverLeaveEvent(QHoverEvent*) {
    clearHighlight();
}

void CandlestickChart::touchEvent(QTouchEvent* event) {
    if (!event->points().isEmpty() && event->type() != QEvent::TouchCancel) {
        const QPointF position = event->points().constFirst().position();
        highlightAt(position.x(), position.y());
    }
    // The touch goes on to the page, whose tap on the chart refetches.
    event->ignore();
}
