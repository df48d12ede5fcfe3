/*
 * Holds the text and the showing flag of a single notice; show() sets the flag, finished() clears
 * it, and the view follows by signals.
 */
#include "platform/snack_bar.h"

#include <QQmlEngine>

SnackBar& SnackBar::instance() {
    static SnackBar snackBar;
    return snackBar;
}

SnackBar* SnackBar::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

bool SnackBar::show(const QString& message) {
    if (m_showing)
        return false;
    m_message = message;
    m_showing = true;
    Q_EMIT messageChanged();
    Q_EMIT showingChanged();
    return true;
}

bool SnackBar::close() {
    if (!m_showing)
        return false;
    // The flag stays set until finished(), so show() keeps dropping messages while the notice
    // moves out.
    Q_EMIT closeRequested();
    return true;
}

void SnackBar::finished() {
    if (!m_showing)
        return;
    m_showing = false;
    Q_EMIT showingChanged();
}
