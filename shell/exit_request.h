// An end asked for from outside the window: a termination signal, or the
// exit command from the session bus. It closes any open box and goes ahead
// of the commands still queued, so that nothing keeps it waiting but the
// command already running; the program then closes as Ctrl+X closes it.
#pragma once

// Asks for the end; safe at any moment once the display is open, also
// during start-up, while the first-run box is open.
void RequestExit();
// Ends start-up: a request made before now is carried out now, and later
// ones at once.
void AcceptExitRequests();
