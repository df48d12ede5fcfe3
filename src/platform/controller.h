#pragma once

#include <QObject>
#include <QtQmlIntegration>

// A page or application controller with the route library's lifecycle: onInit when it is
// created, onReady after the first frame that follows, onClose when its route leaves the stack
// (or the registry forgets it). The registry owns controllers; do not parent them.
class Controller : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made by route bindings")

public:
    using QObject::QObject;

    virtual void onInit() {}
    virtual void onReady() {}
    virtual void onClose() {}

    [[nodiscard]] bool isClosed() const { return m_closed; }

private:
    friend class ControllerRegistry;
    bool m_closed = false;
};
