/*
 * Builds drawings that hold a private copy of an 8-bit source region and its lookup, and hands
 * them to a window surface, which later asks each one to draw the part it shows.
 * PresentIndexedCopy checks and clips the request in 64-bit arithmetic before building the copy.
 * DrawPartAt maps the shown and whole areas to device pixels. It then sends Xrgb32 targets through
 * DrawColours and 8-bit targets through StretchIndexed with the stored slots. DrawColours uses
 * StretchIndexed when the copy shrinks either way, and otherwise the row kernels of the fastest
 * blit path.
 */
#include "platform/gdi/indexed_copy.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/base/geometry.h"
#include "platform/gdi/display.h"

namespace vandrel::gdi {
namespace {

// A span that runs forwards wholly inside 0 .. limit.
bool Inside(Span span, int limit) {
    // A zero or negative extent fails as well as a span reaching past the limit; for example start
    // 10 with extent 5 fits a limit of 15 but not 14.
    return span.extent > 0 && span.start >= 0 && span.start + span.extent <= limit;
}

// The device pixels of `area` as a buffer of their own.
PixelBuffer PartOf(const PixelBuffer& target, const RECT& area) {
    // Xrgb32 pixels take four bytes and both 8-bit formats one, so the column offset scales by
    // this; the sub-buffer keeps the target's stride and format.
    const int pixelBytes = target.format == PixelFormat::Xrgb32 ? 4 : 1;
    PixelBuffer part = target;
    part.topRow = target.Row(area.top) + static_cast<std::ptrdiff_t>(area.left) * pixelBytes;
    part.width = area.right - area.left;
    part.height = area.bottom - area.top;
    return part;
}

}  // namespace

IndexedCopy::IndexedCopy(const IndexedImage& source, int x, int y, int width, int height,
                         const PixelLookup& values, PixelFormat format, const RECT& to,
                         const RECT& shown)
    : m_width(width),
      m_height(height),
      m_to(to),
      m_shown(shown),
      m_format(format),
      // Every byte is written below, so none is cleared first.
      m_pixels(std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(width) *
                                                              static_cast<std::size_t>(height))) {
    // Source rows lie `source.stride` apart; the copy packs them with a stride equal to the width.
    const auto rowBytes = static_cast<std::size_t>(width);
    for (int r = 0; r < height; ++r) {
        std::memcpy(m_pixels.get() + static_cast<std::size_t>(r) * rowBytes,
                    source.topRow + static_cast<std::ptrdiff_t>(y + r) * source.stride + x,
                    rowBytes);
    }
    std::copy_n(values, 256, m_values);
    // For a palette window the slots stay in m_values for slot targets, while m_colours takes the
    // colour each slot shows at construction; masking with 0xFF keeps the index inside the
    // 256-entry lookup.
    if (format == PixelFormat::SystemIndex8) {
        PixelLookup slotColours;
        Display::Get().SlotColours(slotColours);
        std::transform(std::begin(m_values), std::end(m_values), m_colours,
                       [&](std::uint32_t slot) { return slotColours[slot & 0xFFu]; });
    } else {
        std::copy_n(values, 256, m_colours);
    }
}

RECT IndexedCopy::Area() const {
    return m_shown;
}

void IndexedCopy::DrawPartAt(const PixelBuffer& target, const DeviceMapping& mapping, TopByte top,
                             const RECT& within) const {
    CRect drawn;
    if (!drawn.IntersectRect(m_shown, within)) {
        return;
    }
    // Placement is the whole copy relative to the part's first device pixel: a whole copy at
    // device x -20..180 shown at 0..100 gives left -20 and width 200, so the part starts 20 device
    // pixels into the copy.
    const RECT whole = mapping.DeviceArea(m_to);
    const RECT shown = mapping.DeviceArea(drawn);
    const PixelBuffer part = PartOf(target, shown);
    const DevicePlacement placement{whole.left - shown.left, whole.top - shown.top,
                                    whole.right - whole.left, whole.bottom - whole.top};
    if (part.IsEmpty()) {
        return;
    }
    if (target.format == PixelFormat::Xrgb32) {
        DrawColours(part, placement, top);
        return;
    }
    // Slots go only into the window's own image, which a copy made for a
    // window of another format never has to draw.
    assert(target.format == m_format);
    const IndexedImage image{m_pixels.get(), m_width, m_height,
                             static_cast<std::ptrdiff_t>(m_width)};
    StretchIndexed(image, {0, m_width}, {0, m_height}, part, {placement.left, placement.width},
                   {placement.top, placement.height}, m_values);
}

void IndexedCopy::DrawColours(const PixelBuffer& part, const DevicePlacement& whole,
                              TopByte top) const {
    // The top byte is ORed into every colour according to `top`, on a table made per call so the
    // stored colours stay unchanged.
    const std::uint32_t topBits = top == TopByte::kOpaque ? 0xFF000000u : 0u;
    PixelLookup lookup;
    for (std::size_t i = 0; i < 256; ++i) {
        lookup[i] = m_colours[i] | topBits;
    }
    const auto rowBytes = static_cast<std::size_t>(m_width);
    // WriteColourRows needs the device size at least the source's both ways, so a shrink in even
    // one direction goes through StretchIndexed.
    if (whole.width < m_width || whole.height < m_height) {
        // Made smaller: the general copy, which drops pixels in proportion.
        const IndexedImage image{m_pixels.get(), m_width, m_height,
                                 static_cast<std::ptrdiff_t>(rowBytes)};
        StretchIndexed(image, {0, m_width}, {0, m_height}, part, {whole.left, whole.width},
                       {whole.top, whole.height}, lookup);
        return;
    }
    RowLookupTable table;
    PrepareRowLookupTable(lookup, table);
    // A function-local static is set up on first use, so the path is detected once and every later
    // copy reuses these kernels.
    static const RowKernels kernels = RowKernelsOf(FastestBlitPath());
    WriteColourRows({m_pixels.get(), m_width, m_height, static_cast<std::ptrdiff_t>(rowBytes)},
                    table, part, whole, kernels);
}

BOOL PresentIndexedCopy(PixelSurface& window, const IndexedImage& source, Span sourceX,
                        Span sourceY, Span targetX, Span targetY, const PixelLookup& values) {
    // Only the window image's shape is asked for: asking for its pixels
    // would first bring the drawing it still holds, the previous frame, into
    // them, for nothing.
    const SurfaceLayout layout = window.Layout();
    // TableIndex8 windows and bad spans return FALSE before anything is allocated, and the caller
    // copies into the window's pixels itself.
    if (layout.format == PixelFormat::TableIndex8 || !Inside(sourceX, source.width) ||
        !Inside(sourceY, source.height) || targetX.extent <= 0 || targetY.extent <= 0) {
        return FALSE;
    }
    // Clipping in 64 bits keeps start + extent from overflowing; for example a target start of -10
    // with extent 100 on a 50-wide window gives left 0 and right 50.
    const std::int64_t left = std::max<std::int64_t>(targetX.start, 0);
    const std::int64_t top = std::max<std::int64_t>(targetY.start, 0);
    const std::int64_t right = std::min<std::int64_t>(targetX.start + targetX.extent, layout.width);
    const std::int64_t bottom =
        std::min<std::int64_t>(targetY.start + targetY.extent, layout.height);
    // Device coordinates of the whole copy must stay in range at any density.
    constexpr std::int64_t kLimit = 1 << 24;
    // The limit of 16777216 bounds the start and extent, and the clipped result must still be
    // non-empty.
    if (left >= right || top >= bottom || std::abs(targetX.start) > kLimit ||
        std::abs(targetY.start) > kLimit || targetX.extent > kLimit || targetY.extent > kLimit) {
        return FALSE;
    }
    // `to` keeps the unclipped target, -10..90 in the example, so scaling follows the whole copy;
    // `shown` is the clipped 0..50 that the window draws.
    const RECT to{static_cast<LONG>(targetX.start), static_cast<LONG>(targetY.start),
                  static_cast<LONG>(targetX.start + targetX.extent),
                  static_cast<LONG>(targetY.start + targetY.extent)};
    const RECT shown{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
                     static_cast<LONG>(bottom)};
    window.Present(std::make_unique<IndexedCopy>(
        source, static_cast<int>(sourceX.start), static_cast<int>(sourceY.start),
        static_cast<int>(sourceX.extent), static_cast<int>(sourceY.extent), values, layout.format,
        to, shown));
    return TRUE;
}

}  // namespace vandrel::gdi
