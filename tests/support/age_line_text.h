#pragma once

#include <QString>

// The age line's text as read: without its direction mark and the isolates around its parts.
inline QString plainAgeText(QString text) {
    for (const char16_t mark : {u'\u200E', u'\u200F', u'\u2068', u'\u2069'})
        text.remove(QChar(mark));
    return text;
}
