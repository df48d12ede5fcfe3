#include "platform/single_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>

using namespace Qt::StringLiterals;

SingleInstance::SingleInstance(QString lockFolder, QObject* parent)
    : SingleInstance(QDBusConnection::sessionBus(), std::move(lockFolder), parent) {}

SingleInstance::SingleInstance(const QDBusConnection& bus, QString lockFolder, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_lockFolder(std::move(lockFolder)) {}

SingleInstance::~SingleInstance() {
    release();
}

SingleInstance::Claim SingleInstance::claim() {
    if (!m_bus.isConnected())
        return claimByLock(Claim::first);
    const QString name = QString::fromLatin1(busName);
    const QString path = QString::fromLatin1(objectPath);
    // The object first, so that an activation arriving right after the name finds it.
    if (!m_bus.registerObject(path, this, QDBusConnection::ExportScriptableSlots)) {
        m_busProblem = m_bus.lastError().message();
        return claimByLock(Claim::firstWithoutBus);
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        m_bus.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_ownsName = true;
        return Claim::first;
    }
    m_bus.unregisterObject(path);
    if (!reply.isValid()) {
        // Not logged here: the log is not open yet, and a second start must never open it.
        m_busProblem = reply.error().message();
        return claimByLock(Claim::firstWithoutBus);
    }
    QDBusMessage activate =
        QDBusMessage::createMethodCall(name, path, u"org.freedesktop.Application"_s, u"Activate"_s);
    // A launcher's activation token lets the running window take the focus from it.
    QVariantMap platformData;
    if (const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN"); !token.isEmpty())
        platformData.insert(u"activation-token"_s, token);
    if (const QString id = qEnvironmentVariable("DESKTOP_STARTUP_ID"); !id.isEmpty())
        platformData.insert(u"desktop-startup-id"_s, id);
    activate << platformData;
    const QDBusMessage answer =
        m_bus.call(activate, QDBus::BlockWithGui, int(activationTimeout.count()));
    if (answer.type() == QDBusMessage::ErrorMessage) {
        // The other instance is there but did not answer: it is still the running one.
        qWarning().noquote() << "The running Zolvek did not answer:" << answer.errorMessage();
    }
    return Claim::handedOver;
}

SingleInstance::Claim SingleInstance::claimByLock(Claim whenFirst) {
    if (!QDir().mkpath(m_lockFolder))
        return whenFirst; // nowhere to keep a lock: run rather than refuse
    m_lock = std::make_unique<QLockFile>(m_lockFolder + u'/' + QString::fromLatin1(lockFileName));
    // Only a lock whose holder is gone is stale, however old it is.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return whenFirst;
    const bool held = m_lock->error() == QLockFile::LockFailedError;
    m_lock.reset();
    return held ? Claim::refused : whenFirst;
}

void SingleInstance::release() {
    if (m_ownsName) {
        m_bus.interface()->unregisterService(QString::fromLatin1(busName));
        m_bus.unregisterObject(QString::fromLatin1(objectPath));
        m_ownsName = false;
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

void SingleInstance::Activate(const QVariantMap& platformData) {
    // Qt's Wayland window takes the token from there when it asks for the focus.
    if (const QString token = platformData.value(u"activation-token"_s).toString();
        !token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", token.toUtf8());
    Q_EMIT activationRequested();
}

void SingleInstance::Open(const QStringList& /*uris*/, const QVariantMap& /*platformData*/) {
    Q_EMIT activationRequested();
}

void SingleInstance::ActivateAction(const QString& /*actionName*/,
                                    const QVariantList& /*parameter*/,
                                    const QVariantMap& /*platformData*/) {
    Q_EMIT activationRequested();
}
