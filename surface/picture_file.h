// A picture of the user's own, from any file the program can read, in the
// form of the six built-in pictures, so that whatever shows those shows it.
//
// The entry point lives here, beside the program's own BMP and PCX readers
// that it calls; what needs outside libraries (Qt's image readers for every
// other format, leptonica's colour reduction) is reached through
// platform/image/, as program folders use no outside library directly.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/win_types.h"

namespace vandrel::pictures {

// The picture in FILE as a packed DIB in the same form as the six built-in
// picture resources (BITMAPINFOHEADER, 256 RGBQUAD colours, 256 x 256 8-bit
// pixels, rows in the resources' order: bottom row first, each row mirrored
// left to right), or nothing with *error set to a clear one-line message
// naming the file and the reason.
//
// The picture's centred square is scaled to 256 x 256 and reduced to the
// 236 colours the identity palette leaves free: pixels use entries 10-245
// only, and entries 0-9 and 246-255 hold the display's static colours.
// Files that are not regular files, empty, larger than 60 MiB, or claim
// more than 8192 x 8192 pixels are refused before anything is decoded.
std::optional<std::vector<BYTE>> LoadPictureFile(const std::string& path, std::string* error);

}  // namespace vandrel::pictures
