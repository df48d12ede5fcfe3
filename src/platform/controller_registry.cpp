/*
 * Maps a type name to a builder, a controller or both. lazyPut() stamps an entry with the route
 * scope open at that moment, so beginRouteScope() has to come before a binding's registrations.
 * find() builds at the first lookup, detachRoute() takes entries out of the lookup, and
 * closeRoute() or clear() ends them through close().
 */
#include "platform/controller_registry.h"

#include <QPointer>
#include <QQmlEngine>
#include <QTimer>

ControllerRegistry& ControllerRegistry::instance() {
    static ControllerRegistry registry;
    return registry;
}

ControllerRegistry* ControllerRegistry::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void ControllerRegistry::setFrameScheduler(FrameScheduler scheduler) {
    m_frameScheduler = std::move(scheduler);
}

void ControllerRegistry::lazyPut(const QString& type, Builder build) {
    if (m_entries.contains(type))
        return;
    m_entries.insert(type,
                     Entry{.build = std::move(build), .controller = {}, .routeId = m_scopeRouteId});
}

void ControllerRegistry::put(const QString& type, std::shared_ptr<Controller> controller) {
    Q_ASSERT(controller);
    QQmlEngine::setObjectOwnership(controller.get(), QQmlEngine::CppOwnership);
    auto& entry = m_entries[type];
    entry = Entry{.build = {}, .controller = controller, .routeId = -1};
    controller->onInit();
}

Controller* ControllerRegistry::find(const QString& type) {
    const auto it = m_entries.find(type);
    if (it == m_entries.end())
        return nullptr;
    if (it->controller)
        return it->controller.get();

    auto controller = it->build();
    // find() can be called from QML, whose engine may otherwise take over a returned object
    // without a parent and delete it while the shared pointer still holds it.
    QQmlEngine::setObjectOwnership(controller.get(), QQmlEngine::CppOwnership);
    // Stored before onInit(), so an onInit() that looks up its own type gets this controller and
    // does not build a second one.
    it->controller = controller;
    controller->onInit();

    // onReady after the first frame that follows; skipped when the controller is closed by then.
    QPointer<Controller> guard = controller.get();
    // The guard does not keep the controller alive: it turns null on deletion, and isClosed()
    // covers the time between close() and the release.
    auto ready = [guard] {
        if (guard && !guard->isClosed())
            guard->onReady();
    };
    if (m_frameScheduler)
        m_frameScheduler(std::move(ready));
    else
        QTimer::singleShot(0, controller.get(), std::move(ready));
    return controller.get();
}

bool ControllerRegistry::isRegistered(const QString& type) const {
    return m_entries.contains(type);
}

bool ControllerRegistry::isCreated(const QString& type) const {
    const auto it = m_entries.constFind(type);
    return it != m_entries.cend() && it->controller != nullptr;
}

void ControllerRegistry::beginRouteScope(int routeId) {
    m_scopeRouteId = routeId;
}

void ControllerRegistry::endRouteScope() {
    m_scopeRouteId = -1;
}

void ControllerRegistry::close(Entry& entry) {
    if (!entry.controller)
        return;
    // Set before onClose(), so code reached from there already sees the controller as closed.
    entry.controller->m_closed = true;
    entry.controller->onClose();
    // Released on the next loop turn: a page leaving the screen may still read it until then.
    m_closing.push_back(std::move(entry.controller));
    QMetaObject::invokeMethod(
        this, [this] { m_closing.clear(); }, Qt::QueuedConnection);
}

// Moving the entries frees their type names. If route 3 is detached and route 4 registers the same
// type, lazyPut() finds no entry and takes the new builder, while route 3's controller waits in
// m_detached.
void ControllerRegistry::detachRoute(int routeId) {
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->routeId == routeId) {
            m_detached.push_back(std::move(*it));
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

// Looks in both lists, so it works whether or not detachRoute() ran first. Entries never looked up
// have no controller and are just erased.
void ControllerRegistry::closeRoute(int routeId) {
    for (auto it = m_detached.begin(); it != m_detached.end();) {
        if (it->routeId == routeId) {
            close(*it);
            it = m_detached.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->routeId == routeId) {
            close(*it);
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

void ControllerRegistry::clear() {
    for (auto& entry : m_detached)
        close(entry);
    m_detached.clear();
    for (auto& entry : m_entries)
        close(entry);
    m_entries.clear();
}
