// Internal: whether Qt can draw the windows of the display it connected to.
// Qt opens some displays it cannot paint on (an 8-bit X screen: its raster
// back end has no image format for such a visual); every paint there fails
// with a warning, so the window stays black and standard error grows without
// end. The program finds that out before it shows a window.
#pragma once

#include <string>

namespace vandrel::user {

// On a display of fewer than 24 bits a pixel, paints once into the backing
// store of a window that is never shown. False,
// with `reason` saying why, when nothing can be drawn there. Qt's
// complaints while trying go to whatever message handler is installed.
bool CanPaintWindows(std::string* reason);

}  // namespace vandrel::user
