// Files whose picture is not all there, told from their structure before
// Qt decodes them: Qt's GIF, BMP and XBM readers hand back the part they
// got, the rest black, and report nothing. (Its PNG, ICO and PBM/PGM/PPM
// readers refuse a file cut short themselves; a JPEG's is told after
// decoding, from where libjpeg stopped.)
#pragma once

#include <string_view>

#include "platform/image/regular_file.h"

namespace vandrel::image {

// True when the file, of the format Qt's reader named ("gif", "bmp",
// "xbm"), ends before the data its own headers promise for the first
// picture. False for every other format, and for headers that promise
// nothing checkable, which are left to the decoder.
bool EndsBeforeItsPicture(std::string_view format, const RegularFile& file);

}  // namespace vandrel::image
