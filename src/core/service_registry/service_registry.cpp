#include "core/service_registry/service_registry.h"

#include <QCoreApplication>
#include <QEvent>

ServiceLocator& serviceRegistry() {
    static ServiceLocator registry;
    return registry;
}

void releaseServiceRegistry() {
    // Replies whose deletion was left to the event loop go first, while their manager lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    serviceRegistry().clear();
}
