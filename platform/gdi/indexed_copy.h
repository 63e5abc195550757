// An 8-bit copy into a window, as a drawing the window system can carry out
// when and where it shows it: straight into the screen's image, at the
// screen's own density, so that a frame is not written once into the
// window's own image and then copied and scaled again. Both ways a frame
// reaches a window take it: WinG copies and StretchDIBits.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/gdi/dib_access.h"
#include "platform/gdi/kernels/colour_rows.h"
#include "platform/gdi/pixel_buffer.h"
#include "platform/gdi/window_surface.h"

namespace vandrel::gdi {

class IndexedCopy final : public SurfaceDrawing {
public:
    // `width` x `height` pixels from (x, y) of `source`, each through
    // `values` (pixel values of a window image in `format`: colours, or
    // system palette slots), to `to` on the surface, nearest neighbour. It
    // keeps its own copy of the pixels and of the lookup, since the program
    // renders the next frame into the same bitmap before a hidden or covered
    // window may need this one. Slots are shown in the colours the system
    // palette gives them now. Only the part inside `shown` is drawn, as a
    // window shows a copy that reaches past its edges.
    IndexedCopy(const IndexedImage& source, int x, int y, int width, int height,
                const PixelLookup& values, PixelFormat format, const RECT& to, const RECT& shown);

    // The part shown.
    RECT Area() const override;
    // Into an Xrgb32 target: every source pixel becomes a uniform block of
    // device pixels when the copy's device size is a whole multiple of the
    // source's; otherwise each device pixel takes the source pixel nearest
    // to it. Into a SystemIndex8 target (a copy made for such a window):
    // the slots.
    void DrawPartAt(const PixelBuffer& target, const DeviceMapping& mapping, TopByte top,
                    const RECT& part) const override;

private:
    // `whole`: where the whole copy lies in device pixels, relative to
    // `part`, the device pixels of the part shown.
    void DrawColours(const PixelBuffer& part, const DevicePlacement& whole, TopByte top) const;

    int m_width;
    int m_height;
    RECT m_to;
    RECT m_shown;
    PixelFormat m_format;
    std::unique_ptr<std::uint8_t[]> m_pixels;  // m_height rows of m_width, top row first
    PixelLookup m_values;                      // in m_format
    PixelLookup m_colours;                     // Xrgb32
};

// Hands `window` the copy of `sourceX` x `sourceY` of `source` to `targetX`
// x `targetY` through `values` (in the window's format) as an IndexedCopy of
// the part inside the window. FALSE, with nothing done, unless both areas run
// forwards, the source lies wholly inside its image and some of the target
// inside the window; the caller then copies into the window's pixels itself.
BOOL PresentIndexedCopy(PixelSurface& window, const IndexedImage& source, Span sourceX,
                        Span sourceY, Span targetX, Span targetY, const PixelLookup& values);

}  // namespace vandrel::gdi
