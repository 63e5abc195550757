// The frame rate on the picture, as screensavers show it when asked (-fps):
// "FPS: 59.9" in the picture's bottom left corner, light on dark, in a small
// font of the picture's own pixels, so that it is enlarged with the picture
// and takes the frame's way to the screen.
#pragma once

#include <chrono>
#include <string>

#include "engine/row_accessor.h"
#include "platform/base/win_types.h"

namespace vandrel::present {

class FrameRateMeter {
public:
    using Clock = std::chrono::steady_clock;

    // A frame was shown at `now`. The rate is taken over each whole second.
    void Count(Clock::time_point now);
    // "FPS: 59.9"; "FPS: -" until a second has passed.
    std::string Text() const;

private:
    Clock::time_point m_since{};
    int m_frames = 0;
    double m_rate = -1.0;
};

// Writes `text` in light pixels (`ink`) on a dark box (`paper`) into the
// bottom left corner of a 256 x 256 frame; picture row y is `rows(y)`.
// Characters the font lacks are left blank.
void DrawCornerText(const std::string& text, BYTE ink, BYTE paper, engine::RowAccessor rows);

}  // namespace vandrel::present
