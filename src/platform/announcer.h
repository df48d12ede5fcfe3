#pragma once

#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

// What a screen reader is to say when no move of the keyboard's focus tells it: a report
// copied, a refresh asked for and how it ended, prices grown old. The view (AnnouncementHost in
// the root) shows each text as a notification, which screen readers speak as it appears, however
// briefly a notice on screen stands.
class Announcer : public QObject {
    Q_OBJECT
    // QML reaches the one instance through qml_singletons.h.

    Q_PROPERTY(QString text READ text NOTIFY announced)

public:
    using QObject::QObject;

    static Announcer& instance();
    static Announcer* create(QQmlEngine*, QJSEngine*);

    // The last text announced.
    [[nodiscard]] QString text() const { return m_text; }

    // Says the text (an empty one is not said). The same text again is said again.
    Q_INVOKABLE void announce(const QString& text);

Q_SIGNALS:
    void announced(const QString& text);

private:
    QString m_text;
};
