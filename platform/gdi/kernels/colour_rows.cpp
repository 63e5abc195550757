#include "platform/gdi/kernels/colour_rows.h"

#include <cstring>
#include <vector>

namespace vandrel::gdi {

void WriteColourRows(const IndexedRows& picture, const RowLookupTable& table,
                     const PixelBuffer& part, const DevicePlacement& whole,
                     const RowKernels& kernels) {
    const auto Out = [&](int y) { return reinterpret_cast<std::uint32_t*>(part.Row(y)); };
    const auto SourceRow = [&](std::int64_t row) { return picture.topRow + row * picture.stride; };
    const bool whollyShown = whole.left == 0 && whole.top == 0 && whole.width == part.width &&
                             whole.height == part.height;
    if (whollyShown && whole.width == 2 * picture.width && whole.height == 2 * picture.height) {
        // The frame the program presents on a plain screen: the doubling
        // kernels write both rows of each source row in one pass.
        for (int r = 0; r < picture.height; ++r) {
            kernels.doubleRow(SourceRow(r), picture.width, table, Out(2 * r), Out(2 * r + 1));
        }
        return;
    }
    // Unscaled or enlarged by any factor: each source row's colours are
    // looked up once (straight into the device row when unscaled) and laid
    // out along its first device row shown; the device rows below it that
    // show the same source row copy that one.
    const bool unscaled = whole.width == picture.width;
    StretchColumns columns;
    std::vector<std::uint32_t> colours;
    if (!unscaled) {
        PrepareStretchColumns(picture.width, whole.width, -whole.left, part.width, columns);
        colours.resize(static_cast<std::size_t>(picture.width) + kStretchColourPadding);
    }
    const auto deviceRowBytes = static_cast<std::size_t>(part.width) * sizeof(std::uint32_t);
    std::int64_t shown = -1;
    for (int y = 0; y < part.height; ++y) {
        const std::int64_t row = std::int64_t{y - whole.top} * picture.height / whole.height;
        std::uint32_t* out = Out(y);
        if (row == shown) {
            std::memcpy(out, Out(y - 1), deviceRowBytes);
            continue;
        }
        shown = row;
        if (unscaled) {
            kernels.lookUp(SourceRow(row) - whole.left, part.width, table, out);
        } else {
            kernels.stretch(SourceRow(row), table, columns, colours.data(), out);
        }
    }
}

}  // namespace vandrel::gdi
