#pragma once

#include "platform/service_locator.h"

// The one registry of the running program, filled once by configureDependencies().
[[nodiscard]] ServiceLocator& serviceRegistry();
