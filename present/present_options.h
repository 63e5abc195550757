// What a presentation shows: the picture alone, without menus or bars, full
// screen. Chosen on the command line (shell/start_request.cpp) and carried
// out by RunPresentation.
#pragma once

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

struct PresentOptions {
    // A WavePreset: one of the Zorble menu's waves.
    int preset = engine::kWavePresetWavy;
    PictureChoice picture;
    // Every this many seconds another wave and another picture; 0 keeps them.
    int cycleSeconds = 0;
};

}  // namespace vandrel::present
