#pragma once

#include "platform/service_locator.h"

// The one registry of the running program, filled once by configureDependencies().
[[nodiscard]] ServiceLocator& serviceRegistry();

// Deletes what the registry holds while the application still runs. Left to the program's last
// destructors, the network client goes right after its last reply, and Qt's network thread can
// stop before it has freed what served that reply.
void releaseServiceRegistry();
