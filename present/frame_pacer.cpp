/*
 * Turns a refresh rate into a frame interval and keeps the time the next frame is due; a loop asks
 * it before drawing and advances it after each frame shown.
 */
#include "present/frame_pacer.h"

#include <algorithm>
#include <cmath>

namespace vandrel::present {

std::chrono::microseconds FrameIntervalFor(double framesPerSecond) {
    // Screens refresh between a few and a few hundred times a second.
    const double rate = framesPerSecond >= 1.0 && framesPerSecond <= 1000.0
                            ? framesPerSecond
                            : kDefaultFramesPerSecond;
    // At 60 frames a second, 1e6 / 60 = 16666.7, rounded to 16667 microseconds.
    return std::chrono::microseconds(std::lround(1e6 / rate));
}

std::chrono::microseconds FramePacer::TimeUntilDue(Clock::time_point now) const {
    return std::max(std::chrono::duration_cast<std::chrono::microseconds>(m_due - now),
                    std::chrono::microseconds::zero());
}

void FramePacer::Shown(Clock::time_point now) {
    m_due += m_interval;
    if (m_due <= now) {
        m_due = now + m_interval;
    }
}

}  // namespace vandrel::present
