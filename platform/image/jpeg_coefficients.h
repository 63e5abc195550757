// Internal: what a JPEG costs libjpeg before Qt's allocation limit can see
// it. A progressive JPEG, or a sequential one whose scans each hold only
// some of its colour components, is decoded from a buffer of every DCT
// coefficient of the whole picture, two bytes a coefficient, however small
// the picture is decoded; a small file can claim a buffer of gigabytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vandrel::image {

// The bytes of that buffer for the JPEG whose first bytes are `start`
// (through its first scan's header), 0 when it is decoded scan line by scan
// line without one, or nothing when `start` does not reach the first scan
// or its headers are not a JPEG's.
std::optional<std::int64_t> JpegCoefficientBufferBytes(std::string_view start);

// What such a buffer takes at most for a picture of that size: four
// components, none of them subsampled.
std::int64_t LargestJpegCoefficientBufferBytes(std::int64_t width, std::int64_t height);

}  // namespace vandrel::image
