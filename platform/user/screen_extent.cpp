/*
 * Measures the rectangle around all screens and keeps every window's backing image in step with
 * screen changes. ScreenExtent returns QWIDGETSIZE_MAX on both axes when there is no application
 * or no screen. FollowScreenChanges, which needs the application object, wires each present and
 * later-added screen's geometry change to SyncBackingsToScreens.
 */
#include "platform/user/screen_extent.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "platform/user/window_record.h"

namespace vandrel::user {

QSize ScreenExtent() {
    QRect extent;
    if (qGuiApp != nullptr) {
        for (const QScreen* screen : QGuiApplication::screens()) {
            extent |= screen->geometry();
        }
    }
    return extent.isEmpty() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : extent.size();
}

void FollowScreenChanges() {
    const auto follow = [](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, qGuiApp, &SyncBackingsToScreens);
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        follow(screen);
    }
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, [follow](QScreen* screen) {
        follow(screen);
        SyncBackingsToScreens();
    });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, qGuiApp, &SyncBackingsToScreens);
}

}  // namespace vandrel::user
