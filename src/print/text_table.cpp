/*
 * Lays out text tables for a terminal in two passes: the first finds the widest cell of each
 * column, the second pads the cells to it. Both measure with displayWidth(), since QString::size()
 * counts UTF-16 units and not columns. renderTable() does not isolate right-to-left cells, so its
 * caller does that first; the isolate marks are format characters and add no width.
 */
#include "print/text_table.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
           (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

int displayWidth(const QString& text) {
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        // A surrogate pair is joined first, as the ranges above 0xFFFF in isWide() need the whole
        // code point. An unpaired surrogate counts as one column.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i).unicode(), text.at(i + 1).unicode());
            ++i;
        }
        switch (QChar::category(c)) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:
        case QChar::Other_Control:
            break;
        default:
            width += isWide(c) ? 2 : 1;
        }
    }
    return width;
}

QString isolateIfRightToLeft(const QString& text) {
    if (!text.isRightToLeft())
        return text;
    return QChar(0x2068) + text + QChar(0x2069);
}

QString renderTable(const QList<QStringList>& rows, const QList<bool>& rightAligned) {
    QList<int> widths;
    for (const QStringList& row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            // Rows may differ in length; i is at most one past the end here, so one append is
            // enough.
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], displayWidth(row[i]));
        }
    }
    QString text;
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                line += u"  "_s;
            // Never negative, as widths[i] is the maximum over this same column.
            const QString padding(widths[i] - displayWidth(row[i]), u' ');
            // Columns past the end of rightAligned are flush left.
            const bool right = i < rightAligned.size() && rightAligned[i];
            line += right ? padding + row[i] : row[i] + padding;
        }
        // Also removes spaces a last cell ends with; an empty row leaves a bare line feed.
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}
