#pragma once

#include <QObject>
#include <QUrl>
#include <QVariantMap>
#include <QtQmlIntegration>

#include <functional>

class ControllerRegistry;
class QJSEngine;
class QQmlEngine;

// Named routes on a stack. Opening a route runs its binding (which registers the page's
// controllers) and then asks the view (a StackView in the root) to show the page; a route that
// leaves the stack closes the controllers its binding registered once the view has let go of
// its page.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY stackChanged)
    Q_PROPERTY(QStringList routeNames READ routeNames NOTIFY stackChanged)
    Q_PROPERTY(bool viewAttached READ viewAttached WRITE setViewAttached NOTIFY viewAttachedChanged)

public:
    struct Route {
        QString name;
        QUrl page;
        std::function<void(ControllerRegistry&)> binding; // may be empty
    };

    explicit Navigator(ControllerRegistry& controllers, QObject* parent = nullptr);

    static Navigator& instance();
    static Navigator* create(QQmlEngine*, QJSEngine*);

    void setRoutes(QList<Route> routes);
    [[nodiscard]] bool hasRoute(const QString& name) const;

    // Pushes a route; ignored when it is already the current route or unknown.
    Q_INVOKABLE void toNamed(const QString& name, const QVariantMap& arguments = {});
    // Puts a route in place of the current one (the root stays: then it pushes). Ignored for an
    // unknown route.
    Q_INVOKABLE void replaceTop(const QString& name, const QVariantMap& arguments = {});
    // Goes back one route; when a snack bar is showing, closes it instead.
    Q_INVOKABLE void back();
    // Replaces every route by one.
    Q_INVOKABLE void offAllNamed(const QString& name, const QVariantMap& arguments = {});

    // Loads a route's page ahead, in the background, so that opening the route later does not
    // wait for the page's types to load. Changes nothing on the stack; unknown routes are ignored.
    Q_INVOKABLE void prepare(const QString& name);

    // Arguments of the current route.
    [[nodiscard]] Q_INVOKABLE QVariantMap arguments() const;
    [[nodiscard]] QString currentRoute() const;
    [[nodiscard]] QStringList routeNames() const;

    // The view reports that it no longer shows a route's page.
    Q_INVOKABLE void pageRemoved(int routeId);

    [[nodiscard]] bool viewAttached() const { return m_viewAttached; }
    void setViewAttached(bool attached);

    // Snack bar hook for back(): returns true when it closed one.
    void setCloseSnackBar(std::function<bool()> closeSnackBar);

Q_SIGNALS:
    void stackChanged();
    void viewAttachedChanged();
    // For the view:
    void pushRequested(const QUrl& page, int routeId);
    void popRequested();
    void replaceAllRequested(const QUrl& page, int routeId);
    void replaceTopRequested(const QUrl& page, int routeId);
    void prepareRequested(const QUrl& page);

private:
    struct StackEntry {
        int id;
        QString name;
        QVariantMap arguments;
    };

    const Route* route(const QString& name) const;
    int open(const Route& route, const QVariantMap& arguments);
    void leave(int routeId);

    ControllerRegistry& m_controllers;
    QList<Route> m_routes;
    QList<StackEntry> m_stack;
    std::function<bool()> m_closeSnackBar;
    int m_nextRouteId = 1;
    bool m_viewAttached = false;
};
