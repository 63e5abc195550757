// Pictures in the formats Qt's image readers know (PNG, JPEG, GIF, BMP, ICO,
// PBM/PGM/PPM, XBM, XPM, and whatever plugins the system adds), read into
// the program's 256 x 256 square in bounded memory: the size a file claims
// is checked before anything is decoded, the decoder may allocate no more
// than kLargestDecodeBytes, and only the first frame of an animation is read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/image/regular_file.h"
#include "platform/image/square_scaler.h"

namespace vandrel::image {

// Pictures of more pixels than a square of this side are not read at all,
// whatever their format.
inline constexpr int kLargestSquareSide = 8192;
inline constexpr std::int64_t kLargestPixelCount =
    std::int64_t{kLargestSquareSide} * kLargestSquareSide;

// The most memory a decoder may hold at once for the picture. Below 64 MiB,
// so that no allocation reaches the fuzzers' malloc limit. A sequential JPEG
// is decoded at a reduced size and so may have the whole pixel count above;
// a PNG, GIF or BMP, decoded whole, up to about 15 megapixels, and a
// progressive JPEG, which libjpeg buffers whole, 10 to 20.
inline constexpr std::int64_t kLargestDecodeBytes = std::int64_t{60} << 20;

// The first picture in the file, its centred square (as wide as its
// shorter side) scaled to 256 x 256, or nothing with *reason set: not a format Qt reads,
// too large, or damaged.
std::optional<TrueColourSquare> ReadSquareWithQt(const RegularFile& file, std::string* reason);

}  // namespace vandrel::image
