#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>

// Draws the pictures the service serves, as PNG: a round badge with a symbol's letters for
// every board row, and a banner for the letters that have a picture. No artwork is needed.
class BadgePainter {
public:
    // A circle in a colour of the symbol's own, with up to four of its letters.
    [[nodiscard]] static QByteArray symbolBadge(const QString& symbol, int size);
    // A wide banner with a title, in a colour of the letter's own.
    [[nodiscard]] static QByteArray letterBanner(int id, const QString& title, QSize size);

    // The same text always gets the same colour.
    [[nodiscard]] static QColor colourFor(const QString& text);

    static constexpr int defaultBadgeSize = 128;
    static constexpr int minBadgeSize = 16;
    static constexpr int maxBadgeSize = 512;
};
