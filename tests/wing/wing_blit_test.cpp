#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/gdi/dib_access.h"
#include "platform/gdi/display.h"
#include "tests/gdi/test_surface.h"
#include "tests/wing/wing_test_support.h"

namespace {

using namespace vandrel::testing;
using vandrel::gdi::PixelFormat;

constexpr std::uint32_t kBackground = 0x123456;

class WinGBlitTest : public ::testing::Test {
protected:
    void TearDown() override {
        vandrel::hooks::RecordGdiCalls(false);
        vandrel::hooks::ClearRecordedGdiCalls();
        vandrel::hooks::ResetDisplay();
    }
};

struct Blit {
    int xDst, yDst, cxDst, cyDst, xSrc, ySrc, cxSrc, cySrc;
};

// What nearest-neighbour scaling puts at destination (x, y), or nothing
// when the blit does not cover it.
bool ExpectedIndex(const Blit& b, int x, int y, BYTE& index) {
    if (x < b.xDst || x >= b.xDst + b.cxDst || y < b.yDst || y >= b.yDst + b.cyDst) {
        return false;
    }
    index = TestIndex(b.xSrc + (x - b.xDst) * b.cxSrc / b.cxDst,
                      b.ySrc + (y - b.yDst) * b.cySrc / b.cyDst);
    return true;
}

// The x2 kernel, the general scaler and the unscaled copy, each in both row
// orders, against the plain formula; pixels the blit does not cover keep
// the background, and the window hears of exactly the covered area.
TEST_F(WinGBlitTest, WindowImageGetsEveryPixelThroughTheColourTable) {
    const Blit cases[] = {
        {10, 20, 512, 512, 0, 0, 256, 256},    // the program's doubled size
        {3, 1, 64, 32, 16, 8, 32, 16},         // doubled part of the picture
        {0, 0, 300, 170, 0, 0, 256, 256},      // uneven scaling
        {40, 30, 100, 50, 7, 9, 100, 50},      // unscaled, moved
        {500, 480, 256, 256, 0, 0, 128, 128},  // doubled, cut by the image edge
    };
    for (const bool topDown : {true, false}) {
        const WinGSource source(256, 256, topDown);
        for (const Blit& b : cases) {
            TestSurface image(600, 600, PixelFormat::Xrgb32, kBackground);
            TestWindows windows;
            HWND window = windows.Add(image);
            HDC dc = GetDC(window);
            ASSERT_TRUE(WinGStretchBlt(dc, b.xDst, b.yDst, b.cxDst, b.cyDst, source.dc(), b.xSrc,
                                       b.ySrc, b.cxSrc, b.cySrc));
            ReleaseDC(window, dc);
            for (int y = 0; y < 600; ++y) {
                for (int x = 0; x < 600; ++x) {
                    BYTE index = 0;
                    const std::uint32_t expected =
                        ExpectedIndex(b, x, y, index) ? TestXrgb(index) : kBackground;
                    ASSERT_EQ(image.At(x, y), expected)
                        << "top-down " << topDown << " blit to " << b.xDst << "," << b.yDst
                        << " size " << b.cxDst << " at " << x << "," << y;
                }
            }
            const RECT changed = image.Changed();
            EXPECT_EQ(changed.left, b.xDst);
            EXPECT_EQ(changed.top, b.yDst);
            EXPECT_EQ(changed.right, std::min(600, b.xDst + b.cxDst));
            EXPECT_EQ(changed.bottom, std::min(600, b.yDst + b.cyDst));
        }
    }
}

// The program renders its next frame into the same bitmap while the window
// may still hold this one; and a screen's image with alpha needs it opaque.
TEST_F(WinGBlitTest, ADoubledFrameHandedToTheWindowKeepsItsOwnPixels) {
    using TopByte = vandrel::gdi::SurfaceDrawing::TopByte;
    constexpr int kSide = 16;
    const WinGSource source(kSide, kSide, true);
    HoldingSurface image(64, 64, PixelFormat::Xrgb32, kBackground);
    TestWindows windows;
    HWND window = windows.Add(image);
    HDC dc = GetDC(window);
    ASSERT_TRUE(WinGStretchBlt(dc, 4, 6, 2 * kSide, 2 * kSide, source.dc(), 0, 0, kSide, kSide));
    ReleaseDC(window, dc);
    ASSERT_NE(image.held, nullptr);
    const RECT area = image.held->Area();
    EXPECT_EQ(std::vector<LONG>({area.left, area.top, area.right, area.bottom}),
              std::vector<LONG>({4, 6, 36, 38}));

    BITMAPINFO info{};
    auto* bits = static_cast<BYTE*>(WinGGetDIBPointer(source.bitmap(), &info));
    ASSERT_NE(bits, nullptr);
    std::fill_n(bits, kSide * kSide, BYTE{0});

    const BYTE first = TestIndex(0, 0);
    const BYTE last = TestIndex(kSide - 1, kSide - 1);
    ASSERT_FALSE(first == 0 && last == 0) << "the new frame must differ from the held one";
    image.held->DrawAt(image.Pixels(), vandrel::gdi::DeviceMapping{}, TopByte::kZero);
    EXPECT_EQ(image.At(4, 6), TestXrgb(first));
    EXPECT_EQ(image.At(35, 37), TestXrgb(last));
    EXPECT_EQ(image.At(36, 38), kBackground);
    image.held->DrawAt(image.Pixels(), vandrel::gdi::DeviceMapping{}, TopByte::kOpaque);
    EXPECT_EQ(image.At(4, 6), 0xFF000000u | TestXrgb(first));
    EXPECT_EQ(image.At(35, 37), 0xFF000000u | TestXrgb(last));
}

// On a high-density screen the window shows a held frame straight in the
// screen's image, at device scale. Each device pixel whose centre lies in
// the frame's area and in the window takes the nearest source pixel in
// proportion over the whole frame (at a whole multiple, every source pixel a
// uniform block), and nothing else is touched.
TEST_F(WinGBlitTest, AHeldFrameFillsEachDevicePixelOnceAtTheScreensDensity) {
    struct Case {
        double scale;
        double dx, dy;
        Blit blit;
    };
    const Case cases[] = {
        {1.0, 3, 1, {4, 6, 64, 64, 0, 0, 32, 32}},        // the plain screen's doubled frame
        {2.0, 1, 4, {4, 6, 64, 64, 0, 0, 32, 32}},        // doubled at ratio 2: 4 x 4 blocks
        {1.5, 0, 2, {3, 5, 64, 64, 0, 0, 32, 32}},        // ratio 1.5 from an odd place
        {2.0, 0, 0, {1, 2, 50, 30, 3, 4, 20, 12}},        // Window size at ratio 2
        {1.5, 2, 0, {1, 1, 50, 30, 3, 4, 20, 12}},        // and at 1.5
        {3.0, 1, 1, {2, 3, 20, 10, 5, 6, 20, 10}},        // unscaled at ratio 3
        {1.25, 0, 0, {7, 2, 33, 17, 0, 0, 31, 15}},       // barely enlarged, ratio 1.25
        {1.25, 0.75, 2.5, {7, 3, 64, 64, 0, 0, 32, 32}},  // from part of the way into a pixel
        {1.5, 1, 0, {60, 70, 64, 64, 0, 0, 32, 32}},      // reaching past the window's edges
        {2.0, 0, 0, {-9, -5, 50, 30, 3, 4, 20, 12}},      // and starting before them
    };
    const WinGSource source(64, 64, false);
    for (const Case& c : cases) {
        const Blit& b = c.blit;
        HoldingSurface window(100, 100, PixelFormat::Xrgb32, kBackground);
        TestWindows windows;
        HWND handle = windows.Add(window);
        HDC dc = GetDC(handle);
        ASSERT_TRUE(WinGStretchBlt(dc, b.xDst, b.yDst, b.cxDst, b.cyDst, source.dc(), b.xSrc,
                                   b.ySrc, b.cxSrc, b.cySrc));
        ReleaseDC(handle, dc);
        ASSERT_NE(window.held, nullptr);

        // The device pixels whose centres lie in the frame's area (one on
        // the left or top edge out, one on the right or bottom edge in).
        const auto edge = [&](int v, double offset) {
            int device = -1000;
            while (device + 0.5 <= v * c.scale + offset) {
                ++device;
            }
            return device;
        };
        const int left = edge(b.xDst, c.dx);
        const int top = edge(b.yDst, c.dy);
        const int width = edge(b.xDst + b.cxDst, c.dx) - left;
        const int height = edge(b.yDst + b.cyDst, c.dy) - top;
        // Of those, the ones inside the 100 x 100 window.
        const int shownLeft = edge(std::max(b.xDst, 0), c.dx);
        const int shownTop = edge(std::max(b.yDst, 0), c.dy);
        const int shownRight = edge(std::min(b.xDst + b.cxDst, 100), c.dx);
        const int shownBottom = edge(std::min(b.yDst + b.cyDst, 100), c.dy);

        TestSurface screen(320, 320, PixelFormat::Xrgb32, kBackground);
        window.held->DrawAt(screen.Pixels(), vandrel::gdi::DeviceMapping{c.scale, c.dx, c.dy},
                            vandrel::gdi::SurfaceDrawing::TopByte::kOpaque);
        for (int y = 0; y < 320; ++y) {
            for (int x = 0; x < 320; ++x) {
                const bool inside =
                    x >= shownLeft && x < shownRight && y >= shownTop && y < shownBottom;
                const std::uint32_t expected =
                    inside
                        ? 0xFF000000u | TestXrgb(TestIndex(b.xSrc + (x - left) * b.cxSrc / width,
                                                           b.ySrc + (y - top) * b.cySrc / height))
                        : kBackground;
                ASSERT_EQ(screen.At(x, y), expected)
                    << "ratio " << c.scale << " blit to " << b.xDst << "," << b.yDst << " size "
                    << b.cxDst << "x" << b.cyDst << " at device " << x << "," << y;
            }
        }
    }
}

TEST_F(WinGBlitTest, BitBltIsTheUnscaledStretch) {
    const WinGSource source(64, 64, false);
    TestSurface image(64, 64, PixelFormat::Xrgb32, kBackground);
    TestWindows windows;
    HWND window = windows.Add(image);
    HDC dc = GetDC(window);
    vandrel::hooks::RecordGdiCalls(true);
    ASSERT_TRUE(WinGBitBlt(dc, 2, 3, 20, 10, source.dc(), 5, 6));
    ReleaseDC(window, dc);
    EXPECT_EQ(image.At(2, 3), TestXrgb(TestIndex(5, 6)));
    EXPECT_EQ(image.At(21, 12), TestXrgb(TestIndex(24, 15)));
    EXPECT_EQ(image.At(22, 12), kBackground);
    const auto& calls = vandrel::hooks::RecordedGdiCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().name, "WinGBitBlt");
    EXPECT_EQ(calls.front().args, (std::vector<std::int64_t>{2, 3, 20, 10, 5, 6}));
}

// On the palette display the bitmap's values are system slots already. The
// window's image keeps them as slots; the screen shows the colours the
// system palette gave those slots when the copy was made.
TEST_F(WinGBlitTest, PaletteDisplayTakesPixelValuesUnchanged) {
    vandrel::hooks::SetPaletteDisplay();
    const WinGSource source(32, 32, true);
    HoldingSurface image(64, 64, PixelFormat::SystemIndex8, 0);
    TestWindows windows;
    HWND window = windows.Add(image);
    HDC dc = GetDC(window);
    ASSERT_TRUE(WinGStretchBlt(dc, 0, 0, 64, 64, source.dc(), 0, 0, 32, 32));
    ReleaseDC(window, dc);
    ASSERT_NE(image.held, nullptr) << "handed over to be shown straight on the screen";
    vandrel::gdi::PixelLookup slotColours;
    vandrel::gdi::Display::Get().SlotColours(slotColours);
    const std::uint32_t firstSlotColour = slotColours[TestIndex(0, 0)];
    // What the palette holds later does not change the frame.
    vandrel::gdi::Display::Get().SystemPalette()[TestIndex(0, 0)] = PALETTEENTRY{1, 2, 3, 0};

    image.held->DrawAt(image.Pixels(), vandrel::gdi::DeviceMapping{},
                       vandrel::gdi::SurfaceDrawing::TopByte::kZero);
    TestSurface screen(128, 128, PixelFormat::Xrgb32, kBackground);
    image.held->DrawAt(screen.Pixels(), vandrel::gdi::DeviceMapping{2.0, 0, 0},
                       vandrel::gdi::SurfaceDrawing::TopByte::kOpaque);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const BYTE slot = TestIndex(x / 2, y / 2);
            ASSERT_EQ(image.At(x, y), slot) << x << "," << y;
            ASSERT_EQ(screen.At(2 * x + 1, 2 * y + 1), 0xFF000000u | slotColours[slot])
                << x << "," << y;
        }
    }
    EXPECT_EQ(screen.At(0, 0), 0xFF000000u | firstSlotColour);
}

// A memory context is no window image: the GDI layer's general copy serves
// it, and with the same colour table every index arrives as it was.
TEST_F(WinGBlitTest, MemoryDestinationGoesThroughGdi) {
    const WinGSource source(16, 16, false);
    const WinGSource target(32, 32, true);
    ASSERT_TRUE(WinGStretchBlt(target.dc(), 0, 0, 32, 32, source.dc(), 0, 0, 16, 16));
    const auto pixels = vandrel::gdi::DescribeBitmap(target.bitmap())->pixels;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            ASSERT_EQ(pixels.Row(y)[x], TestIndex(x / 2, y / 2)) << x << "," << y;
        }
    }
}

TEST_F(WinGBlitTest, EmptyOrOutsideRectanglesWriteNothing) {
    const WinGSource source(8, 8, true);
    TestSurface image(8, 8, PixelFormat::Xrgb32, kBackground);
    TestWindows windows;
    HWND window = windows.Add(image);
    HDC dc = GetDC(window);
    EXPECT_FALSE(WinGStretchBlt(dc, 0, 0, 0, 8, source.dc(), 0, 0, 8, 8));
    EXPECT_FALSE(WinGStretchBlt(dc, 0, 0, 8, 8, source.dc(), 0, 0, 8, 0));
    EXPECT_TRUE(WinGStretchBlt(dc, 0, 0, 8, 8, source.dc(), 20, 20, 8, 8));
    EXPECT_TRUE(WinGStretchBlt(dc, 9, 0, 16, 16, source.dc(), 0, 0, 8, 8));
    ReleaseDC(window, dc);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            ASSERT_EQ(image.At(x, y), kBackground) << x << "," << y;
        }
    }
    EXPECT_EQ(image.Changed().right, 0);
}

}  // namespace
