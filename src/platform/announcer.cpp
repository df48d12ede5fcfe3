/*
 * Trims each text and drops a blank one, then stores the rest before the signal, so a slot that
 * reads text() gets the new words.
 */
#include "platform/announcer.h"

#include <QQmlEngine>

Announcer& Announcer::instance() {
    static Announcer announcer;
    return announcer;
}

Announcer* Announcer::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void Announcer::announce(const QString& text) {
    const QString said = text.trimmed();
    if (said.isEmpty())
        return;
    m_text = said;
    Q_EMIT announced(m_text);
}
