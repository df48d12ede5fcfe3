#pragma once

class ControllerRegistry;

// The alerts route's binding: registers the alerts page's controller, built at its first lookup
// with the alert book from the service registry and the board that names the rows.
namespace AlertsPageBinding {
void dependencies(ControllerRegistry& controllers);
}
