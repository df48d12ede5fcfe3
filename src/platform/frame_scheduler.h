#pragma once

#include <functional>

class ControllerRegistry;
class QQuickWindow;

// "After the next drawn frame" for the route layer: controllers become ready, and the size table
// is recomputed, once the window has actually shown what was just built.
namespace FrameScheduler {

// Runs the callback on the user-interface thread once the application's window has swapped its
// next frame (and asks for that frame). Without a shown window it runs on the next loop turn.
void afterNextFrame(std::function<void()> callback);

// The window afterNextFrame() waits on: the focused Qt Quick window, else the first visible one.
[[nodiscard]] QQuickWindow* applicationWindow();

// Makes the registry schedule onReady with afterNextFrame().
void install(ControllerRegistry& registry);

} // namespace FrameScheduler
