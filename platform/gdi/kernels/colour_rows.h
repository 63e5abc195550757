// Writing an 8-bit picture's colours into the device rows of a screen's or
// window's image, enlarged to any size at least its own: the last step of
// every frame into a window, on every display, kept apart from the drawing
// that calls it so that each path's kernels can be measured doing it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gdi/kernels/row_kernels.h"
#include "platform/gdi/pixel_buffer.h"

namespace vandrel::gdi {

// An 8-bit picture, rows of `width` pixels `stride` bytes apart.
struct IndexedRows {
    const std::uint8_t* topRow;
    int width;
    int height;
    std::ptrdiff_t stride;
};

// Where the whole enlarged picture lies, in device pixels relative to the
// first device pixel written.
struct DevicePlacement {
    int left;
    int top;
    int width;
    int height;
};

// Writes the Xrgb32 pixels of `part` from `picture` enlarged to `whole`
// (at least the picture's size both ways) with `kernels`: each device pixel
// takes the source pixel in proportion to it, which at a whole multiple
// gives uniform blocks. `part` must lie inside `whole`.
void WriteColourRows(const IndexedRows& picture, const RowLookupTable& table,
                     const PixelBuffer& part, const DevicePlacement& whole,
                     const RowKernels& kernels);

}  // namespace vandrel::gdi
