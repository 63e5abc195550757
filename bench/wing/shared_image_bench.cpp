// A frame written where the display server reads it. A window's image on X
// is a shared-memory segment that the server copies out after each frame,
// from another core, and the toolkit waits for that before it paints the
// same area again; so every frame meets a destination whose lines the other
// core has just read, which a benchmark that writes the same buffer over and
// over in its own cache never shows. Here a second thread plays the server:
// after each frame it copies the frame's rectangle into a screen of its own,
// and the next frame waits for it. The frame is written into a maximised
// window's image on a 1024 x 768 screen, by each path's kernels, and so are
// glibc's memcpy of a picture of the same size (what a toolkit's repaint of
// one image does) and a memset of the same rectangle, in turns, so that all
// three meet the same machine. Reported: the frame's time; "x_memcpy" and
// "x_memset", the frame's time over theirs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/kernels/colour_rows.h"

namespace {

using vandrel::gdi::PixelBuffer;
using vandrel::gdi::PixelFormat;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kSide = 256;

// Rows of 32-bit pixels that start on cache lines, as window images do.
class Image {
public:
    Image(int width, int height)
        : m_width(width),
          m_height(height),
          m_pixels(static_cast<std::uint32_t*>(
              std::aligned_alloc(64, static_cast<std::size_t>(width) * height * 4))) {
        std::memset(m_pixels, 0, static_cast<std::size_t>(width) * height * 4);
    }
    ~Image() { std::free(m_pixels); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    // The rectangle at (x, y) of the given size.
    PixelBuffer Part(int x, int y, int width, int height) const {
        return {reinterpret_cast<BYTE*>(m_pixels + static_cast<std::ptrdiff_t>(y) * m_width + x),
                width,
                height,
                static_cast<std::ptrdiff_t>(m_width) * 4,
                PixelFormat::Xrgb32,
                nullptr};
    }

private:
    int m_width;
    int m_height;
    std::uint32_t* m_pixels;
};

void CopyRows(const PixelBuffer& from, const PixelBuffer& to) {
    for (int y = 0; y < from.height; ++y) {
        std::memcpy(to.Row(y), from.Row(y), static_cast<std::size_t>(from.width) * 4);
    }
}

// The display server: copies each frame out of the window's image into its
// own screen, on a thread of its own, when told to.
class Server {
public:
    explicit Server(const PixelBuffer& shown)
        : m_shown(shown), m_screen(kScreenWidth, kScreenHeight), m_thread([this] { Serve(); }) {}
    ~Server() {
        Tell(kStop);
        m_thread.join();
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // Hands over the frame just written and waits until it is copied out.
    void Show() {
        Tell(kCopy);
        m_state.wait(kCopy);
    }

private:
    static constexpr int kIdle = 0;
    static constexpr int kCopy = 1;
    static constexpr int kStop = 2;

    void Tell(int state) {
        m_state.store(state);
        m_state.notify_all();
    }
    void Serve() {
        for (;;) {
            m_state.wait(kIdle);
            if (m_state.load() == kStop) {
                return;
            }
            CopyRows(m_shown, m_screen.Part(0, 0, m_shown.width, m_shown.height));
            Tell(kIdle);
        }
    }

    PixelBuffer m_shown;
    Image m_screen;
    std::atomic<int> m_state{kIdle};
    std::thread m_thread;
};

enum class Size { kNormal, kDoubled, kWindow };

struct Frame {
    int width;
    int height;
    const char* name;
};

Frame FrameOf(Size size) {
    switch (size) {
        case Size::kNormal:
            return {kSide, kSide, "normal"};
        case Size::kDoubled:
            return {2 * kSide, 2 * kSide, "doubled"};
        case Size::kWindow:
            break;
    }
    // The free area of a maximised window under its menu, toolbar and
    // status bar.
    return {kScreenWidth, 690, "window"};
}

// Arguments: the kernels' path and the frame's size.
void BM_FrameIntoSharedImage(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto path = static_cast<vandrel::gdi::BlitPath>(state.range(0));
    if (!vandrel::gdi::IsBlitPathSupported(path)) {
        state.SkipWithError("path not supported on this CPU");
        return;
    }
    const Frame frame = FrameOf(static_cast<Size>(state.range(1)));
    const vandrel::gdi::RowKernels kernels = vandrel::gdi::RowKernelsOf(path);
    std::vector<std::uint8_t> picture(kSide * kSide);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        picture[i] = static_cast<std::uint8_t>(i * 7 + i / kSide);
    }
    std::uint32_t lookup[256];
    for (std::uint32_t i = 0; i < 256; ++i) {
        lookup[i] = 0xFF000000u | (i * 0x00010203u);
    }
    vandrel::gdi::RowLookupTable table;
    vandrel::gdi::PrepareRowLookupTable(lookup, table);

    const Image window(kScreenWidth, kScreenHeight);
    const PixelBuffer shown =
        window.Part((kScreenWidth - frame.width) / 2, kScreenHeight - frame.height - 20,
                    frame.width, frame.height);
    const Image repainted(frame.width, frame.height);
    const PixelBuffer whole = repainted.Part(0, 0, frame.width, frame.height);
    Server server(shown);
    Clock::duration frames{};
    Clock::duration copies{};
    Clock::duration fills{};
    const auto timed = [](auto&& write) {
        const Clock::time_point start = Clock::now();
        write();
        benchmark::ClobberMemory();
        return Clock::now() - start;
    };
    for (auto _ : state) {
        const Clock::duration took = timed([&] {
            vandrel::gdi::WriteColourRows({picture.data(), kSide, kSide, kSide}, table, shown,
                                          {0, 0, frame.width, frame.height}, kernels);
        });
        server.Show();
        copies += timed([&] { CopyRows(whole, shown); });
        server.Show();
        fills += timed([&] {
            for (int y = 0; y < shown.height; ++y) {
                std::memset(shown.Row(y), 0x5A, static_cast<std::size_t>(shown.width) * 4);
            }
        });
        server.Show();
        frames += took;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
    const auto over = [&](Clock::duration reference) {
        return static_cast<double>(frames.count()) / static_cast<double>(reference.count());
    };
    state.counters["x_memcpy"] = over(copies);
    state.counters["x_memset"] = over(fills);
    state.SetLabel(std::string(vandrel::gdi::BlitPathName(path)) + " " + frame.name + " " +
                   std::to_string(frame.width) + "x" + std::to_string(frame.height));
    state.SetBytesProcessed(state.iterations() * std::int64_t{frame.width} * frame.height * 4);
}

void PathsAndSizes(benchmark::internal::Benchmark* benchmark) {
    for (const vandrel::gdi::BlitPath path : vandrel::gdi::kAllBlitPaths) {
        for (const Size size : {Size::kNormal, Size::kDoubled, Size::kWindow}) {
            benchmark->Args({static_cast<int>(path), static_cast<int>(size)});
        }
    }
}
BENCHMARK(BM_FrameIntoSharedImage)->Apply(PathsAndSizes)->UseManualTime();

}  // namespace
