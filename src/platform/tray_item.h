#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QDBusServiceWatcher;
class StatusNotifierItemObject;
class DBusMenuObject;

// The program's item in the desktop's tray: a StatusNotifierItem on the session bus with its menu
// over com.canonical.dbusmenu, both served with Qt DBus alone (no Qt Widgets). The item is shown
// while a StatusNotifierWatcher is on the bus and has taken it; it registers again whenever a
// watcher appears.
class TrayItem : public QObject {
    Q_OBJECT

public:
    static constexpr auto watcherService = "org.kde.StatusNotifierWatcher";
    static constexpr auto itemPath = "/StatusNotifierItem";
    static constexpr auto menuPath = "/MenuBar";

    struct MenuEntry {
        QString key;   // what menuEntryChosen() reports
        QString label; // shown as it is: no mnemonic
        bool enabled = true;

        friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
    };

    // On the session bus. iconName: the icon by its theme name.
    explicit TrayItem(const QString& iconName, QObject* parent = nullptr);
    TrayItem(const QDBusConnection& bus, const QString& iconName, QObject* parent = nullptr);
    ~TrayItem() override;

    // Puts the item on the bus and asks the watcher, now and whenever one appears, to show it.
    // False when the bus refused it (no bus, or the item's name is taken).
    bool publish();
    // Takes the item off the bus.
    void withdraw();

    // Whether a watcher has taken the item.
    [[nodiscard]] bool isShown() const { return m_shown; }
    // The name the item has on the bus.
    [[nodiscard]] QString serviceName() const { return m_serviceName; }

    void setToolTip(const QString& title, const QString& text);
    void setMenu(const QList<MenuEntry>& entries);
    void setLayoutDirection(Qt::LayoutDirection direction);

Q_SIGNALS:
    void shownChanged(bool shown);
    // The person clicked the item.
    void activated();
    void menuEntryChosen(const QString& key);

private:
    static constexpr int maxRegisterAttempts = 5;
    static constexpr std::chrono::milliseconds registerRetryStep{250};

    void registerWithWatcher(int attempt = 0);
    void setShown(bool shown);

    QDBusConnection m_bus;
    QString m_serviceName;
    std::unique_ptr<StatusNotifierItemObject> m_item;
    std::unique_ptr<DBusMenuObject> m_menu;
    QDBusServiceWatcher* m_watcher = nullptr;
    bool m_published = false;
    bool m_shown = false;
};
