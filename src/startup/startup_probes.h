#pragma once

#include <QElapsedTimer>

class QQuickWindow;

// The measurement switches of RunOptions: each prints one line of figures and quits the program.
namespace StartupProbes {

// At the first drawn frame: "first_frame_ms_main=… first_frame_ms_proc=…".
void exitAfterFirstFrame(QQuickWindow* window, QElapsedTimer sinceMain);

// At the first drawn frame that shows the board's rows: "board_first_rows_ms=… rows=…", counted
// from the board route opening.
void reportBoardTiming(QQuickWindow* window);

} // namespace StartupProbes
