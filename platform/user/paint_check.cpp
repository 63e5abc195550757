#include "platform/user/paint_check.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QWindow>

namespace vandrel::user {

bool CanPaintWindows(std::string* reason) {
    // Every display of 24 bits a pixel or more is drawn on. The probe is for
    // the others only: its window, made and destroyed at once, is a window
    // that a program walking the display's windows at that moment (a
    // window manager's pager, xdotool) can find and then fail to ask about.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen != nullptr && screen->depth() >= 24) {
        return true;
    }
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
