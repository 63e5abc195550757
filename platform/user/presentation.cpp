#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/user/presentation_api.h"
#include "platform/user/qt_host.h"
#include "platform/user/window_api.h"
#include "platform/user/window_record.h"

namespace vandrel::user {

bool ConnectToDisplay(std::string* error) {
    return OpenDisplay(error);
}

bool ShowFullScreen(HWND frame) {
    WindowRecord* record = FindWindowRecord(frame);
    if (record == nullptr || record->widget == nullptr || record->parent != nullptr) {
        return false;
    }
    QWidget& widget = *record->widget;
    // The screen the user is looking at. Wayland keeps the pointer's place
    // from a program that has no window yet, and the compositor chooses.
    // The whole screen's rectangle too, for an X server without a window
    // manager, where nothing else would make the window full screen.
    if (QScreen* screen = QGuiApplication::screenAt(QCursor::pos())) {
        widget.setScreen(screen);
        widget.setGeometry(screen->geometry());
    }
    widget.setCursor(Qt::BlankCursor);
    widget.showFullScreen();
    widget.activateWindow();
    record->clientArea->setFocus();
    record->visible = true;
    record->style |= WS_VISIBLE;
    InvalidateRect(frame, nullptr, TRUE);
    return true;
}

double ScreenRefreshRate(HWND window) {
    const WindowRecord* record = FindWindowRecord(window);
    const QScreen* screen = record != nullptr && record->widget != nullptr
                                ? record->widget->screen()
                                : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->refreshRate() : 0.0;
}

}  // namespace vandrel::user
