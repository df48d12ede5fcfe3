#pragma once

class QCoreApplication;

// SIGTERM and SIGINT (the session ending, a service manager, Ctrl+C in a terminal) quit the event
// loop like closing the window, so that everything is torn down in order.
namespace QuitSignals {
void install(QCoreApplication* app);
}
