#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The columns a text takes in a terminal: wide East Asian characters take two, combining marks
// and invisible format characters none.
[[nodiscard]] int displayWidth(const QString& text);

// Right-to-left text between FSI and PDI, so that it cannot reorder the columns around it.
[[nodiscard]] QString isolateIfRightToLeft(const QString& text);

// Rows of cells as aligned lines: every column padded to its widest cell by display width, two
// spaces apart, the columns marked in rightAligned flush right; no trailing spaces.
[[nodiscard]] QString renderTable(const QList<QStringList>& rows, const QList<bool>& rightAligned);
