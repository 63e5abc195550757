/*
 * Turns a preset number into wave numbers, using the fixed presets first and random draws
 * otherwise. It keeps one wave's table and steps, so that each RenderNextInto call draws a frame
 * and moves both phases on.
 */
#include "present/wave_motion.h"

#include "engine/render_frame.h"
#include "surface/dibg.h"

namespace vandrel::present {

engine::WaveParams ParamsForPreset(int preset, const std::function<int()>& nextRandom) {
    for (const engine::WaveParams& fixed : engine::kFixedPresets) {
        if (fixed.preset == preset) {
            return fixed;
        }
    }
    return engine::DrawRandomWaveParams(nextRandom);
}

WaveMotion::WaveMotion(const engine::WaveParams& params) {
    Apply(params);
}

void WaveMotion::Apply(const engine::WaveParams& params) {
    engine::FillWaveTable(m_table, params.halfPeriod, params.waveShift);
    m_colStep = params.colStep;
    m_rowStep = params.rowStep;
    m_preset = params.preset;
}

void WaveMotion::RenderNextInto(const CDibG& surface) {
    auto rowPointer = [&surface](int y) { return surface.GetRowPointer(y); };
    engine::RenderFrame(m_table, m_colPhase, m_rowPhase,
                        engine::RowOrderFromOrientation(CDibG::s_nOrientation),
                        engine::RowAccessor(rowPointer));
    // Unsigned phases wrap modulo 2^32 instead of overflowing, so a negative step cast to uint32_t
    // moves its phase backwards.
    m_colPhase += static_cast<std::uint32_t>(m_colStep);
    m_rowPhase += static_cast<std::uint32_t>(m_rowStep);
}

}  // namespace vandrel::present
