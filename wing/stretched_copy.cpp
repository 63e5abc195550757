#include "wing/stretched_copy.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/dib_access.h"
#include "wing/kernels/doubling_kernels.h"

namespace vandrel::wing {
namespace {

// One device row of a copy enlarged by a whole factor: each source pixel a
// run of kFactor equal pixels, written without a table of runs.
template <int kFactor>
void WriteBlockRow(const std::uint8_t* in, int width, const gdi::PixelLookup& lookup,
                   std::uint32_t* out) {
    for (int i = 0; i < width; ++i) {
        const std::uint32_t colour = lookup[in[i]];
        for (int k = 0; k < kFactor; ++k) {
            out[k] = colour;
        }
        out += kFactor;
    }
}

using BlockRowWriter = void (*)(const std::uint8_t*, int, const gdi::PixelLookup&, std::uint32_t*);

// The writer for the whole factors a screen's density gives the program's
// frames (doubled at ratio 1.5, 2 and 3; unscaled at 3 and 4), or null.
BlockRowWriter BlockRowWriterFor(int factor) {
    switch (factor) {
        case 3:
            return WriteBlockRow<3>;
        case 4:
            return WriteBlockRow<4>;
        case 6:
            return WriteBlockRow<6>;
        case 8:
            return WriteBlockRow<8>;
        default:
            return nullptr;
    }
}

}  // namespace

StretchedCopy::StretchedCopy(const gdi::PixelBuffer& source, int x, int y, int width, int height,
                             const gdi::PixelLookup& lookup, const RECT& to)
    : m_width(width),
      m_height(height),
      m_to(to),
      // Every byte is written below, so none is cleared first.
      m_pixels(std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(width) *
                                                              static_cast<std::size_t>(height))) {
    const auto rowBytes = static_cast<std::size_t>(width);
    for (int r = 0; r < height; ++r) {
        std::memcpy(m_pixels.get() + static_cast<std::size_t>(r) * rowBytes, source.Row(y + r) + x,
                    rowBytes);
    }
    std::copy_n(lookup, m_lookup.size(), m_lookup.begin());
}

RECT StretchedCopy::Area() const {
    return m_to;
}

void StretchedCopy::DrawAt(const gdi::PixelBuffer& target, const gdi::DeviceMapping& mapping,
                           TopByte top) const {
    const std::uint32_t topBits = top == TopByte::kOpaque ? 0xFF000000u : 0u;
    gdi::PixelLookup lookup;
    for (std::size_t i = 0; i < m_lookup.size(); ++i) {
        lookup[i] = m_lookup[i] | topBits;
    }
    const RECT device = mapping.DeviceArea(m_to);
    const int deviceWidth = device.right - device.left;
    const int deviceHeight = device.bottom - device.top;
    const auto rowBytes = static_cast<std::size_t>(m_width);
    if (deviceWidth == 2 * m_width && deviceHeight == 2 * m_height) {
        // The frame the program presents on a plain screen: the doubling
        // kernels write both rows of each source row in one pass.
        static const DoubleRowKernel kernel = DoubleRowKernelOf(FastestBlitPath());
        DoublingTable table;
        PrepareDoublingTable(lookup, table);
        for (int r = 0; r < m_height; ++r) {
            const std::uint8_t* in = m_pixels.get() + static_cast<std::size_t>(r) * rowBytes;
            auto* upper =
                reinterpret_cast<std::uint32_t*>(target.Row(device.top + 2 * r)) + device.left;
            auto* lower =
                reinterpret_cast<std::uint32_t*>(target.Row(device.top + 2 * r + 1)) + device.left;
            kernel(in, m_width, table, upper, lower);
        }
        return;
    }
    const int factor = deviceWidth / m_width;
    const BlockRowWriter writer = BlockRowWriterFor(factor);
    if (writer != nullptr && deviceWidth == factor * m_width && deviceHeight == factor * m_height) {
        // Each source row written once, its other device rows copied from
        // the first.
        const auto deviceRowBytes = static_cast<std::size_t>(deviceWidth) * 4;
        for (int r = 0; r < m_height; ++r) {
            const int y = device.top + factor * r;
            auto* first = reinterpret_cast<std::uint32_t*>(target.Row(y)) + device.left;
            writer(m_pixels.get() + static_cast<std::size_t>(r) * rowBytes, m_width, lookup, first);
            for (int k = 1; k < factor; ++k) {
                std::memcpy(reinterpret_cast<std::uint32_t*>(target.Row(y + k)) + device.left,
                            first, deviceRowBytes);
            }
        }
        return;
    }
    // Any other size maps device pixels to source pixels in proportion,
    // which at a whole multiple gives uniform blocks.
    const gdi::IndexedImage image{m_pixels.get(), m_width, m_height,
                                  static_cast<std::ptrdiff_t>(rowBytes)};
    gdi::StretchIndexed(image, {0, m_width}, {0, m_height}, target, {device.left, deviceWidth},
                        {device.top, deviceHeight}, lookup);
}

}  // namespace vandrel::wing
