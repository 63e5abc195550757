// A drawing presented to a painted window: on the screen at once, written
// straight into the screen's image when the whole of it is painted, and in
// the window's own image whenever something asks for that.
#include <gtest/gtest.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/gdi/display.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/hooks.h"
#include "platform/user/window_record.h"
#include "tests/soak/process_memory.h"
#include "tests/user/window_recorder.h"

namespace {

using vandrel::testing::DispatchPending;
using vandrel::testing::WindowRecorder;

// Fills its area with one colour and counts the images it was drawn into.
class SolidDrawing final : public vandrel::gdi::SurfaceDrawing {
public:
    SolidDrawing(RECT area, std::uint32_t colour, int* draws)
        : m_area(area), m_colour(colour), m_draws(draws) {}
    RECT Area() const override { return m_area; }
    void DrawPartAt(const vandrel::gdi::PixelBuffer& target,
                    const vandrel::gdi::DeviceMapping& mapping, TopByte top,
                    const RECT& part) const override {
        ++*m_draws;
        s_tops.push_back(top);
        const RECT device = mapping.DeviceArea(
            RECT{std::max(m_area.left, part.left), std::max(m_area.top, part.top),
                 std::min(m_area.right, part.right), std::min(m_area.bottom, part.bottom)});
        for (int y = device.top; y < device.bottom; ++y) {
            auto* pixels = reinterpret_cast<std::uint32_t*>(target.Row(y)) + device.left;
            std::fill_n(pixels, device.right - device.left, m_colour);
        }
    }

    // How every drawing was asked to fill the byte above red, in order.
    inline static std::vector<TopByte> s_tops;

private:
    RECT m_area;
    std::uint32_t m_colour;
    int* m_draws;
};

class BackingSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        vandrel::testing::OpenTestDisplay();
        m_frame = m_windows.Create(nullptr, RECT{0, 0, 300, 200});
        m_view = m_windows.Create(m_frame, RECT{10, 10, 210, 160});
        ShowWindow(m_frame, SW_SHOW);
        DispatchPending();
    }

    vandrel::user::WindowRecord& View() { return *vandrel::user::FindWindowRecord(m_view); }

    void Present(RECT area, std::uint32_t colour, int* draws) {
        View().backing->Present(std::make_unique<SolidDrawing>(area, colour, draws));
    }

    // What the screen's image shows at a point of the view: the device
    // pixel at the middle of that point, however many device pixels it
    // covers. (The offscreen platform's window grab does not scale.)
    QRgb OnScreen(int x, int y) {
        QWidget* area = View().clientArea;
        QWidget* top = area->window();
        const QPoint at = area->mapTo(top, QPoint(x, y));
        QPaintDevice* device = top->backingStore()->paintDevice();
        if (device == nullptr || device->devType() != QInternal::Image) {
            return 0;
        }
        const auto* screen = static_cast<const QImage*>(device);
        const qreal ratio = screen->devicePixelRatio();
        const QPoint pixel(static_cast<int>((at.x() + 0.5) * ratio),
                           static_cast<int>((at.y() + 0.5) * ratio));
        return screen->valid(pixel) ? screen->pixel(pixel) & 0xFFFFFF : 0;
    }

    QRgb InImage(int x, int y) { return View().backing->Image().pixel(x, y) & 0xFFFFFF; }

    WindowRecorder m_windows;
    HWND m_frame = nullptr;
    HWND m_view = nullptr;
};

TEST_F(BackingSurfaceTest, APresentedDrawingGoesStraightToTheScreenAndIntoTheImageWhenAsked) {
    using TopByte = vandrel::gdi::SurfaceDrawing::TopByte;
    SolidDrawing::s_tops.clear();
    int draws = 0;
    Present(RECT{20, 20, 120, 100}, 0x112233, &draws);
    EXPECT_EQ(draws, 1) << "drawn once, into the screen's image";
    EXPECT_EQ(OnScreen(20, 20), 0x112233u);
    EXPECT_EQ(OnScreen(119, 99), 0x112233u);
    EXPECT_NE(OnScreen(120, 100), 0x112233u);

    EXPECT_EQ(InImage(20, 20), 0x112233u) << "asking for the image brings the drawing in";
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(InImage(119, 99), 0x112233u);
    EXPECT_NE(InImage(120, 100), 0x112233u);
    View().backing->Image();
    EXPECT_EQ(draws, 2) << "only once";
    EXPECT_EQ(SolidDrawing::s_tops, (std::vector<TopByte>{TopByte::kOpaque, TopByte::kZero}))
        << "opaque on the screen; the window's own image keeps its zero top byte";
}

TEST_F(BackingSurfaceTest, EveryDrawingShowsWhenTheyDoNotCoverEachOther) {
    int first = 0;
    int second = 0;
    Present(RECT{0, 0, 100, 100}, 0xAA0000, &first);
    Present(RECT{50, 50, 150, 140}, 0x00BB00, &second);
    EXPECT_EQ(first, 2) << "the first went into the image before the second came";
    EXPECT_EQ(OnScreen(10, 10), 0xAA0000u);
    EXPECT_EQ(OnScreen(60, 60), 0x00BB00u);

    // A later drawing over the whole of the one waiting replaces it.
    int third = 0;
    Present(RECT{40, 40, 160, 140}, 0x0000CC, &third);
    EXPECT_EQ(InImage(10, 10), 0xAA0000u);
    EXPECT_EQ(InImage(60, 60), 0x0000CCu);
    EXPECT_EQ(second, 1) << "never needed in the image";
}

// A paint of only part of a waiting drawing, as when the window is partly
// covered or reaches past its parent, draws that part on the screen and still
// leaves the window's image alone.
TEST_F(BackingSurfaceTest, APaintOfPartOfAWaitingDrawingDrawsJustThatPart) {
    int draws = 0;
    Present(RECT{0, 0, 100, 100}, 0x445566, &draws);
    View().clientArea->repaint(QRect(50, 50, 100, 100));
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(OnScreen(55, 55), 0x445566u);
    EXPECT_EQ(OnScreen(90, 90), 0x445566u);
    EXPECT_NE(OnScreen(120, 120), 0x445566u);
    EXPECT_EQ(InImage(5, 5), 0x445566u);
    EXPECT_EQ(draws, 3) << "into the image only when asked";
}

// On the emulated palette display a frame reaches the screen in the colours
// of its slots, and the window's image gets the slots themselves, which is
// what later drawing calls read.
TEST_F(BackingSurfaceTest, OnThePaletteDisplayAFrameShowsItsColoursAndLeavesItsSlots) {
    vandrel::hooks::SetPaletteDisplay();
    const std::vector<PALETTEENTRY>& system = vandrel::gdi::Display::Get().SystemPalette();
    // A 2 x 2 picture of four static colours, each standing in one slot.
    const BYTE slotOf[4] = {0, 1, 2, 255};
    BITMAPINFO info{};
    info.bmiHeader = {40, 2, -2, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const PALETTEENTRY& entry = system[slotOf[i]];
        info.bmiColors[i] = {entry.peBlue, entry.peGreen, entry.peRed, 0};
    }
    const BYTE bits[8] = {0, 1, 0, 0, 2, 3, 0, 0};
    HDC dc = GetDC(m_view);
    ASSERT_EQ(StretchDIBits(dc, 10, 10, 40, 40, 0, 0, 2, 2, bits, &info, DIB_RGB_COLORS, SRCCOPY),
              2);
    ReleaseDC(m_view, dc);

    for (int i = 0; i < 4; ++i) {
        const int x = 10 + 20 * (i % 2) + 10;
        const int y = 10 + 20 * (i / 2) + 10;
        const PALETTEENTRY& entry = system[slotOf[i]];
        const QRgb colour = qRgb(entry.peRed, entry.peGreen, entry.peBlue) & 0xFFFFFF;
        EXPECT_EQ(OnScreen(x, y), colour) << "pixel " << i;
        EXPECT_EQ(View().backing->Pixels().Row(y)[x], slotOf[i]) << "pixel " << i;
        EXPECT_EQ(InImage(x, y), colour) << "pixel " << i;
    }
    vandrel::hooks::ResetDisplay();
}

// One resize request, which any client may send, makes a window larger than
// every screen. Its images then keep no more of it than the screens can
// show, on either display, so that it costs memory in proportion to the
// screens, not to itself; and a frame stretched over the whole of it, as in
// Window size, still shows wherever a screen shows it.
TEST_F(BackingSurfaceTest, AWindowLargerThanEveryScreenKeepsOnlyWhatTheScreensCanShow) {
    QRect screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens |= screen->geometry();
    }
    const std::size_t residentBefore = vandrel::soak::ResidentBytes();
    // A 2 x 2 picture of one colour, and the slot that shows it on the
    // palette display.
    BITMAPINFO info{};
    info.bmiHeader = {40, 2, -2, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    const BYTE bits[8] = {};
    const QSize sizes[] = {{32767, 32767}, {32767, 150}, {150, 32767}};
    for (const bool palette : {false, true}) {
        if (palette) {
            vandrel::hooks::SetPaletteDisplay();
        }
        // On the palette display, one of the static colours at its end.
        const PALETTEENTRY shown = palette ? vandrel::gdi::Display::Get().SystemPalette()[249]
                                           : PALETTEENTRY{0x33, 0x66, 0xCC, 0};
        info.bmiColors[0] = {shown.peBlue, shown.peGreen, shown.peRed, 0};
        const QRgb colour = qRgb(shown.peRed, shown.peGreen, shown.peBlue) & 0xFFFFFF;
        for (const QSize size : sizes) {
            SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height()
                                            << (palette ? " on the palette display" : ""));
            vandrel::user::FindWindowRecord(m_frame)->widget->resize(size);
            DispatchPending();
            RECT client;
            GetClientRect(m_frame, &client);
            ASSERT_EQ(QSize(client.right, client.bottom), size);
            MoveWindow(m_view, 0, 0, client.right, client.bottom, TRUE);
            DispatchPending();
            HDC dc = GetDC(m_view);
            EXPECT_EQ(StretchDIBits(dc, 0, 0, client.right, client.bottom, 0, 0, 2, 2, bits, &info,
                                    DIB_RGB_COLORS, SRCCOPY),
                      2);
            ReleaseDC(m_view, dc);
            for (const HWND window : {m_frame, m_view}) {
                GetClientRect(window, &client);
                const vandrel::gdi::PixelBuffer pixels =
                    vandrel::user::FindWindowRecord(window)->backing->Pixels();
                EXPECT_EQ(pixels.width, std::min<int>(client.right, screens.width()));
                EXPECT_EQ(pixels.height, std::min<int>(client.bottom, screens.height()));
            }
            const int lastX = std::min<int>(client.right, screens.width()) - 1;
            const int lastY = std::min<int>(client.bottom, screens.height()) - 1;
            EXPECT_EQ(OnScreen(lastX, lastY), colour);
            EXPECT_EQ(InImage(lastX, lastY), colour);
        }
    }
    vandrel::hooks::ResetDisplay();
    // Any image of a whole 32767 x 32767 window is 1 GiB or more.
    EXPECT_LT(vandrel::soak::ResidentBytes() - residentBefore, std::size_t{256} << 20);
}

// A frame window filled with one colour behind a view that a frame covers
// whole, as the main frame and its view are in Window size: neither keeps
// an image of its own, so the only whole copy of the window's pixels is
// the one Qt paints into. (BackingSurfaceOnALargeScreen runs this where a
// copy is large enough to tell.)
TEST_F(BackingSurfaceTest, AFrameFilledAndCoveredByAPresentedViewKeepsNoImage) {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const std::size_t residentBefore = vandrel::soak::ResidentBytes();
    vandrel::user::FindWindowRecord(m_frame)->widget->resize(screen);
    DispatchPending();
    MoveWindow(m_view, 0, 0, screen.width(), screen.height(), TRUE);
    HDC dc = GetDC(m_frame);
    const RECT whole{0, 0, screen.width(), screen.height()};
    FillRect(dc, &whole, reinterpret_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    ReleaseDC(m_frame, dc);
    BITMAPINFO info{};
    info.bmiHeader = {40, 2, -2, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    info.bmiColors[1] = {0xCC, 0x66, 0x33, 0};
    const BYTE bits[8] = {0, 1, 0, 0, 1, 0, 0, 0};
    dc = GetDC(m_view);
    EXPECT_EQ(StretchDIBits(dc, 0, 0, screen.width(), screen.height(), 0, 0, 2, 2, bits, &info,
                            DIB_RGB_COLORS, SRCCOPY),
              2);
    ReleaseDC(m_view, dc);
    DispatchPending();
    EXPECT_EQ(OnScreen(screen.width() - 1, 0), 0x3366CCu);
    // Qt's image of the window has the screen's device pixels; an image of
    // the window's own, one pixel for each of the window's.
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const auto qtCopy =
        static_cast<std::size_t>(4 * screen.width() * ratio * screen.height() * ratio);
    const std::size_t ownCopy = std::size_t{4} * screen.width() * screen.height();
    EXPECT_LT(vandrel::soak::ResidentBytes() - residentBefore, qtCopy + ownCopy / 2 + (8 << 20));
}

TEST_F(BackingSurfaceTest, AHiddenWindowKeepsItsDrawingForLater) {
    ShowWindow(m_frame, SW_HIDE);
    DispatchPending();
    int draws = 0;
    Present(RECT{0, 0, 50, 50}, 0x778899, &draws);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(InImage(25, 25), 0x778899u);
    EXPECT_EQ(draws, 1);
}

}  // namespace
