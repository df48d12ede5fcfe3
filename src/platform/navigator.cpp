/*
 * Keeps a stack of opened routes, each with its own id and arguments, and tells the view through
 * signals which page to push, pop or replace. Opening a route runs its binding inside a controller
 * scope tied to the new id, then puts the entry on the stack. A route that leaves is detached from
 * the registry at once, but with a view attached its controllers are closed only when
 * pageRemoved() reports its id.
 */
#include "platform/navigator.h"

#include "platform/controller_registry.h"

#include <QQmlEngine>

Navigator::Navigator(ControllerRegistry& controllers, QObject* parent)
    : QObject(parent)
    , m_controllers(controllers) {}

Navigator& Navigator::instance() {
    static Navigator navigator(ControllerRegistry::instance());
    return navigator;
}

Navigator* Navigator::create(QQmlEngine*, QJSEngine*) {
    QQmlEngine::setObjectOwnership(&instance(), QQmlEngine::CppOwnership);
    return &instance();
}

void Navigator::setRoutes(QList<Route> routes) {
    m_routes = std::move(routes);
}

bool Navigator::hasRoute(const QString& name) const {
    return route(name) != nullptr;
}

const Navigator::Route* Navigator::route(const QString& name) const {
    for (const Route& candidate : m_routes) {
        if (candidate.name == name)
            return &candidate;
    }
    return nullptr;
}

// Ids count up from 1 and are not reused, so two openings of one route stay apart. The entry is
// appended after the binding has run: a binding that asks for arguments() or currentRoute() still
// gets the entry below, or an empty value when there is none.
int Navigator::open(const Route& route, const QVariantMap& arguments) {
    const int id = m_nextRouteId++;
    m_controllers.beginRouteScope(id);
    if (route.binding)
        route.binding(m_controllers);
    m_controllers.endRouteScope();
    m_stack.append(StackEntry{id, route.name, arguments});
    return id;
}

void Navigator::toNamed(const QString& name, const QVariantMap& arguments) {
    const Route* target = route(name);
    // Only the top is compared: with home and chart on the stack, home can be pushed again under a
    // new id, while chart is ignored even with new arguments.
    if (!target || currentRoute() == name)
        return;
    const int id = open(*target, arguments);
    Q_EMIT stackChanged();
    Q_EMIT pushRequested(target->page, id);
}

void Navigator::replaceTop(const QString& name, const QVariantMap& arguments) {
    const Route* target = route(name);
    if (!target)
        return;
    if (m_stack.size() < 2) {
        toNamed(name, arguments);
        return;
    }
    // The old entry is off the stack before the view hears of the change, so a pageRemoved() for
    // its id passes the check there and closes its controllers.
    const StackEntry top = m_stack.takeLast();
    // Before the new route's binding runs, so that it builds its own controllers.
    m_controllers.detachRoute(top.id);
    const int id = open(*target, arguments);
    Q_EMIT stackChanged();
    Q_EMIT replaceTopRequested(target->page, id);
    leave(top.id);
}

void Navigator::prepare(const QString& name) {
    if (const Route* target = route(name))
        Q_EMIT prepareRequested(target->page);
}

void Navigator::back() {
    // A true result uses up the whole call: the stack stays as it is until the next back().
    if (m_closeSnackBar && m_closeSnackBar())
        return;
    if (m_stack.size() < 2)
        return;
    const StackEntry top = m_stack.takeLast();
    Q_EMIT stackChanged();
    Q_EMIT popRequested();
    leave(top.id);
}

void Navigator::offAllNamed(const QString& name, const QVariantMap& arguments) {
    const Route* target = route(name);
    if (!target)
        return;
    const QList<StackEntry> leaving = std::exchange(m_stack, {});
    // Before the new route's binding runs, so that it builds its own controllers.
    for (const StackEntry& entry : leaving)
        m_controllers.detachRoute(entry.id);
    const int id = open(*target, arguments);
    Q_EMIT stackChanged();
    Q_EMIT replaceAllRequested(target->page, id);
    for (const StackEntry& entry : leaving)
        leave(entry.id);
}

void Navigator::leave(int routeId) {
    m_controllers.detachRoute(routeId);
    // With a view, the controllers go when the view has let go of the page (pageRemoved).
    if (!m_viewAttached)
        m_controllers.closeRoute(routeId);
}

void Navigator::pageRemoved(int routeId) {
    // A report for an entry still on the stack is ignored, or an open route would lose its
    // controllers.
    for (const StackEntry& entry : std::as_const(m_stack)) {
        if (entry.id == routeId)
            return; // still on the stack
    }
    m_controllers.closeRoute(routeId);
}

QVariantMap Navigator::arguments() const {
    return m_stack.isEmpty() ? QVariantMap() : m_stack.constLast().arguments;
}

QString Navigator::currentRoute() const {
    return m_stack.isEmpty() ? QString() : m_stack.constLast().name;
}

QStringList Navigator::routeNames() const {
    QStringList names;
    for (const StackEntry& entry : m_stack)
        names.append(entry.name);
    return names;
}

void Navigator::setViewAttached(bool attached) {
    if (m_viewAttached == attached)
        return;
    m_viewAttached = attached;
    Q_EMIT viewAttachedChanged();
}

void Navigator::setCloseSnackBar(std::function<bool()> closeSnackBar) {
    m_closeSnackBar = std::move(closeSnackBar);
}
