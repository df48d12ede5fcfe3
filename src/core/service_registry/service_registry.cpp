#include "core/service_registry/service_registry.h"

ServiceLocator& serviceRegistry() {
    static ServiceLocator registry;
    return registry;
}
