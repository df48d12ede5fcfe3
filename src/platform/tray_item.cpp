/*
 * Offers a tray item and its menu over D-Bus and keeps them registered with the desktop's watcher.
 * TrayItem exports one object for the item and one for the menu, claims a bus name, then sends
 * that name to the watcher, whose reply decides what isShown() returns. Calls from the host reach
 * the slots of the two objects, which emit signals on the owning TrayItem. State goes the other
 * way through the setters: a changed tooltip or entry list is stored first and then announced by a
 * D-Bus signal. The stream operators must keep writing and reading fields in one and the same
 * order.
 */
#include "platform/tray_item.h"

#include "platform/tray_item_dbus.h"
#include "utils/log_service.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString watcherPath = u"/StatusNotifierWatcher"_s;
const QString watcherInterface = u"org.kde.StatusNotifierWatcher"_s;

} // namespace

// --- the structures on the wire ---

QDBusArgument& operator<<(QDBusArgument& argument, const TrayIconPixmap& pixmap) {
    argument.beginStructure();
    argument << pixmap.width << pixmap.height << pixmap.bytes;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TrayIconPixmap& pixmap) {
    argument.beginStructure();
    argument >> pixmap.width >> pixmap.height >> pixmap.bytes;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const TrayToolTip& toolTip) {
    argument.beginStructure();
    argument << toolTip.iconName << toolTip.pixmaps << toolTip.title << toolTip.text;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, TrayToolTip& toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.pixmaps >> toolTip.title >> toolTip.text;
    argument.endStructure();
    return argument;
}

// A D-Bus signature cannot refer to itself, so each child travels inside a variant. Marshalling
// that variant runs this operator again for the child, which is how the tree is written to its
// full depth.
QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuLayoutItem& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    // The element type is given up front, so an item without children still sends a well-formed
    // empty array of variants.
    argument.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayoutItem& child : item.children)
        argument << QDBusVariant(QVariant::fromValue(child));
    argument.endArray();
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuLayoutItem& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.beginArray();
    // The caller may pass an item that already has children; without this the ones read would be
    // added to them.
    item.children.clear();
    while (!argument.atEnd()) {
        QDBusVariant child;
        argument >> child;
        // The variant holds a structure still in its wire form; qdbus_cast decodes it by calling
        // this operator for the child.
        item.children.append(qdbus_cast<DBusMenuLayoutItem>(child.variant()));
    }
    argument.endArray();
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuItemProperties& item) {
    argument.beginStructure();
    argument << item.id << item.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuItemProperties& item) {
    argument.beginStructure();
    argument >> item.id >> item.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuRemovedProperties& item) {
    argument.beginStructure();
    argument << item.id << item.names;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuRemovedProperties& item) {
    argument.beginStructure();
    argument >> item.id >> item.names;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const DBusMenuEvent& event) {
    argument.beginStructure();
    argument << event.id << event.eventId << event.data << event.timestamp;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, DBusMenuEvent& event) {
    argument.beginStructure();
    argument >> event.id >> event.eventId >> event.data >> event.timestamp;
    argument.endStructure();
    return argument;
}

void registerTrayItemTypes() {
    // The initialiser of a local static runs once, even with several threads calling, so later
    // calls do no work.
    static const bool registered = [] {
        qDBusRegisterMetaType<TrayIconPixmap>();
        // A list type needs its own registration beside that of its element, because properties,
        // slots and signals pass both forms.
        qDBusRegisterMetaType<QList<TrayIconPixmap>>();
        qDBusRegisterMetaType<TrayToolTip>();
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItemProperties>();
        qDBusRegisterMetaType<QList<DBusMenuItemProperties>>();
        qDBusRegisterMetaType<DBusMenuRemovedProperties>();
        qDBusRegisterMetaType<QList<DBusMenuRemovedProperties>>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<QList<DBusMenuEvent>>();
        return true;
    }();
    (void)registered;
}

// --- the item ---

StatusNotifierItemObject::StatusNotifierItemObject(TrayItem* owner, QString iconName)
    : m_owner(owner)
    , m_iconName(std::move(iconName)) {
    // Gives a host that reads the tooltip before the first setToolTip() an icon and a title.
    m_toolTip.iconName = m_iconName;
    m_toolTip.title = title();
}

void StatusNotifierItemObject::setToolTip(const QString& title, const QString& text) {
    // Equal values end here, so callers may repeat a tooltip freely without making the host read
    // it again.
    if (m_toolTip.title == title && m_toolTip.text == text)
        return;
    m_toolTip.title = title;
    m_toolTip.text = text;
    Q_EMIT NewToolTip();
}

void StatusNotifierItemObject::Activate(int /*x*/, int /*y*/) {
    Q_EMIT m_owner->activated();
}

// Both kinds of click end in the same signal, so listeners cannot tell them apart.
void StatusNotifierItemObject::SecondaryActivate(int /*x*/, int /*y*/) {
    Q_EMIT m_owner->activated();
}

void StatusNotifierItemObject::ContextMenu(int /*x*/, int /*y*/) {
    // The host shows the menu it reads over com.canonical.dbusmenu.
}

void StatusNotifierItemObject::Scroll(int /*delta*/, const QString& /*orientation*/) {}

// --- the menu ---

DBusMenuObject::DBusMenuObject(TrayItem* owner)
    : m_owner(owner) {}

QString DBusMenuObject::textDirection() const {
    return m_direction == Qt::RightToLeft ? u"rtl"_s : u"ltr"_s;
}

// The comparison covers key, label, enabled state and order. Ids are positions in the list, so a
// change can give an old id to another entry; the signal therefore names parent 0, the whole menu.
// The revision starts at 1, so the first list that differs from the empty one is announced as
// revision 2.
void DBusMenuObject::setEntries(const QList<TrayItem::MenuEntry>& entries) {
    if (entries == m_entries)
        return;
    m_entries = entries;
    Q_EMIT LayoutUpdated(++m_revision, 0);
}

void DBusMenuObject::setLayoutDirection(Qt::LayoutDirection direction) {
    m_direction = direction;
}

// Builds the full set of properties for the id, then narrows it to the names asked for; no names
// means all of them. An id that is neither the root nor an entry gives an empty map. A label "a_b"
// leaves here as "a__b".
QVariantMap DBusMenuObject::propertiesOf(int id, const QStringList& names) const {
    QVariantMap all;
    if (id == 0) {
        all.insert(u"children-display"_s, u"submenu"_s);
    } else if (isEntry(id)) {
        // Ids start at 1 and the list at 0, so id 3 reads index 2; isEntry() has already checked
        // the range.
        const TrayItem::MenuEntry& entry = m_entries.at(id - 1);
        // An underscore marks a mnemonic in this protocol; a label's own is doubled.
        all.insert(u"label"_s, QString(entry.label).replace(u'_', u"__"_s));
        all.insert(u"enabled"_s, entry.enabled);
        all.insert(u"visible"_s, true);
    }
    if (names.isEmpty())
        return all;
    // Names the item does not have are left out of the answer, not sent with an empty value.
    QVariantMap asked;
    for (const QString& name : names) {
        if (all.contains(name))
            asked.insert(name, all.value(name));
    }
    return asked;
}

// The menu is flat, so only the root has children, and any depth other than 0, negative ones
// included, gives the same result. With two entries, parent 0 and depth -1 return the root with
// children 1 and 2; depth 0 returns the root alone, and parent 2 the second entry without
// children.
uint DBusMenuObject::GetLayout(int parentId, int recursionDepth, const QStringList& propertyNames,
                               DBusMenuLayoutItem& layout) {
    layout = {.id = parentId, .properties = propertiesOf(parentId, propertyNames), .children = {}};
    if (parentId == 0 && recursionDepth != 0) {
        for (int id = 1; id <= m_entries.size(); ++id)
            layout.children.append(
                {.id = id, .properties = propertiesOf(id, propertyNames), .children = {}});
    }
    return m_revision;
}

// Unknown ids are skipped, so the result can be shorter than the request and must be matched by
// id, not by position.
QList<DBusMenuItemProperties> DBusMenuObject::GetGroupProperties(const QList<int>& ids,
                                                                 const QStringList& propertyNames) {
    QList<DBusMenuItemProperties> result;
    for (const int id : ids) {
        if (id == 0 || isEntry(id))
            result.append({.id = id, .properties = propertiesOf(id, propertyNames)});
    }
    return result;
}

QDBusVariant DBusMenuObject::GetProperty(int id, const QString& name) {
    return QDBusVariant(propertiesOf(id, {}).value(name));
}

// Only a click on an enabled entry goes further; other event types are dropped. Enabled is checked
// here as well because the call comes from another process. Listeners get the entry's key, which
// unlike the id does not depend on its position.
void DBusMenuObject::Event(int id, const QString& eventId, const QDBusVariant& /*data*/,
                           uint /*timestamp*/) {
    if (eventId == u"clicked"_s && isEntry(id) && m_entries.at(id - 1).enabled)
        Q_EMIT m_owner->menuEntryChosen(m_entries.at(id - 1).key);
}

// Known ids pass through Event() and its checks, so a click on a disabled entry is ignored without
// being listed as unknown.
QList<int> DBusMenuObject::EventGroup(const QList<DBusMenuEvent>& events) {
    QList<int> unknown;
    for (const DBusMenuEvent& event : events) {
        if (isEntry(event.id))
            Event(event.id, event.eventId, event.data, event.timestamp);
        else
            unknown.append(event.id);
    }
    return unknown;
}

bool DBusMenuObject::AboutToShow(int /*id*/) {
    return false; // the layout is always up to date
}

// The returned list, of menus that need a new read, stays empty because setEntries() announces
// changes as they happen. Ids that are neither the root nor an entry go to idErrors.
QList<int> DBusMenuObject::AboutToShowGroup(const QList<int>& ids, QList<int>& idErrors) {
    idErrors.clear();
    for (const int id : ids) {
        if (id != 0 && !isEntry(id))
            idErrors.append(id);
    }
    return {};
}

// --- TrayItem ---

TrayItem::TrayItem(const QString& iconName, QObject* parent)
    : TrayItem(QDBusConnection::sessionBus(), iconName, parent) {}

// Creates both objects but puts nothing on the bus; that waits for publish(). The process id keeps
// the names of two running instances apart: process 4242 gets org.kde.StatusNotifierItem-4242-1.
// The types are registered here, before an object that uses them can be exported.
TrayItem::TrayItem(const QDBusConnection& bus, const QString& iconName, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
    , m_serviceName(u"org.kde.StatusNotifierItem-%1-1"_s.arg(QCoreApplication::applicationPid()))
    , m_item(std::make_unique<StatusNotifierItemObject>(this, iconName))
    , m_menu(std::make_unique<DBusMenuObject>(this)) {
    registerTrayItemTypes();
}

TrayItem::~TrayItem() {
    // Runs while m_item and m_menu still exist, so the objects leave the bus before they are
    // destroyed.
    withdraw();
}

// The order matters: objects first, then the name, then the watcher, so that whoever learns the
// name can already read the item and its menu. Each failure undoes the earlier steps, which lets a
// later call start afresh.
bool TrayItem::publish() {
    if (m_published)
        return true;
    if (!m_bus.isConnected())
        return false;
    const QString item = QString::fromLatin1(itemPath);
    const QString menu = QString::fromLatin1(menuPath);
    if (!m_bus.registerObject(item, m_item.get(),
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                  QDBusConnection::ExportAllProperties) ||
        !m_bus.registerObject(menu, m_menu.get(),
                              QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                  QDBusConnection::ExportAllProperties)) {
        m_bus.unregisterObject(item);
        LogService::logError(u"The tray item cannot be offered"_s, m_bus.lastError().message());
        return false;
    }
    if (!m_bus.registerService(m_serviceName)) {
        m_bus.unregisterObject(item);
        m_bus.unregisterObject(menu);
        LogService::logError(u"The tray item cannot be offered"_s, m_bus.lastError().message());
        return false;
    }
    // Set before the watcher is asked, because the reply handler ignores replies while this is
    // false.
    m_published = true;
    m_watcher = new QDBusServiceWatcher(QString::fromLatin1(watcherService), m_bus,
                                        QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // An empty new owner means the watcher has left the bus. Any other value is a
                // watcher that has just come or replaced another and does not know the item yet.
                if (newOwner.isEmpty())
                    setShown(false);
                else
                    registerWithWatcher();
            });
    // A watcher that was on the bus already causes no owner change, so the first request is made
    // here.
    registerWithWatcher();
    return true;
}

void TrayItem::withdraw() {
    if (!m_published)
        return;
    // Cleared first: replies and retry timers still under way check it and then do nothing.
    m_published = false;
    delete std::exchange(m_watcher, nullptr);
    m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(QString::fromLatin1(itemPath));
    m_bus.unregisterObject(QString::fromLatin1(menuPath));
    setShown(false);
}

// Asks without blocking and handles the reply later. After an error the wait grows by one step
// each time: 250, 500, 750, 1000 and 1250 ms, so six requests in all before it gives up until the
// next owner change.
void TrayItem::registerWithWatcher(int attempt) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(watcherService), watcherPath,
                                       watcherInterface, u"RegisterStatusNotifierItem"_s);
    call << m_serviceName;
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, attempt](QDBusPendingCallWatcher* done) {
                // Deleted later, not at once, because the object is still emitting the signal
                // being handled; placed before the returns so that every path frees it.
                done->deleteLater();
                if (!m_published)
                    return;
                if (!done->isError()) {
                    setShown(true);
                    return;
                }
                setShown(false);
                // A watcher that has just taken its name may not serve it yet: ask again a few
                // times (with none on the bus, the next one to come registers it anyway).
                if (attempt < maxRegisterAttempts) {
                    QTimer::singleShot(registerRetryStep * (attempt + 1), this, [this, attempt] {
                        if (m_published)
                            registerWithWatcher(attempt + 1);
                    });
                }
            });
}

void TrayItem::setShown(bool shown) {
    // Keeps a row of failed attempts from emitting the same false again and again. The field
    // changes before the signal, so a slot calling isShown() sees the new value.
    if (m_shown == shown)
        return;
    m_shown = shown;
    Q_EMIT shownChanged(shown);
}

// This setter and the two below also work before publish(): the objects keep the state, and the
// host reads it once they are on the bus.
void TrayItem::setToolTip(const QString& title, const QString& text) {
    m_item->setToolTip(title, text);
}

void TrayItem::setMenu(const QList<MenuEntry>& entries) {
    m_menu->setEntries(entries);
}

void TrayItem::setLayoutDirection(Qt::LayoutDirection direction) {
    m_menu->setLayoutDirection(direction);
}
