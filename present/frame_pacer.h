// When the next frame is due. A presentation shows no more frames than the
// screen can, so it leaves the processor to everything else; the window
// keeps its unpaced loop.
#pragma once

#include <chrono>

namespace vandrel::present {

// The pace of a screen whose refresh rate is not known.
inline constexpr double kDefaultFramesPerSecond = 60.0;

// The time between frames for a screen refreshed `framesPerSecond` times a
// second; a rate the window system could not tell (0, or nothing sensible)
// counts as kDefaultFramesPerSecond.
std::chrono::microseconds FrameIntervalFor(double framesPerSecond);

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Frames `interval` apart; zero shows every frame as soon as it is made.
    explicit FramePacer(std::chrono::microseconds interval) : m_interval(interval) {}

    // How long until the next frame is due; zero when it is due now.
    std::chrono::microseconds TimeUntilDue(Clock::time_point now) const;
    // A frame was shown at `now`. Frames keep to their cadence through small
    // delays; after a long one the cadence starts again from now, rather than
    // making up for the lost frames in a burst.
    void Shown(Clock::time_point now);

private:
    std::chrono::microseconds m_interval;
    Clock::time_point m_due{};
};

}  // namespace vandrel::present
