// The window system's side of the presentation modes, where the program
// shows nothing but its moving picture: a window full screen or inside
// another program's window, and the pace the screen can show. These have no counterpart among the
// original calls (a full-screen window there is a popup as large as the screen, which a Wayland
// compositor would not allow), so they are the layer's own.
#pragma once

#include <cstdint>
#include <string>

#include "platform/user/user_types.h"

namespace vandrel::user {

// Connects to the display for a program that drives its own window instead
// of the framework's start-up, which does this itself. On failure `error`
// says why and no window can be made.
bool ConnectToDisplay(std::string* error);

// Shows the top-level window `frame` full screen, over everything else, on
// the screen the pointer is on (where the compositor lets the program know
// it), with the pointer hidden over it. False for anything but a top-level
// window.
bool ShowFullScreen(HWND frame);

// Shows the top-level window `frame` inside the X11 window `nativeWindow`,
// which another program made (a screensaver host's), filling it and
// following its size, with the pointer hidden over it; when that window
// goes away, `frame` gets WM_CLOSE. 0 names the root window, where `frame`
// lies below every other window, as a desktop's background does. False, with
// `error` saying why, on a display that is not X11 or for an id that names
// no window.
bool ShowInNativeWindow(HWND frame, std::uint32_t nativeWindow, std::string* error);

// How many times a second the screen that shows `window` is refreshed; 0 when
// the window system does not say.
double ScreenRefreshRate(HWND window);

}  // namespace vandrel::user
