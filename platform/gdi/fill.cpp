// Filling rectangles with brushes and outlining them with pens.
#include <algorithm>
#include <memory>

#include "platform/gdi/device_context.h"
#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"

namespace {

using vandrel::gdi::DeviceContext;
using vandrel::gdi::DeviceMapping;
using vandrel::gdi::PixelBuffer;
using vandrel::gdi::PixelFormat;
using vandrel::gdi::SurfaceDrawing;

std::uint32_t PixelValue(const PixelBuffer& target, COLORREF color) {
    const vandrel::gdi::Rgb rgb = vandrel::gdi::RgbOf(color);
    switch (target.format) {
        case PixelFormat::Xrgb32:
            return vandrel::gdi::Xrgb(rgb);
        case PixelFormat::SystemIndex8:
            return static_cast<std::uint32_t>(
                vandrel::gdi::Display::Get().NearestAddressableSlot(rgb));
        case PixelFormat::TableIndex8:
            return static_cast<std::uint32_t>(
                vandrel::gdi::NearestIndex(std::span(target.colorTable, 256), rgb));
    }
    return 0;
}

// Writes `value` into every pixel of `area`, which lies inside the image.
void FillRows(const PixelBuffer& target, const RECT& area, std::uint32_t value) {
    const std::size_t count = static_cast<std::size_t>(area.right - area.left);
    for (int y = area.top; y < area.bottom; ++y) {
        BYTE* row = target.Row(y);
        if (target.format == PixelFormat::Xrgb32) {
            std::fill_n(reinterpret_cast<std::uint32_t*>(row) + area.left, count, value);
        } else {
            std::fill_n(row + area.left, count, static_cast<BYTE>(value));
        }
    }
}

// A window's whole image in one colour, as a drawing the window carries out
// where it shows it: a window that is all one colour, such as the main frame
// behind its view and bars, then needs no image of its own.
class SolidFill final : public SurfaceDrawing {
public:
    // `value` is a pixel of a window image in `format`: a colour, or a slot
    // shown in the colour the system palette gives it now.
    SolidFill(const RECT& area, std::uint32_t value, PixelFormat format)
        : m_area(area), m_value(value), m_colour(value) {
        if (format == PixelFormat::SystemIndex8) {
            vandrel::gdi::PixelLookup colours;
            vandrel::gdi::Display::Get().SlotColours(colours);
            m_colour = colours[value & 0xFFu];
        }
    }

    RECT Area() const override { return m_area; }

    void DrawPartAt(const PixelBuffer& target, const DeviceMapping& mapping, TopByte top,
                    const RECT& part) const override {
        CRect drawn;
        if (!drawn.IntersectRect(m_area, part)) {
            return;
        }
        const bool colours = target.format == PixelFormat::Xrgb32;
        const std::uint32_t opaque = top == TopByte::kOpaque ? 0xFF000000u : 0u;
        FillRows(target, mapping.DeviceArea(drawn), colours ? m_colour | opaque : m_value);
    }

private:
    RECT m_area;
    std::uint32_t m_value;
    std::uint32_t m_colour;
};

// Fills [left, right) x [top, bottom), clipped to the image, and reports it;
// a fill of a window's whole image goes to the window as a SolidFill.
void Fill(const DeviceContext& context, RECT area, COLORREF color) {
    if (context.surface != nullptr) {
        const vandrel::gdi::SurfaceLayout layout = context.surface->Layout();
        const RECT whole{0, 0, layout.width, layout.height};
        if (layout.format != PixelFormat::TableIndex8 && area.left <= 0 && area.top <= 0 &&
            area.right >= whole.right && area.bottom >= whole.bottom) {
            const std::uint32_t value = PixelValue(PixelBuffer{.format = layout.format}, color);
            context.surface->Present(std::make_unique<SolidFill>(whole, value, layout.format));
            return;
        }
    }
    const std::optional<PixelBuffer> target = context.Target();
    if (!target) {
        return;
    }
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    area.right = std::min(area.right, target->width);
    area.bottom = std::min(area.bottom, target->height);
    if (area.left >= area.right || area.top >= area.bottom) {
        return;
    }
    FillRows(*target, area, PixelValue(*target, color));
    context.Changed(area);
}

}  // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    using namespace vandrel::gdi;
    const DeviceContext* context = FindDc(dc);
    const BrushObject* object = FindObjectOf<BrushObject>(brush, ObjectKind::Brush);
    if (context == nullptr || rect == nullptr || object == nullptr) {
        return 0;
    }
    if (!object->hollow) {
        Fill(*context, *rect, object->color);
    }
    return 1;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    using namespace vandrel::gdi;
    const DeviceContext* context = FindDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    const int l = std::min(left, right);
    const int r = std::max(left, right);
    const int t = std::min(top, bottom);
    const int b = std::max(top, bottom);
    const PenObject& pen = *context->pen;
    const BrushObject& brush = *context->brush;
    if (pen.null) {
        // Without an outline the figure is one pixel smaller each way, as the
        // outline would have taken the right and bottom edges.
        if (!brush.hollow) {
            Fill(*context, {l, t, r - 1, b - 1}, brush.color);
        }
        return TRUE;
    }
    if (!brush.hollow) {
        Fill(*context, {l + 1, t + 1, r - 1, b - 1}, brush.color);
    }
    Fill(*context, {l, t, r, t + 1}, pen.color);
    Fill(*context, {l, b - 1, r, b}, pen.color);
    Fill(*context, {l, t, l + 1, b}, pen.color);
    Fill(*context, {r - 1, t, r, b}, pen.color);
    return TRUE;
}
