// A presentation in motion: which picture and wave show, one frame after
// another into the window, and now and then another wave and picture when
// the options ask for that.
#pragma once

#include <chrono>
#include <random>

#include "present/chosen_pictures.h"
#include "present/frame_rate_overlay.h"
#include "present/present_options.h"
#include "present/presentation_wnd.h"
#include "present/wave_motion.h"

namespace vandrel::present {

class Presentation {
public:
    using Clock = std::chrono::steady_clock;

    Presentation(CPresentationWnd& window, PictureSet pictures, const PresentOptions& options,
                 Clock::time_point now);

    // Renders the next frame, with the frame rate on it when asked, and puts
    // it on the screen; first moves on to another wave and picture when
    // their time has come. Raises the surface's exceptions when a picture
    // cannot be made.
    void Step(Clock::time_point now);

private:
    int NextRandom();
    void ShowPicture(std::size_t index);
    void MoveOn();
    void DrawFrameRate(Clock::time_point now);

    CPresentationWnd& m_window;
    PictureSet m_pictures;
    std::size_t m_current = 0;
    std::mt19937 m_random;
    WaveMotion m_wave;
    std::chrono::seconds m_cycle;
    Clock::time_point m_nextChange;
    bool m_showFrameRate;
    FrameRateMeter m_meter;
};

}  // namespace vandrel::present
