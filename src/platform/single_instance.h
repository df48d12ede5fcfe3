#pragma once

#include <QDBusConnection>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

// One window program per session. The running one owns the session-bus name app.zolvek.Zolvek
// and serves org.freedesktop.Application there, as desktop shells expect; a second start finds the
// name taken, asks the owner to activate (raise its window) and ends. With no session bus at all,
// a lock file in the data folder (stale once its holder is gone) keeps a second program from
// running beside the first.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    static constexpr auto busName = "app.zolvek.Zolvek";
    static constexpr auto objectPath = "/app/zolvek/Zolvek";
    static constexpr auto lockFileName = "zolvek.lock";
    static constexpr std::chrono::milliseconds activationTimeout{3000};

    enum class Claim {
        // This is the only instance: carry on.
        first,
        // Another instance runs on this session bus and was asked to show itself.
        handedOver,
        // Another instance runs without a bus (its lock is held): nothing could be handed over.
        refused,
        // The bus refused the name for another reason; the lock file decided instead.
        firstWithoutBus,
    };

    // On the session bus; lockFolder: where the lock file goes when there is no bus.
    explicit SingleInstance(QString lockFolder, QObject* parent = nullptr);
    SingleInstance(const QDBusConnection& bus, QString lockFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Claims the instance; blocks for at most activationTimeout while a running one is asked.
    [[nodiscard]] Claim claim();
    // Gives the name or the lock back, so that a later start is the first again.
    void release();
    // Why the bus could not decide (Claim::firstWithoutBus), for the log once it is open.
    [[nodiscard]] QString busProblem() const { return m_busProblem; }
    [[nodiscard]] bool ownsName() const { return m_ownsName; }

public Q_SLOTS:
    // org.freedesktop.Application
    Q_SCRIPTABLE void Activate(const QVariantMap& platformData);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platformData);
    Q_SCRIPTABLE void ActivateAction(const QString& actionName, const QVariantList& parameter,
                                     const QVariantMap& platformData);

Q_SIGNALS:
    // A second start (or the desktop) asks for the window.
    void activationRequested();

private:
    [[nodiscard]] Claim claimByLock(Claim whenFirst);

    QDBusConnection m_bus;
    QString m_lockFolder;
    std::unique_ptr<QLockFile> m_lock;
    QString m_busProblem;
    bool m_ownsName = false;
};
