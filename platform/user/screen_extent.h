// Internal: how much of a window the screens can show. A window larger than
// all of them together has nothing visible beyond that, counted from its
// top-left corner, so the window system keeps and draws no pixels there: one
// resize request, which any client may send, would otherwise make every
// window image of a 32767 x 32767 window 4 GiB.
#pragma once

#include <QSize>

namespace vandrel::user {

// The size, in the windows' own pixels, of the rectangle round every
// screen's whole area (a window may lie under a panel and still show
// beyond it); unbounded before there is a screen.
QSize ScreenExtent();
// From now on, when screens come, go or change size, windows' images follow
// and the windows are painted again.
void FollowScreenChanges();

}  // namespace vandrel::user
