#pragma once

#include <QObject>
#include <QtQmlIntegration>

class QJSEngine;
class QQmlEngine;

// The top notice that reports failures. One at a time: a message that arrives while one is
// showing is dropped, not queued. The view (SnackBarHost in the root) animates it and reports
// back with finished() when it has moved out.
class SnackBar : public QObject {
    Q_OBJECT
    // QML reaches the one instance through qml_singletons.h.

    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY showingChanged)

public:
    using QObject::QObject;

    static SnackBar& instance();
    static SnackBar* create(QQmlEngine*, QJSEngine*);

    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] bool showing() const { return m_showing; }

    // Returns false when the message was dropped.
    Q_INVOKABLE bool show(const QString& message);
    // Asks the view to move a showing snack bar out now; returns false when none shows.
    Q_INVOKABLE bool close();
    // Called by the view once the snack bar is off screen.
    Q_INVOKABLE void finished();

Q_SIGNALS:
    void messageChanged();
    void showingChanged();
    void closeRequested();

private:
    QString m_message;
    bool m_showing = false;
};
