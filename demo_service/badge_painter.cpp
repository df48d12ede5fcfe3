/*
 * Draws PNG pictures in memory from nothing but a text, a size and, for banners, an id. Both
 * drawing methods take their colour from colourFor(), let fittingFont() choose a font for the
 * space they leave to the text, and hand the finished image to toPng(). No state is kept between
 * calls, so the same input leads to the same colour and layout.
 */
#include "badge_painter.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

QByteArray toPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The largest bold font that keeps text within width and height.
QFont fittingFont(const QString& text, qreal width, qreal height) {
    QFont font(u"Noto Sans"_s);
    font.setBold(true);
    // The size shrinks by 8 percent a step until the text fits: a 128-pixel badge allows a height
    // of 38.4, so 38 is tried first, then 35. If nothing above 4 fits, the last size tried is used
    // and the text may run over.
    qreal pixels = height;
    for (; pixels > 4; pixels *= 0.92) {
        font.setPixelSize(static_cast<int>(pixels));
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= width && metrics.capHeight() <= height)
            break;
    }
    return font;
}

} // namespace

QColor BadgePainter::colourFor(const QString& text) {
    // FNV-1a: stable across runs and Qt versions, unlike qHash.
    quint32 hash = 2166136261u;
    for (const QChar c : text) {
        hash ^= c.unicode();
        hash *= 16777619u;
    }
    // The remainder keeps the hue within 0 to 359; saturation and value are fixed, so texts differ
    // in hue alone.
    return QColor::fromHsv(static_cast<int>(hash % 360), 150, 170);
}

QByteArray BadgePainter::symbolBadge(const QString& symbol, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourFor(symbol));
    painter.drawEllipse(QRectF(0, 0, size, size));

    // Other characters are skipped, not counted: "usd-t" gives "USDT".
    QString letters;
    for (const QChar c : symbol) {
        if (c.isLetterOrNumber() && letters.size() < 4)
            letters += c.toUpper();
    }
    const qreal inner = size * 0.68;
    painter.setFont(fittingFont(letters, inner, size * 0.3));
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, letters);
    painter.end();
    return toPng(image);
}

QByteArray BadgePainter::letterBanner(int id, const QString& title, QSize size) {
    // The image starts with undefined pixels, which is fine here because the gradient covers the
    // whole rectangle before anything else is drawn.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QColor colour = colourFor(u"letter-%1"_s.arg(id));
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, colour.darker(160));
    gradient.setColorAt(1, colour);
    painter.fillRect(image.rect(), gradient);

    // A few rings on the right, so the picture reads as a picture and not as text.
    painter.setPen(QPen(QColor(255, 255, 255, 40), size.height() * 0.05));
    painter.setBrush(Qt::NoBrush);
    // At a height of 400 the radii are 120, 240 and 360, so the outer rings are cut off by the
    // picture's edge.
    for (int i = 1; i <= 3; ++i) {
        const qreal radius = size.height() * 0.3 * i;
        painter.drawEllipse(QPointF(size.width() * 0.88, size.height() * 0.5), radius, radius);
    }

    // For 1200 x 400 the margin is 64 and the text area ends at x = 840, while the largest ring
    // reaches left to 696. The title is therefore drawn after the rings, to lie on top of them.
    const qreal margin = size.height() * 0.16;
    const QRectF textArea(margin, 0, size.width() * 0.7 - margin, size.height());
    painter.setFont(fittingFont(title, textArea.width(), size.height() * 0.2));
    painter.setPen(Qt::white);
    painter.drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, title);
    painter.end();
    return toPng(image);
}
