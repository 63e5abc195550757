// A WinG copy into a window, as a drawing the window system can carry out
// when and where it shows it: straight into the screen's image, at the
// screen's own density, so that a frame is not written once into the
// window's own image and then copied and scaled again. It keeps its own copy
// of the source pixels and of the colour lookup, since the program renders
// the next frame into the same bitmap before a hidden or covered window may
// need this one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/gdi/pixel_buffer.h"
#include "platform/gdi/window_surface.h"

namespace vandrel::wing {

class StretchedCopy final : public gdi::SurfaceDrawing {
public:
    // `width` x `height` source pixels from (x, y) of `source` (8-bit), each
    // through `lookup`, to `to` on the surface, nearest neighbour.
    StretchedCopy(const gdi::PixelBuffer& source, int x, int y, int width, int height,
                  const gdi::PixelLookup& lookup, const RECT& to);

    RECT Area() const override;
    // Every source pixel becomes a uniform block of device pixels when the
    // copy's device size is a whole multiple of the source's; otherwise each
    // device pixel takes the source pixel nearest to it.
    void DrawAt(const gdi::PixelBuffer& target, const gdi::DeviceMapping& mapping,
                TopByte top) const override;

private:
    int m_width;
    int m_height;
    RECT m_to;
    std::unique_ptr<std::uint8_t[]> m_pixels;  // m_height rows of m_width, top row first
    std::array<std::uint32_t, 256> m_lookup;
};

}  // namespace vandrel::wing
