/*
 * Shows notifications over the session bus and ties the server's ids to the caller's keys. show()
 * sends the call, suspends until the reply and stores the id under the key; the server's signals
 * are turned back from id to key and passed on as activated or closed. show() gives false when
 * there is no bus or the call fails.
 */
#include "platform/desktop_notifications.h"

#include "utils/log_service.h"

#include <QCoro/QCoroDBusPendingReply>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

const QString service = u"org.freedesktop.Notifications"_s;
const QString path = u"/org/freedesktop/Notifications"_s;
const QString interface = u"org.freedesktop.Notifications"_s;
const QString defaultAction = u"default"_s;
// The server picks how long a notification stays.
constexpr int serverTimeout = -1;

} // namespace

DesktopNotifications::DesktopNotifications(QObject* parent)
    : DesktopNotifications(QDBusConnection::sessionBus(), defaultTimeout, parent) {}

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus,
                                           std::chrono::milliseconds timeout, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_timeout(timeout) {
    if (!m_bus.isConnected())
        return;
    // Bound to the server's name: signals of any other sender are not taken.
    m_bus.connect(service, path, interface, u"ActionInvoked"_s, this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(service, path, interface, u"NotificationClosed"_s, this,
                  SLOT(onNotificationClosed(uint, uint)));
}

// The message is taken by value because its key is read again after the coroutine resumes, when a
// caller's own object may be gone.
QCoro::Task<bool> DesktopNotifications::show(Message message) {
    if (!m_bus.isConnected()) {
        logOnce(u"there is no session bus"_s);
        co_return false;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, u"Notify"_s);
    // Actions travel as pairs of id and label, so one button takes two strings.
    const QStringList actions = message.actionLabel.isEmpty()
                                    ? QStringList{}
                                    : QStringList{defaultAction, message.actionLabel};
    const QVariantMap hints{{u"desktop-entry"_s, QString::fromLatin1(desktopEntry)}};
    // An id of 0 asks for a new notification, a known id replaces the one shown. If a key's first
    // reply was 7, its next call sends 7.
    call << QString::fromLatin1(appName) << m_idByKey.value(message.key, 0u)
         << QString::fromLatin1(desktopEntry) << message.summary << message.body << actions << hints
         << serverTimeout;
    QDBusPendingReply<uint> reply = m_bus.asyncCall(call, int(m_timeout.count()));
    co_await reply;
    if (reply.isError()) {
        logOnce(reply.error().name() + u": "_s + reply.error().message());
        co_return false;
    }
    m_idByKey.insert(message.key, reply.value());
    co_return true;
}

void DesktopNotifications::onActionInvoked(uint id, const QString& action) {
    if (action != defaultAction)
        return;
    // Tests for null, not empty: keyOf() returns a null string for an id not held here, and such
    // signals are ignored.
    if (const QString key = keyOf(id); !key.isNull())
        Q_EMIT activated(key);
}

void DesktopNotifications::onNotificationClosed(uint id, uint /*reason*/) {
    const QString key = keyOf(id);
    if (key.isNull())
        return;
    // Forgotten before the signal, so a slot that shows the same key again sends 0 and not the
    // closed id.
    m_idByKey.remove(key);
    Q_EMIT closed(key);
}

QString DesktopNotifications::keyOf(uint id) const {
    for (auto it = m_idByKey.cbegin(); it != m_idByKey.cend(); ++it) {
        if (it.value() == id)
            return it.key();
    }
    return {};
}

void DesktopNotifications::logOnce(const QString& why) {
    if (m_loggedWhy)
        return;
    // Stays set for the object's life: later failures, even for another reason, are reported only
    // by the false from show().
    m_loggedWhy = true;
    LogService::logError(u"Desktop notifications are shown in the window instead"_s, why);
}
