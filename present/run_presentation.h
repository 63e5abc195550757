// The presentation modes' own start and loop: the picture alone in one
// window, full screen or in a screensaver host's, paced to the screen. They read the settings file
// (whether to use the WinG component) but never write it, count no run and play no tune.
#pragma once

#include "present/present_options.h"

namespace vandrel::present {

// Runs the presentation until it is ended; the process's exit status: 0 when
// it was ended (a key, a click, closing it, its host window gone, a
// termination signal), 1 when it could not start or show where it was asked
// to, or a picture could not be shown.
int RunPresentation(const PresentOptions& options);

}  // namespace vandrel::present
