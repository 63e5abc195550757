#include "platform/user/backing_surface.h"

#include <QPaintEngine>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/user/screen_extent.h"

namespace vandrel::user {

namespace {

// Rows start on cache lines, as the WinG component's doubling kernels expect
// of a window image: QImage's own buffer is only 16-byte aligned, which costs
// every row of every doubled frame a head done pixel by pixel and a masked
// tail. Without the memory for that, a plain image still works.
QImage CacheAlignedImage(QSize size) {
    constexpr qsizetype kAlignment = 64;
    const qsizetype stride =
        (qsizetype{size.width()} * 4 + kAlignment - 1) / kAlignment * kAlignment;
    void* pixels = std::aligned_alloc(kAlignment, static_cast<std::size_t>(stride * size.height()));
    if (pixels == nullptr) {
        return QImage(size, QImage::Format_RGB32);
    }
    return QImage(
        static_cast<uchar*>(pixels), size.width(), size.height(), stride, QImage::Format_RGB32,
        [](void* memory) { std::free(memory); }, pixels);
}

// A 32-bit image as the graphics layer draws into it.
gdi::PixelBuffer XrgbBufferOf(QImage& image) {
    gdi::PixelBuffer buffer;
    buffer.topRow = image.bits();
    buffer.width = image.width();
    buffer.height = image.height();
    buffer.stride = image.bytesPerLine();
    buffer.format = gdi::PixelFormat::Xrgb32;
    return buffer;
}

QRect ToQRect(const RECT& r) {
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

RECT ToRECT(const QRect& r) {
    return RECT{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// The image a painter really draws into, and how the painted widget's
// pixels map onto its device pixels, when both allow writing pixels there
// ourselves: a raster image of 32-bit colours in the order window images
// have them (with or without alpha: drawings written there are opaque), and
// the widget scaled by the image's device pixel ratio alike in both
// directions, from wherever it starts. Null otherwise.
QImage* ScreenImageOf(QPainter& painter, gdi::DeviceMapping& mapping) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || painter.hasClipping()) {
        return nullptr;
    }
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) {
        return nullptr;
    }
    auto* image = static_cast<QImage*>(device);
    // Not detached, the image's pixels would first be copied by bits().
    const QImage::Format format = image->format();
    if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
         format != QImage::Format_ARGB32_Premultiplied) ||
        !image->isDetached()) {
        return nullptr;
    }
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22() ||
        transform.m11() != image->devicePixelRatio()) {
        return nullptr;
    }
    mapping = gdi::DeviceMapping{transform.m11(), transform.dx(), transform.dy()};
    return image;
}

// The screen image a painter draws `part` of the widget into, when the
// painter may write those pixels there itself: inside the image and the
// window system's clip (none when empty), both in device pixels. `target`
// is where `part` lands in it.
QImage* WritableScreenPart(QPainter& painter, const RECT& part, gdi::DeviceMapping& mapping,
                           QRect& target) {
    QImage* screen = ScreenImageOf(painter, mapping);
    if (screen == nullptr) {
        return nullptr;
    }
    target = ToQRect(mapping.DeviceArea(part));
    const QRegion clip = painter.paintEngine()->systemClip();
    if (!screen->rect().contains(target) ||
        (!clip.isEmpty() && !QRegion(target).subtracted(clip).isEmpty())) {
        return nullptr;
    }
    return screen;
}

// Draws `area` of a window a band of rows at a time: `fill` writes a band into
// the top left of one small image, which the painter then places, clipped
// and scaled as it paints. No image of a large window's whole area is made
// for that.
template <class Fill>
void DrawInBands(QPainter& painter, const QRect& area, Fill fill) {
    constexpr int kBandPixels = 1 << 18;
    const int rows = std::max(1, kBandPixels / area.width());
    QImage band(area.width(), std::min(rows, area.height()), QImage::Format_RGB32);
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        const QRect part(area.left(), top, area.width(), std::min(rows, area.bottom() + 1 - top));
        fill(band, part);
        painter.drawImage(part, band, QRect(QPoint(0, 0), part.size()));
    }
}

// Shows `part` of a window image. The graphics layer leaves each pixel's top
// byte 0; Qt copies that byte as it stands into a screen image with an alpha
// channel, and a Wayland compositor then shows those pixels as holes in the
// window. So they are made opaque on the way: written into the screen's
// image directly where it has one pixel for each of the window's, else
// copied into bands that the painter scales.
void DrawOpaque(QPainter& painter, const QImage& image, const QRect& part) {
    constexpr std::uint32_t kOpaque = 0xFF000000u;
    const auto CopyOpaque = [&image](const QRect& from, QImage& into, QPoint at) {
        for (int y = 0; y < from.height(); ++y) {
            const auto* in =
                reinterpret_cast<const std::uint32_t*>(image.constScanLine(from.y() + y)) +
                from.x();
            auto* out = reinterpret_cast<std::uint32_t*>(into.scanLine(at.y() + y)) + at.x();
            std::transform(in, in + from.width(), out,
                           [](std::uint32_t pixel) { return pixel | kOpaque; });
        }
    };
    gdi::DeviceMapping mapping;
    QRect target;
    QImage* screen = WritableScreenPart(painter, ToRECT(part), mapping, target);
    if (screen == nullptr || mapping.scale != 1.0) {
        DrawInBands(painter, part,
                    [&](QImage& band, const QRect& rows) { CopyOpaque(rows, band, QPoint(0, 0)); });
        return;
    }
    CopyOpaque(part, *screen, target.topLeft());
}

}  // namespace

BackingSurface::BackingSurface(QWidget* area) : m_area(area) {
    Sync();
}

BackingSurface::~BackingSurface() {
    gdi::ForgetSurface(*this);
}

bool BackingSurface::Sync() {
    const QSize widget = m_area != nullptr ? m_area->size() : QSize(1, 1);
    const QSize size = widget.boundedTo(ScreenExtent()).expandedTo(QSize(1, 1));
    if (m_size == size) {
        return false;
    }
    m_size = size;
    m_pending.reset();
    m_image = QImage();
    std::vector<BYTE>().swap(m_slots);
    return true;
}

QImage& BackingSurface::Colours() {
    if (m_image.isNull()) {
        m_image = CacheAlignedImage(m_size);
        m_image.fill(Qt::white);
    }
    return m_image;
}

gdi::PixelBuffer BackingSurface::Pixels() {
    Settle();
    if (gdi::DisplayPixelFormat() == gdi::PixelFormat::Xrgb32) {
        return XrgbBufferOf(Colours());
    }
    return SlotBuffer();
}

gdi::PixelBuffer BackingSurface::SlotBuffer() {
    const std::size_t count =
        static_cast<std::size_t>(m_size.width()) * static_cast<std::size_t>(m_size.height());
    if (m_slots.size() != count) {
        m_slots.assign(count, 0);
    }
    gdi::PixelBuffer buffer;
    buffer.topRow = m_slots.data();
    buffer.width = m_size.width();
    buffer.height = m_size.height();
    buffer.stride = m_size.width();
    buffer.format = gdi::PixelFormat::SystemIndex8;
    return buffer;
}

gdi::SurfaceLayout BackingSurface::Layout() {
    return {m_size.width(), m_size.height(), gdi::DisplayPixelFormat()};
}

const QImage& BackingSurface::Image() {
    Settle();
    return Colours();
}

void BackingSurface::Settle() {
    if (m_pending == nullptr) {
        return;
    }
    const QRect area = ToQRect(m_pending->Area());
    if (QRect(QPoint(0, 0), m_size).contains(area) && !Colours().isNull()) {
        // On the palette display the slots are what drawing calls read; the
        // colours are what the screen shows of them.
        if (gdi::DisplayPixelFormat() == gdi::PixelFormat::SystemIndex8) {
            m_pending->DrawAt(SlotBuffer(), gdi::DeviceMapping{},
                              gdi::SurfaceDrawing::TopByte::kZero);
        }
        m_pending->DrawAt(XrgbBufferOf(m_image), gdi::DeviceMapping{},
                          gdi::SurfaceDrawing::TopByte::kZero);
    }
    m_pending.reset();
}

void BackingSurface::Discard() {
    m_pending.reset();
}

void BackingSurface::Present(std::unique_ptr<gdi::SurfaceDrawing> drawing) {
    const QRect area = ToQRect(drawing->Area());
    // One drawing waits at a time; one it does not wholly cover goes into
    // the image first.
    if (m_pending != nullptr && !area.contains(ToQRect(m_pending->Area()))) {
        Settle();
    }
    m_pending = std::move(drawing);
    if (m_area != nullptr && m_area->isVisible()) {
        m_area->repaint(area);
    }
}

void BackingSurface::Paint(QPainter& painter, const QRect& requested) {
    // Beyond the part kept, no screen can show anything.
    const QRect area = requested & QRect(QPoint(0, 0), m_size);
    // The image is up to date outside the area of a drawing still held.
    QRegion fromImage(area);
    if (m_pending != nullptr) {
        const QRect part = area & ToQRect(m_pending->Area());
        if (!part.isEmpty()) {
            // Where the painter does not let it be written straight into the
            // screen's image, it is drawn through bands rather than brought
            // into this image, which it may cover whole and so never need.
            if (!PaintPendingDirectly(painter, part)) {
                DrawInBands(painter, part, [this](QImage& band, const QRect& rows) {
                    const gdi::DeviceMapping toBand{1.0, -static_cast<double>(rows.left()),
                                                    -static_cast<double>(rows.top())};
                    m_pending->DrawPartAt(XrgbBufferOf(band), toBand,
                                          gdi::SurfaceDrawing::TopByte::kOpaque, ToRECT(rows));
                });
            }
            fromImage -= part;
        }
    }
    for (const QRect& rect : fromImage) {
        if (m_image.isNull()) {
            painter.fillRect(rect, Qt::white);
        } else {
            DrawOpaque(painter, m_image, rect);
        }
    }
}

bool BackingSurface::PaintPendingDirectly(QPainter& painter, const QRect& part) {
    const RECT within = ToRECT(part);
    gdi::DeviceMapping mapping;
    QRect target;
    QImage* screen = WritableScreenPart(painter, within, mapping, target);
    if (screen == nullptr) {
        return false;
    }
    m_pending->DrawPartAt(XrgbBufferOf(*screen), mapping, gdi::SurfaceDrawing::TopByte::kOpaque,
                          within);
    return true;
}

void BackingSurface::PixelsChanged(const RECT& area) {
    if (gdi::DisplayPixelFormat() != gdi::PixelFormat::Xrgb32) {
        gdi::ConvertToXrgb(Pixels(), area, XrgbBufferOf(Colours()));
    }
    // Drawing reaches the screen before the call returns, as it does on the
    // display the program was written for: a frame presented outside a
    // paint message (the benchmarks) is really shown, not just written to
    // memory and coalesced with the next one.
    if (m_area != nullptr && m_area->isVisible()) {
        m_area->repaint(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
    }
}

}  // namespace vandrel::user
