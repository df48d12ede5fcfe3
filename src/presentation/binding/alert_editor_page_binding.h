#pragma once

class ControllerRegistry;

// The rule editor's binding: registers the editor's controller, built at its first lookup with
// the alert book, the board's rows and prices and the display currency of the moment.
namespace AlertEditorPageBinding {
void dependencies(ControllerRegistry& controllers);
}
