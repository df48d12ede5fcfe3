#pragma once

class ControllerRegistry;
struct RunOptions;

// The board route's binding: registers the board controller, built at its first lookup from
// the three use cases of the service registry.
namespace CurrencyBoardPageBinding {
void dependencies(ControllerRegistry& controllers, const RunOptions& options);
}
