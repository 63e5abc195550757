#include "bench/display_ceiling/ceiling_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace vandrel::bench {

namespace {

// A picture with detail in every row and column, so that no layer of the
// display path can take a short cut on a flat colour.
QImage MakePicture(QSize size, qreal devicePixelRatio) {
    QImage image(size * devicePixelRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            row[x] = qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF);
        }
    }
    return image;
}

}  // namespace

CeilingView::CeilingView(QSize size, qreal devicePixelRatio)
    : m_image(MakePicture(size, devicePixelRatio)) {
    // The same attributes as the program's painted windows: every pixel
    // comes from the image, so Qt need not clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFixedSize(size);
}

void CeilingView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The image's device pixels of the painted area, the painter's target
    // in the window's pixels: one device pixel to one.
    const QRect area = event->rect();
    const qreal ratio = m_image.devicePixelRatio();
    painter.drawImage(area, m_image, QRect(area.topLeft() * ratio, area.size() * ratio));
}

}  // namespace vandrel::bench
