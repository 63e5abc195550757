// The frame the program presents, as the screen gets it: the window hands the
// copy it holds the screen's image, which it fills at device scale, each
// device pixel once. Each way a frame is copied - WinG on a true-colour
// display, WinG on the emulated palette display, StretchDIBits ("Do Not
// Use") - at each size and density. Every frame is followed by a memset of
// the same device pixels, the floor no presentation can beat, timed apart:
// the time reported is the frame's, the counter "x_fill" the frame's time
// over the fill's. Taken in turns, both meet the same cache and the same
// neighbours on a shared machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gdi/gdi.h"
#include "platform/gdi/hooks.h"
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
    HoldingWindow(int width, int height, PixelFormat format)
        : m_width(width), m_height(height), m_format(format) {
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
    vandrel::gdi::SurfaceLayout Layout() override { return {m_width, m_height, m_format}; }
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
    PixelFormat m_format;
    HDC m_dc = nullptr;
};

enum class Copier { kWinG, kWinGOnPaletteDisplay, kStretchDIBits };

// Arguments: how the frame is copied, the copy's width and
// height in the window's pixels, and the device pixel ratio in tenths.
double RatioOf(const benchmark::State& state) {
    return static_cast<double>(state.range(3)) / 10.0;
}
int DeviceSize(int size, double ratio) {
    return static_cast<int>(size * ratio + 0.5);
}
void Label(benchmark::State& state, std::string_view copier, int width, int height) {
    state.SetLabel(std::string(copier) + std::to_string(width) + "x" + std::to_string(height) +
                   " device pixels");
}

// One frame: copied to the window, then drawn on the screen; then the fill.
void BM_FrameOnScreen(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto copier = static_cast<Copier>(state.range(0));
    const auto width = static_cast<int>(state.range(1));
    const auto height = static_cast<int>(state.range(2));
    const double ratio = RatioOf(state);
    if (copier == Copier::kWinGOnPaletteDisplay) {
        vandrel::hooks::SetPaletteDisplay();
    }
    const WinGSource source(kSide, kSide, false);
    BITMAPINFO info{};
    const void* bits = WinGGetDIBPointer(source.bitmap(), &info);
    HoldingWindow window(
        width, height,
        copier == Copier::kWinGOnPaletteDisplay ? PixelFormat::SystemIndex8 : PixelFormat::Xrgb32);
    DeviceImage screen(DeviceSize(width, ratio), DeviceSize(height, ratio));
    const vandrel::gdi::DeviceMapping mapping{ratio, 0, 0};
    Clock::duration frames{};
    Clock::duration fills{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        if (copier == Copier::kStretchDIBits) {
            StretchDIBits(window.dc(), 0, 0, width, height, 0, 0, kSide, kSide, bits, &info,
                          DIB_RGB_COLORS, SRCCOPY);
        } else {
            WinGStretchBlt(window.dc(), 0, 0, width, height, source.dc(), 0, 0, kSide, kSide);
        }
        window.held->DrawAt(screen.Pixels(), mapping,
                            vandrel::gdi::SurfaceDrawing::TopByte::kOpaque);
        benchmark::ClobberMemory();
        const Clock::time_point drawn = Clock::now();
        std::memset(screen.Pixels().topRow, 0x5A, screen.Bytes());
        benchmark::ClobberMemory();
        const Clock::time_point filled = Clock::now();
        frames += drawn - start;
        fills += filled - drawn;
        state.SetIterationTime(std::chrono::duration<double>(drawn - start).count());
    }
    vandrel::hooks::ResetDisplay();
    state.counters["x_fill"] =
        static_cast<double>(frames.count()) / static_cast<double>(std::max(fills.count(), 1L));
    constexpr std::string_view kNames[] = {"WinG ", "WinG, palette display ", "StretchDIBits "};
    Label(state, kNames[state.range(0)], DeviceSize(width, ratio), DeviceSize(height, ratio));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(screen.Bytes()));
}

// Normal (256 x 256 in the window), Doubled (512 x 512) and Window size (a
// maximized window's free area, 800 x 704) at ratios 1, 1.5 and 2.
void FrameSizes(benchmark::internal::Benchmark* benchmark) {
    for (const Copier copier :
         {Copier::kWinG, Copier::kWinGOnPaletteDisplay, Copier::kStretchDIBits}) {
        for (const auto& size : {std::pair{256, 256}, std::pair{512, 512}, std::pair{800, 704}}) {
            for (const int tenths : {10, 15, 20}) {
                benchmark->Args({static_cast<int>(copier), size.first, size.second, tenths});
            }
        }
    }
}
BENCHMARK(BM_FrameOnScreen)->Apply(FrameSizes)->UseManualTime();

}  // namespace
