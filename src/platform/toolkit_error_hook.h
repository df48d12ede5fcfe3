#pragma once

class QQmlEngine;

// Writes every error the QML engine reports (component, binding, JavaScript) to the file log;
// the engine still prints them to the console.
namespace ToolkitErrorHook {

inline constexpr auto message = "User interface error reported by the QML engine";

void install(QQmlEngine& engine);

} // namespace ToolkitErrorHook
