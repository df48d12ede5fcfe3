/*
 * Declares the two objects that TrayItem exports and the structures their members exchange.
 * Properties, slots and signals appear on the bus under their C++ names, so renaming one changes
 * the protocol. The item object keeps the icon name and tooltip; the menu object keeps the
 * entries, their revision and the text direction. Each holds a pointer back to TrayItem and emits
 * its signals when the host calls. A structure needs its stream operators and its line in
 * registerTrayItemTypes() before it can cross the bus.
 */
#pragma once

// The D-Bus face of TrayItem: the StatusNotifierItem and com.canonical.dbusmenu interfaces, with
// the structures they send. Included by tray_item.cpp and its test only.

#include "platform/tray_item.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QObject>
#include <QVariantMap>

// (iiay): an icon as ARGB32 pixels; the item sends none, it names its icon.
struct TrayIconPixmap {
    int width = 0;
    int height = 0;
    // Four bytes for each pixel, so a 16 by 16 icon takes 1024.
    QByteArray bytes;
};

// (sa(iiay)ss)
struct TrayToolTip {
    QString iconName;
    QList<TrayIconPixmap> pixmaps;
    QString title;
    QString text;
};

// (ia{sv}av): a menu item and, each in a variant, its children.
struct DBusMenuLayoutItem {
    // 0 for the root, otherwise the entry's position counted from 1.
    int id = 0;
    QVariantMap properties;
    // A list of the type still being defined is possible because QList keeps its elements on the
    // heap.
    QList<DBusMenuLayoutItem> children;
};

// (ia{sv})
struct DBusMenuItemProperties {
    int id = 0;
    QVariantMap properties;
};

// (ias)
struct DBusMenuRemovedProperties {
    int id = 0;
    QStringList names;
};

// (isvu)
struct DBusMenuEvent {
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};

// The QList forms need no line here, since Qt derives them from the element type.
Q_DECLARE_METATYPE(TrayIconPixmap)
Q_DECLARE_METATYPE(TrayToolTip)
Q_DECLARE_METATYPE(DBusMenuLayoutItem)
Q_DECLARE_METATYPE(DBusMenuItemProperties)
Q_DECLARE_METATYPE(DBusMenuRemovedProperties)
Q_DECLARE_METATYPE(DBusMenuEvent)

QDBusArgument& operator<<(QDBusArgument& argument, const TrayIconPixmap& pixmap);
// The operators stay in the global namespace beside the structures, where Qt's templates find them
// by argument-dependent lookup.
const QDBusArgument& operator>>(const QDBusArgument& argument, TrayIconPixmap& pixmap);
QDBusArgument& operator<<(QDBusArgument& argument, const TrayToolTip& toolTip);
const QDBusArgument& operator>>(const QDBusArgument& argument, TrayToolTip& toolTip);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuRemovedProperties& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuRemovedProperties& item);
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event);
const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event);

// Registers the structures above with Qt DBus; safe to call more than once.
void registerTrayItemTypes();

// Answers what a host reads about the item. The icon travels by name only, so the pixmap
// properties share one getter that returns an empty list, and the overlay and attention names
// share one that returns an empty string.
class StatusNotifierItemObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconName READ iconName)
    Q_PROPERTY(QList<TrayIconPixmap> IconPixmap READ noPixmaps)
    Q_PROPERTY(QString OverlayIconName READ none)
    Q_PROPERTY(QList<TrayIconPixmap> OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ none)
    Q_PROPERTY(QList<TrayIconPixmap> AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ none)
    Q_PROPERTY(TrayToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)

public:
    StatusNotifierItemObject(TrayItem* owner, QString iconName);

    [[nodiscard]] QString category() const { return QStringLiteral("ApplicationStatus"); }
    [[nodiscard]] QString id() const { return QStringLiteral("app.zolvek.Zolvek"); }
    [[nodiscard]] QString title() const { return QStringLiteral("Zolvek"); }
    [[nodiscard]] QString status() const { return QStringLiteral("Active"); }
    [[nodiscard]] int windowId() const { return 0; }
    [[nodiscard]] QString iconName() const { return m_iconName; }
    [[nodiscard]] QList<TrayIconPixmap> noPixmaps() const { return {}; }
    [[nodiscard]] QString none() const { return {}; }
    [[nodiscard]] TrayToolTip toolTip() const { return m_toolTip; }
    // Tells the host that the item does more than open a menu, so a plain click arrives as
    // Activate().
    [[nodiscard]] bool itemIsMenu() const { return false; }
    [[nodiscard]] QDBusObjectPath menu() const {
        // Must be the path at which publish() registers the menu object; both take it from the
        // same constant.
        return QDBusObjectPath(QLatin1StringView(TrayItem::menuPath));
    }

    void setToolTip(const QString& title, const QString& text);

public Q_SLOTS:
    void Activate(int x, int y);
    void SecondaryActivate(int x, int y);
    void ContextMenu(int x, int y);
    void Scroll(int delta, const QString& orientation);

Q_SIGNALS:
    void NewTitle();
    void NewIcon();
    // Carries no text: it only tells the host to read the ToolTip property again.
    void NewToolTip();
    void NewStatus(const QString& status);

private:
    // Not owned. TrayItem holds this object in a unique_ptr, so the pointer stays valid for the
    // object's whole life.
    TrayItem* m_owner;
    QString m_iconName;
    TrayToolTip m_toolTip;
};

// Serves a flat menu: one root and the entries directly below it. The host pulls the content
// through the slots, and LayoutUpdated tells it when to do so again.
class DBusMenuObject : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)

public:
    explicit DBusMenuObject(TrayItem* owner);

    [[nodiscard]] uint version() const { return 3; }
    [[nodiscard]] QString textDirection() const;
    [[nodiscard]] QString status() const { return QStringLiteral("normal"); }
    [[nodiscard]] QStringList iconThemePath() const { return {}; }

    void setEntries(const QList<TrayItem::MenuEntry>& entries);
    // Only stores the value, which the host gets when it reads TextDirection.
    void setLayoutDirection(Qt::LayoutDirection direction);

public Q_SLOTS:
    // Qt DBus sends the return value as the first output and the non-const reference as the
    // second, so the reply holds the revision and then the layout.
    uint GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                   DBusMenuLayoutItem& layout);
    QList<DBusMenuItemProperties> GetGroupProperties(const QList<int>& ids,
                                                     const QStringList& propertyNames);
    QDBusVariant GetProperty(int id, const QString& name);
    void Event(int id, const QString& eventId, const QDBusVariant& data, uint timestamp);
    QList<int> EventGroup(const QList<DBusMenuEvent>& events);
    bool AboutToShow(int id);
    // Two outputs again: the ids to update, then the ids that were not found.
    QList<int> AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors);

Q_SIGNALS:
    void ItemsPropertiesUpdated(const QList<DBusMenuItemProperties>& updated,
                                const QList<DBusMenuRemovedProperties>& removed);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    // Entry ids start at 1; 0 is the root.
    [[nodiscard]] QVariantMap propertiesOf(int id, const QStringList& names) const;
    // Must hold before any m_entries.at(id - 1). With three entries, ids 1 to 3 pass while 0, 4
    // and negative ones fail.
    [[nodiscard]] bool isEntry(int id) const { return id >= 1 && id <= m_entries.size(); }

    TrayItem* m_owner;
    // The position gives the id, so an id means something only until the list is next replaced.
    QList<TrayItem::MenuEntry> m_entries;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    // Raised before LayoutUpdated is emitted, so GetLayout() returns the number the signal
    // announced.
    uint m_revision = 1;
};
