// The frame the program presents, as a high-density screen gets it: the
// window hands the held WinG copy the screen's image, which it fills at
// device scale, each device pixel once. Each size is measured against
// writing the same number of device pixels once with memset, the floor no
// presentation can beat; compare a pair's times within one run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "platform/gdi/gdi.h"
#include "platform/gdi/window_surface.h"
#include "tests/wing/wing_test_support.h"

namespace {

using vandrel::gdi::PixelFormat;
using namespace vandrel::testing;

constexpr int kSide = 256;

// An image of device pixels whose rows start on cache lines, as the window
// system's screen images do.
class DeviceImage {
public:
    DeviceImage(int width, int height)
        : m_width(width),
          m_height(height),
          m_pixels(static_cast<BYTE*>(
              std::aligned_alloc(64, static_cast<std::size_t>(width) * height * 4))) {}
    ~DeviceImage() { std::free(m_pixels); }
    DeviceImage(const DeviceImage&) = delete;
    DeviceImage& operator=(const DeviceImage&) = delete;

    vandrel::gdi::PixelBuffer Pixels() const {
        return {m_pixels,
                m_width,
                m_height,
                static_cast<std::ptrdiff_t>(m_width) * 4,
                PixelFormat::Xrgb32,
                nullptr};
    }
    std::size_t Bytes() const { return static_cast<std::size_t>(m_width) * m_height * 4; }

private:
    int m_width;
    int m_height;
    BYTE* m_pixels;
};

// A window of the given size that keeps what is presented to it, for the
// screen to show.
class HoldingWindow : public vandrel::gdi::PixelSurface, vandrel::gdi::WindowSurfaceProvider {
public:
    HoldingWindow(int width, int height) : m_width(width), m_height(height) {
        vandrel::gdi::SetWindowSurfaceProvider(this);
        m_dc = GetDC(kWindow);
    }
    ~HoldingWindow() override {
        ReleaseDC(kWindow, m_dc);
        vandrel::gdi::SetWindowSurfaceProvider(nullptr);
    }
    HoldingWindow(const HoldingWindow&) = delete;
    HoldingWindow& operator=(const HoldingWindow&) = delete;

    vandrel::gdi::PixelBuffer Pixels() override { return {}; }
    vandrel::gdi::SurfaceLayout Layout() override {
        return {m_width, m_height, PixelFormat::Xrgb32};
    }
    void PixelsChanged(const RECT& /*area*/) override {}
    void Present(std::unique_ptr<vandrel::gdi::SurfaceDrawing> drawing) override {
        held = std::move(drawing);
    }
    vandrel::gdi::PixelSurface* ClientSurface(HWND window) override {
        return window == kWindow ? this : nullptr;
    }
    HDC dc() const { return m_dc; }

    std::unique_ptr<vandrel::gdi::SurfaceDrawing> held;

private:
    inline static const HWND kWindow = reinterpret_cast<HWND>(std::uintptr_t{0x2000});
    int m_width;
    int m_height;
    HDC m_dc = nullptr;
};

// Arguments: the copy's width and height in the window's pixels, and the
// device pixel ratio in tenths.
double RatioOf(const benchmark::State& state) {
    return static_cast<double>(state.range(2)) / 10.0;
}
int DeviceSize(int size, double ratio) {
    return static_cast<int>(size * ratio + 0.5);
}
void Label(benchmark::State& state, int width, int height) {
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height) + " device pixels");
}

// One frame: the WinG copy handed to the window, then drawn on the screen.
void BM_FrameOnScreen(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    const double ratio = RatioOf(state);
    const WinGSource source(kSide, kSide, true);
    HoldingWindow window(width, height);
    DeviceImage screen(DeviceSize(width, ratio), DeviceSize(height, ratio));
    const vandrel::gdi::DeviceMapping mapping{ratio, 0, 0};
    for (auto _ : state) {
        WinGStretchBlt(window.dc(), 0, 0, width, height, source.dc(), 0, 0, kSide, kSide);
        window.held->DrawAt(screen.Pixels(), mapping,
                            vandrel::gdi::SurfaceDrawing::TopByte::kOpaque);
        benchmark::ClobberMemory();
    }
    Label(state, DeviceSize(width, ratio), DeviceSize(height, ratio));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(screen.Bytes()));
}

// Writing the same device pixels once.
void BM_FillOnScreen(benchmark::State& state) {
    const double ratio = RatioOf(state);
    const int width = DeviceSize(static_cast<int>(state.range(0)), ratio);
    const int height = DeviceSize(static_cast<int>(state.range(1)), ratio);
    DeviceImage screen(width, height);
    for (auto _ : state) {
        std::memset(screen.Pixels().topRow, 0x5A, screen.Bytes());
        benchmark::ClobberMemory();
    }
    Label(state, width, height);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(screen.Bytes()));
}

// Doubled (512 x 512 in the window) and Window size (a maximized window's
// free area, 800 x 704) at ratios 1, 1.5 and 2; each frame beside its fill.
void FrameSizes(benchmark::internal::Benchmark* benchmark) {
    for (const auto& size : {std::pair{512, 512}, std::pair{800, 704}}) {
        for (const int tenths : {10, 15, 20}) {
            benchmark->Args({size.first, size.second, tenths});
        }
    }
}
BENCHMARK(BM_FrameOnScreen)->Apply(FrameSizes);
BENCHMARK(BM_FillOnScreen)->Apply(FrameSizes);

}  // namespace
