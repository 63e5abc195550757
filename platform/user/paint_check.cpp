#include "platform/user/paint_check.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QWindow>

namespace vandrel::user {

bool CanPaintWindows(std::string* reason) {
    QWindow probe;
    probe.create();
    QBackingStore store(&probe);
    const QRect pixel(0, 0, 1, 1);
    store.resize(pixel.size());
    store.beginPaint(pixel);
    const QPaintDevice* device = store.paintDevice();
    const bool paints = device != nullptr && device->paintEngine() != nullptr;
    store.endPaint();
    if (paints) {
        return true;
    }
    const QScreen* screen = probe.screen();
    *reason = screen != nullptr ? "its screen has " + std::to_string(screen->depth()) +
                                      " bits a pixel, too few for Qt to draw on"
                                : "Qt cannot draw on its screen";
    return false;
}

}  // namespace vandrel::user
