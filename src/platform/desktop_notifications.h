#pragma once

#include <QCoro/QCoroTask>
#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>

// Desktop notifications through the notification server on the session bus
// (org.freedesktop.Notifications). Each notification has a key of the caller's: a later one under
// the same key replaces it instead of stacking. Its default action and its closing come back as
// signals under that key, matched by the ids the server gave this program's own notifications.
//
// No bus, no server, a failure or no answer in time: show() completes with false, the log says
// once why, and the caller shows the message in the window instead. Nothing here waits on the bus
// with the event loop held.
class DesktopNotifications : public QObject {
    Q_OBJECT

public:
    static constexpr auto appName = "Zolvek";
    // The icon by its theme name, and the launcher the server may group the notifications under.
    static constexpr auto desktopEntry = "app.zolvek.Zolvek";
    static constexpr std::chrono::milliseconds defaultTimeout{5000};

    struct Message {
        QString key;
        QString summary;
        QString body;
        // The label of the default action; none: the notification has no action.
        QString actionLabel;
    };

    // On the session bus.
    explicit DesktopNotifications(QObject* parent = nullptr);
    DesktopNotifications(const QDBusConnection& bus, std::chrono::milliseconds timeout,
                         QObject* parent = nullptr);

    // True once the server has taken the message.
    QCoro::Task<bool> show(Message message);

Q_SIGNALS:
    // The person chose the notification (its default action).
    void activated(const QString& key);
    // The notification is gone: expired, dismissed or closed.
    void closed(const QString& key);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& action);
    void onNotificationClosed(uint id, uint reason);

private:
    void logOnce(const QString& why);
    [[nodiscard]] QString keyOf(uint id) const;

    QDBusConnection m_bus;
    std::chrono::milliseconds m_timeout;
    QHash<QString, uint> m_idByKey;
    bool m_loggedWhy = false;
};
