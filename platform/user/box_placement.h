// Internal: where message boxes and dialogs open. Over their owner, and on
// the screen that shows it: centred on the part of the owner that screen
// shows, and wholly inside the screen's available area, so that a box never
// opens off every screen with a window larger than them, or one moved mostly
// off its screen.
#pragma once

#include <QShowEvent>
#include <QWidget>

namespace vandrel::user {

// Moves the top-level `box` there; `owner` may be null (the primary screen's
// middle then). The box's frame is taken to be as wide as the owner's, which
// the same desktop decorates alike: before it is shown, a box has no frame
// to measure.
void PlaceOverOwner(QWidget& box, const QWidget* owner);

// A box of class `Box` that places itself over its parent widget each time
// it is shown, after the box has settled its own size.
template <class Box>
class PlacedOverOwner : public Box {
public:
    using Box::Box;

protected:
    void showEvent(QShowEvent* event) override {
        Box::showEvent(event);
        // A spontaneous show is the desktop restoring the box where it was.
        if (!event->spontaneous()) {
            PlaceOverOwner(*this, this->parentWidget());
        }
    }
};

}  // namespace vandrel::user
