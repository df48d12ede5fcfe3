#pragma once

#include <QSize>

class QQuickWindow;

// Prepares the main window the way the desktop shell expects it: normal state, fixed initial
// size centred on the screen's available area, a minimum size and no maximum.
namespace WindowManager {

inline constexpr QSize initialSize{1024, 700};
inline constexpr QSize minimumSize{1024, 700};

// Applies the options without showing the window (a start into the tray).
void prepare(QQuickWindow* window);
// Applies the options, then shows the window and gives it focus.
void prepareAndShow(QQuickWindow* window);

} // namespace WindowManager
