#pragma once

#include "platform/controller.h"

#include <QHash>
#include <QObject>
#include <QtQmlIntegration>

#include <functional>
#include <memory>
#include <vector>

class QJSEngine;
class QQmlEngine;

// Live controllers, found by type. A route's binding registers lazy builders while its route
// opens; the controller is built at its first lookup and closed and forgotten when that route
// leaves the stack, so no controller outlives its route. Controllers put() in directly (the
// application controller) live until the registry is cleared.
class ControllerRegistry : public QObject {
    Q_OBJECT
    // QML reaches the one instance through qml_singletons.h.

public:
    using Builder = std::function<std::shared_ptr<Controller>()>;
    // Runs a callback after the next frame is drawn; without a window, on the next loop turn.
    using FrameScheduler = std::function<void(std::function<void()>)>;

    static ControllerRegistry& instance();
    static ControllerRegistry* create(QQmlEngine*, QJSEngine*);

    void setFrameScheduler(FrameScheduler scheduler);

    // Registers a builder unless the type is already known (a second binding run keeps the
    // first controller, as when a route is opened again on top of itself).
    void lazyPut(const QString& type, Builder build);
    template <typename T>
    void lazyPut(std::function<std::shared_ptr<T>()> build) {
        lazyPut(typeName<T>(), [build = std::move(build)] { return build(); });
    }

    // Puts a ready-made controller in for the whole run and runs its onInit at once.
    void put(const QString& type, std::shared_ptr<Controller> controller);
    template <typename T>
    void put(std::shared_ptr<T> controller) {
        put(typeName<T>(), std::move(controller));
    }

    // The controller of a type, built (onInit now, onReady after the next frame) at the first
    // lookup; nullptr when the type is not registered.
    Q_INVOKABLE Controller* find(const QString& type);
    template <typename T>
    [[nodiscard]] T* find() {
        return static_cast<T*>(find(typeName<T>()));
    }

    [[nodiscard]] bool isRegistered(const QString& type) const;
    [[nodiscard]] bool isCreated(const QString& type) const;
    template <typename T>
    [[nodiscard]] bool isCreated() const {
        return isCreated(typeName<T>());
    }

    // Entries registered from now on belong to this route until endRouteScope().
    void beginRouteScope(int routeId);
    void endRouteScope();
    // The route has left the stack, though its page may still be on screen: its controllers are
    // no longer found by type, so a route opened meanwhile builds its own. closeRoute() ends them.
    void detachRoute(int routeId);
    // Closes (onClose) and forgets every controller registered by that route's binding.
    void closeRoute(int routeId);
    // Closes and forgets everything, put() controllers included.
    void clear();

    template <typename T>
    [[nodiscard]] static QString typeName() {
        return QString::fromLatin1(T::staticMetaObject.className());
    }

private:
    struct Entry {
        Builder build;
        std::shared_ptr<Controller> controller;
        int routeId = -1; // -1: not tied to a route
    };

    void close(Entry& entry);

    QHash<QString, Entry> m_entries;
    // Entries of routes that have left the stack, until their pages have left the view.
    std::vector<Entry> m_detached;
    std::vector<std::shared_ptr<Controller>> m_closing;
    FrameScheduler m_frameScheduler;
    int m_scopeRouteId = -1;
};
