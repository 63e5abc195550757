/*
 * Drives a running presentation. Each Step may first switch to another wave and picture once the
 * cycle time has passed. It then renders the next wave frame into the stage's surface, optionally
 * overlays the frame rate, and has the window show the frame. The current picture index, the wave
 * and the random generator carry over from one step to the next.
 */
#include "present/presentation.h"

#include "engine/wave_presets.h"
#include "surface/dibg.h"

namespace vandrel::present {
namespace {

// The Zorble menu's five waves, Random included.
constexpr int kPresets[] = {engine::kWavePresetSubtle, engine::kWavePresetRipples,
                            engine::kWavePresetWavy, engine::kWavePresetTyphoon,
                            engine::kWavePresetRandom};
constexpr int kPresetCount = static_cast<int>(std::size(kPresets));

}  // namespace

// ParamsForPreset may draw through NextRandom, so m_random must be declared before m_wave, as it
// is.
Presentation::Presentation(CPresentationWnd& window, PictureSet pictures,
                           const PresentOptions& options, Clock::time_point now)
    : m_window(window),
      m_pictures(std::move(pictures)),
      m_random(std::random_device{}()),
      m_wave(ParamsForPreset(options.preset, [this] { return NextRandom(); })),
      m_cycle(options.cycleSeconds),
      m_nextChange(now + m_cycle),
      m_showFrameRate(options.showFrameRate) {
    ShowPicture(m_pictures.first);
}

int Presentation::NextRandom() {
    // What the wave's Random draw expects of its generator: 0..32767.
    return static_cast<int>(m_random() % 32768u);
}

void Presentation::ShowPicture(std::size_t index) {
    m_window.Stage().Show(m_pictures.pictures[index]);
    m_current = index;
    m_window.Redraw();
}

void Presentation::MoveOn() {
    // Another wave than the one showing; Random draws new numbers each
    // time, so it counts as another even after itself.
    const int current = m_wave.Preset();
    std::uniform_int_distribution<int> anyPreset(0, kPresetCount - 1);
    int preset = kPresets[anyPreset(m_random)];
    while (preset == current && current != engine::kWavePresetRandom) {
        preset = kPresets[anyPreset(m_random)];
    }
    m_wave.Apply(ParamsForPreset(preset, [this] { return NextRandom(); }));
    // Another picture: any but the one showing.
    const std::size_t count = m_pictures.pictures.size();
    // The step lies between 1 and count - 1, so adding it modulo count never lands on the current
    // picture. With 7 pictures, current 5 and step 3, the next picture is 1.
    const std::size_t step = std::uniform_int_distribution<std::size_t>(1, count - 1)(m_random);
    ShowPicture((m_current + step) % count);
}

void Presentation::Step(Clock::time_point now) {
    if (m_cycle.count() > 0 && now >= m_nextChange) {
        MoveOn();
        // Timed from now rather than from the missed deadline, so the next change comes a full
        // cycle after this one even when this step was late.
        m_nextChange = now + m_cycle;
    }
    m_wave.RenderNextInto(m_window.Stage().Surface());
    if (m_showFrameRate) {
        DrawFrameRate(now);
    }
    m_window.ShowFrame();
}

void Presentation::DrawFrameRate(Clock::time_point now) {
    m_meter.Count(now);
    PictureStage& stage = m_window.Stage();
    const CDibG& surface = stage.Surface();
    auto rowPointer = [&surface](int y) { return surface.GetRowPointer(y); };
    // White and black are looked up in the current picture's palette on every frame, since that
    // palette changes with the picture.
    DrawCornerText(m_meter.Text(), stage.NearestIndex(RGB(255, 255, 255)),
                   stage.NearestIndex(RGB(0, 0, 0)), engine::RowAccessor(rowPointer));
}

}  // namespace vandrel::present
