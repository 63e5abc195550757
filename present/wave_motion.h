// The wave a presentation shows: one of the Zorble menu's presets, its table
// and the two phases that move it on from frame to frame, as the window's
// view keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/wave_presets.h"
#include "engine/wave_table.h"

class CDibG;

namespace vandrel::present {

// The numbers of preset `preset` (a WavePreset); Random draws new ones from
// `nextRandom`, a generator of 0..32767.
engine::WaveParams ParamsForPreset(int preset, const std::function<int()>& nextRandom);

class WaveMotion {
public:
    explicit WaveMotion(const engine::WaveParams& params);

    // Another wave; the phases go on, so the motion does not jump.
    void Apply(const engine::WaveParams& params);
    int Preset() const { return m_preset; }
    // Renders the next frame into `surface`, 256 x 256, and moves the
    // phases on.
    void RenderNextInto(const CDibG& surface);

private:
    std::array<std::int32_t, engine::kWaveEntries> m_table{};
    std::uint32_t m_colPhase = 0;
    std::uint32_t m_rowPhase = 0;
    int m_colStep = 0;
    int m_rowStep = 0;
    int m_preset = 0;
};

}  // namespace vandrel::present
