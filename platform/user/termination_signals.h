// Requests to end the program from outside: SIGTERM (a desktop's logout),
// SIGINT (Ctrl+C in a terminal) and SIGHUP (the terminal closed). The first
// one reaches the program on its own thread, from the event pump, so that it
// can close in order as its exit command does; a second one ends the
// process at once, for a program that does not close. A signal that was
// ignored when the program started (nohup) stays ignored.
#pragma once

#include <functional>

namespace vandrel::user {

// Installs the handlers; `onRequest` runs once, on the first of these
// signals, when the window system's events are next delivered. Needs the
// display open. False, with the signals left as they were, when the
// handlers could not be set up.
bool HandleTerminationSignals(std::function<void()> onRequest);

}  // namespace vandrel::user
