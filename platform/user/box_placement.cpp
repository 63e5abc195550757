#include "platform/user/box_placement.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <algorithm>

namespace vandrel::user {
namespace {

// The screen that shows the most of `frame`; the primary one when none shows
// any of it.
QScreen* ScreenShowing(const QRect& frame) {
    QScreen* best = QGuiApplication::primaryScreen();
    qint64 bestArea = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = frame & screen->geometry();
        const qint64 area = qint64{shown.width()} * shown.height();
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

// How much the desktop's frame adds round a top-level window's client area:
// that of `window`, else that of any other top-level window shown, since the
// desktop decorates them alike.
QMargins DecorationOf(const QWidget* window, const QWidget& box) {
    if (window == nullptr) {
        for (const QWidget* other : QApplication::topLevelWidgets()) {
            if (other != &box && other->isVisible()) {
                window = other;
                break;
            }
        }
    }
    if (window == nullptr) {
        return {};
    }
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Where a span of `length` centred on `centre` starts once it is moved, as
// little as it takes, into `first` .. `first + room`; at `first` when it is
// longer than that.
int StartWithin(int centre, int length, int first, int room) {
    const int start = centre - length / 2;
    return std::max(first, std::min(start, first + room - length));
}

}  // namespace

void PlaceOverOwner(QWidget& box, const QWidget* owner) {
    const QWidget* ownerWindow = owner != nullptr ? owner->window() : nullptr;
    const QRect ownerFrame = ownerWindow != nullptr ? ownerWindow->frameGeometry() : QRect();
    QScreen* screen = ScreenShowing(ownerFrame);
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect shown = ownerFrame & area;
    if (shown.isEmpty()) {
        shown = area;
    }
    const QSize frame = box.size().grownBy(DecorationOf(ownerWindow, box));
    const QPoint centre = shown.center();
    // A top-level widget's position is its frame's.
    box.move(StartWithin(centre.x(), frame.width(), area.left(), area.width()),
             StartWithin(centre.y(), frame.height(), area.top(), area.height()));
}

}  // namespace vandrel::user
