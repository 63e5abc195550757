// Internal: the backing image of a painted window. Device contexts draw into
// it at any time, also outside paint messages; what they change is put on
// the screen before the drawing call returns. On the emulated palette display the
// drawing happens in system palette slots, turned into colours as it lands.
//
// A window image costs memory for every pixel, so it holds only what can
// be needed: no more of the window than the screens can show (ScreenExtent),
// no slots but on the palette display, and no pixels at all until something
// draws into them rather than presenting a drawing (the view that a frame
// covers whole never needs any): until then the window is blank.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/gdi/window_surface.h"

namespace vandrel::user {

class BackingSurface final : public gdi::PixelSurface {
public:
    explicit BackingSurface(QWidget* area);
    ~BackingSurface() override;
    BackingSurface(const BackingSurface&) = delete;
    BackingSurface& operator=(const BackingSurface&) = delete;

    // Follows the size of the widget, as far as the screens can show it; a
    // new size starts blank. True when the size changed.
    bool Sync();
    // The image with every drawing in it.
    const QImage& Image();
    // Brings a drawing still held into the image.
    void Settle();
    // Lets go of a drawing still held, for a window that is not shown again:
    // bringing it into the image would cost a whole image for nothing.
    void Discard();
    // Shows `area` of the window with a painter open on the widget: nothing
    // beyond the part the screens can show.
    void Paint(QPainter& painter, const QRect& requested);

    gdi::PixelBuffer Pixels() override;
    gdi::SurfaceLayout Layout() override;
    void PixelsChanged(const RECT& area) override;
    // The drawing goes straight into the screen's image when the widget is
    // painted, and into this one only when something needs it there: the
    // next drawing elsewhere, a paint that cannot take the short cut.
    void Present(std::unique_ptr<gdi::SurfaceDrawing> drawing) override;

private:
    // The colours, made (blank) when first needed.
    QImage& Colours();
    // The system palette slots of the palette display, as drawing calls
    // write them; made when first needed.
    gdi::PixelBuffer SlotBuffer();
    // Draws `part` of the drawing held straight into the screen's image, if
    // the painter allows that there.
    bool PaintPendingDirectly(QPainter& painter, const QRect& part);

    QPointer<QWidget> m_area;
    // The part of the widget kept and drawn: its top-left, at most the
    // screens' extent.
    QSize m_size;
    QImage m_image;             // null while blank
    std::vector<BYTE> m_slots;  // palette display only; empty while blank
    // A presented drawing not yet in m_image; the image outside its area is
    // up to date.
    std::unique_ptr<gdi::SurfaceDrawing> m_pending;
};

}  // namespace vandrel::user
