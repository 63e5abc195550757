// What a presentation shows and where: the picture alone, without menus or
// bars, full screen or in a screensaver host's window. Chosen on the command
// line (shell/start_request.cpp) and carried out by RunPresentation.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/wave_presets.h"

namespace vandrel::present {

// The six built-in pictures: 1 to 4 as on the File menu, 5 and 6 the two
// hidden ones.
inline constexpr int kBuiltInPictures = 6;

struct PictureChoice {
    // 1 to kBuiltInPictures for a built-in picture; 0 when `file` names one
    // of the user's own.
    int builtIn = 1;
    std::string file;
};

enum class PresentWhere {
    // Full screen, ended by a key, a click or closing it.
    kFullScreen,
    // The window a screensaver host names in XSCREENSAVER_WINDOW, or the
    // root window (-root).
    kScreenSaverWindow,
    // The window `windowId` (-window-id), such as a settings dialog's preview.
    kGivenWindow,
};

struct PresentOptions {
    PresentWhere where = PresentWhere::kFullScreen;
    std::uint32_t windowId = 0;
    // A WavePreset: one of the Zorble menu's waves.
    int preset = engine::kWavePresetWavy;
    PictureChoice picture{};
    // Every this many seconds another wave and another picture; 0 keeps them.
    int cycleSeconds = 0;
    // The time between frames; none paces them to the screen's refresh, 0
    // shows them as fast as they come.
    std::optional<int> frameDelayMicroseconds{};
    // The frame rate on the picture, as screensavers show it.
    bool showFrameRate = false;
};

}  // namespace vandrel::present
