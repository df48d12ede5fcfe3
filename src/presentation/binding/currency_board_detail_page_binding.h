#pragma once

class ControllerRegistry;

// The detail route's binding: registers the detail controller, built at its first lookup. It
// needs no service.
namespace CurrencyBoardDetailPageBinding {
void dependencies(ControllerRegistry& controllers);
}
