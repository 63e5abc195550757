/*
 * Checks StretchDIBits against an 8 x 6 in-memory window by drawing a 4 x 3 lettered picture and
 * reading the target back as letters. A table of cases varies placement, scaling, flips, clipping,
 * source row order and colour usage. For each case it compares the letters, the returned line
 * count and the union of changed areas the surface was told about. The fixture registers the
 * surface as a window, takes its device context and selects a 16-entry palette before each case,
 * then restores the stock palette afterwards. Two further tests check that forward copies reach a
 * holding window as a drawing, and that refused arguments change nothing.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/gdi/hooks.h"
#include "tests/gdi/test_surface.h"

namespace {

using vandrel::testing::TestSurface;
using vandrel::testing::TestWindows;

// A 4 x 3 picture with pixels 0 to 11, row by row from the top, drawn as the
// letters A to L. Colour tables map a pixel to a colour whose value is a
// letter's number, so the target reads back as letters; '.' is untouched.
constexpr int kWidth = 4;
constexpr int kHeight = 3;
// Any value above 25 reads back as '.', so this fill marks pixels the drawing did not touch.
constexpr std::uint32_t kBackground = 0xEEEEEE;

// One parameter row. dst and src go to StretchDIBits unchanged, and topDown selects a negative
// header height with the bits stored top row first.
struct Case {
    const char* name;
    bool topDown;
    int dst[4];  // x, y, width, height
    // Same order as dst. As the two row-order cases show, y counts from the picture's bottom row
    // unless topDown is set.
    int src[4];
    // DIB_RGB_COLORS takes colours from the header's table, while DIB_PAL_COLORS reads the table
    // as indices into the selected palette.
    UINT usage;
    std::vector<std::string> expected;  // the 8 x 6 target
};

// Worked cases: 2 source columns stretched to 5 give AAABB, matching source column floor(dx * 2 /
// 5). Halving keeps columns 0 and 2 (AC). A bottom-up source at y 0 with height 2 covers picture
// rows 1 and 2, while top-down it covers rows 0 and 1. A source 4 wide from x 2 has only columns 2
// and 3, so just CD is drawn. Palette pixel 0 shows as M and pixel 11 as X.
const Case kCases[] = {
    {"unscaled",
     false,
     {1, 1, 4, 3},
     {0, 0, 4, 3},
     DIB_RGB_COLORS,
     {"........", ".ABCD...", ".EFGH...", ".IJKL...", "........", "........"}},
    {"doubled",
     false,
     {0, 0, 8, 6},
     {0, 0, 4, 3},
     DIB_RGB_COLORS,
     {"AABBCCDD", "AABBCCDD", "EEFFGGHH", "EEFFGGHH", "IIJJKKLL", "IIJJKKLL"}},
    {"enlarged by a fraction, inside the row",
     false,
     {1, 1, 5, 3},
     {0, 0, 2, 3},
     DIB_RGB_COLORS,
     {"........", ".AAABB..", ".EEEFF..", ".IIIJJ..", "........", "........"}},
    {"halved width",
     false,
     {0, 0, 2, 3},
     {0, 0, 4, 3},
     DIB_RGB_COLORS,
     {"AC......", "EG......", "IK......", "........", "........", "........"}},
    {"bottom-up source rows count from the bottom",
     false,
     {0, 0, 2, 2},
     {1, 0, 2, 2},
     DIB_RGB_COLORS,
     {"FG......", "JK......", "........", "........", "........", "........"}},
    {"top-down source rows count from the top",
     true,
     {0, 0, 2, 2},
     {1, 0, 2, 2},
     DIB_RGB_COLORS,
     {"BC......", "FG......", "........", "........", "........", "........"}},
    {"negative source height turns rows over",
     false,
     {0, 0, 4, 3},
     {0, 3, 4, -3},
     DIB_RGB_COLORS,
     {"IJKL....", "EFGH....", "ABCD....", "........", "........", "........"}},
    {"negative destination width mirrors",
     false,
     {4, 0, -4, 3},
     {0, 0, 4, 3},
     DIB_RGB_COLORS,
     {"DCBA....", "HGFE....", "LKJI....", "........", "........", "........"}},
    {"clipped left",
     false,
     {-2, 0, 4, 3},
     {0, 0, 4, 3},
     DIB_RGB_COLORS,
     {"CD......", "GH......", "KL......", "........", "........", "........"}},
    {"clipped right",
     false,
     {6, 0, 4, 3},
     {0, 0, 4, 3},
     DIB_RGB_COLORS,
     {"......AB", "......EF", "......IJ", "........", "........", "........"}},
    {"clipped top",
     false,
     {0, -1, 4, 3},
     {0, 0, 4, 3},
     DIB_RGB_COLORS,
     {"EFGH....", "IJKL....", "........", "........", "........", "........"}},
    {"clipped bottom",
     false,
     {0, 4, 4, 3},
     {0, 0, 4, 3},
     DIB_RGB_COLORS,
     {"........", "........", "........", "........", "ABCD....", "EFGH...."}},
    {"source past the picture is skipped",
     false,
     {0, 0, 4, 3},
     {2, 0, 4, 3},
     DIB_RGB_COLORS,
     {"CD......", "GH......", "KL......", "........", "........", "........"}},
    {"palette colours come from the selected palette",
     false,
     {0, 0, 4, 3},
     {0, 0, 4, 3},
     DIB_PAL_COLORS,
     {"MNOP....", "QRST....", "UVWX....", "........", "........", "........"}},
};

// Values 0 to 25 become A to Z and anything larger becomes '.', so the table colour for pixel i
// reads back as letter i.
std::vector<std::string> Letters(TestSurface& surface) {
    std::vector<std::string> rows;
    for (int y = 0; y < 6; ++y) {
        std::string row;
        for (int x = 0; x < 8; ++x) {
            const std::uint32_t value = surface.At(x, y);
            row += value < 26 ? static_cast<char>('A' + value) : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

// Gives the smallest rectangle, right and bottom exclusive, around every non-'.' cell. It starts
// inverted at {8, 6, 0, 0}, so the first letter found sets all four sides.
RECT BoundsOfLetters(const std::vector<std::string>& rows) {
    RECT bounds{8, 6, 0, 0};
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            if (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '.') {
                bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                          std::max<LONG>(bounds.right, x + 1),
                          std::max<LONG>(bounds.bottom, y + 1)};
            }
        }
    }
    return bounds;
}

class StretchDIBitsTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        // The hooked display must be in true-colour mode before the DC is taken; TearDown resets
        // it.
        vandrel::hooks::SetTrueColorDisplay();
        // Registration is what lets GetDC on the made-up handle reach m_surface.
        m_window = m_windows.Add(m_surface);
        m_dc = GetDC(m_window);
        ASSERT_NE(m_dc, nullptr);
        // Logical entry j shows as letter j + 12, so palette use is told
        // apart from table colours.
        LOGPALETTE logPalette{0x300, 16, {}};
        for (int j = 0; j < 16; ++j) {
            logPalette.palPalEntry[j] = {0, 0, static_cast<BYTE>(j + 12), 0};
        }
        m_palette = CreatePalette(&logPalette);
        // The palette is selected before any drawing, so the DIB_PAL_COLORS case resolves its
        // indices through it.
        SelectPalette(m_dc, m_palette, FALSE);
    }
    void TearDown() override {
        // The stock palette goes back in before the DC is released and the palette deleted, so the
        // deleted palette is not left selected.
        SelectPalette(m_dc, reinterpret_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), FALSE);
        ReleaseDC(m_window, m_dc);
        DeleteObject(m_palette);
        vandrel::hooks::ResetDisplay();
    }

    TestWindows m_windows;
    // The 8 x 6 target starts fully at kBackground, so every pixel reads '.' until drawn.
    TestSurface m_surface{8, 6, vandrel::gdi::PixelFormat::Xrgb32, kBackground};
    HWND m_window = nullptr;
    HDC m_dc = nullptr;
    HPALETTE m_palette = nullptr;
};

TEST_P(StretchDIBitsTest, DrawsTheExpectedPixels) {
    const Case& c = GetParam();
    BITMAPINFO info{};
    // 40 is the BITMAPINFOHEADER size. The picture uses 8 bits per pixel, and a negative height
    // marks the rows as top-down.
    info.bmiHeader = {40, kWidth, c.topDown ? -kHeight : kHeight, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    if (c.usage == DIB_PAL_COLORS) {
        // With palette usage the colour table holds 16-bit indices; index i names palette entry i,
        // which the fixture set to show letter i + 12.
        WORD indices[256];
        for (int i = 0; i < 256; ++i) {
            indices[i] = static_cast<WORD>(i);
        }
        std::memcpy(info.bmiColors, indices, sizeof indices);
    } else {
        for (int i = 0; i < 256; ++i) {
            // RGBQUAD is blue first, so entry i is the Xrgb32 value i and pixel i reads back as
            // letter i.
            info.bmiColors[i] = {static_cast<BYTE>(i), 0, 0, 0};
        }
    }
    // Rows padded to 4 bytes; picture row y sits at memory row y when
    // top-down and at row 2 - y when bottom-up.
    BYTE bits[kHeight * 4];
    for (int y = 0; y < kHeight; ++y) {
        const int memoryRow = c.topDown ? y : kHeight - 1 - y;
        for (int x = 0; x < kWidth; ++x) {
            bits[memoryRow * 4 + x] = static_cast<BYTE>(y * kWidth + x);
        }
    }

    const int lines = StretchDIBits(m_dc, c.dst[0], c.dst[1], c.dst[2], c.dst[3], c.src[0],
                                    c.src[1], c.src[2], c.src[3], bits, &info, c.usage, SRCCOPY);

    // The returned count is the source height without sign, even when part of the source lies
    // outside the picture or the target.
    EXPECT_EQ(lines, std::abs(c.src[3]));
    EXPECT_EQ(Letters(m_surface), c.expected);
    // The reported changed area must equal the letter bounds exactly. For the source-past-picture
    // case that is 2 x 3, not the whole 4 x 3 destination.
    const RECT changed = m_surface.Changed();
    const RECT expectedChanged = BoundsOfLetters(c.expected);
    EXPECT_EQ(std::vector<LONG>({changed.left, changed.top, changed.right, changed.bottom}),
              std::vector<LONG>({expectedChanged.left, expectedChanged.top, expectedChanged.right,
                                 expectedChanged.bottom}));
}

// Makes gtest-legal names by turning every non-alphanumeric character into '_', so "clipped left"
// becomes clipped_left.
INSTANTIATE_TEST_SUITE_P(Cases, StretchDIBitsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& param) {
                             std::string name;
                             for (const char* p = param.param.name; *p != '\0'; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

// A copy that runs forwards reaches the window as a drawing of the part
// inside it, which the window can put straight on a screen of any density;
// a mirrored one is written into the window's pixels.
TEST(StretchDIBitsIntoAWindow, ACopyThatRunsForwardsIsHandedOverAsADrawing) {
    vandrel::hooks::SetTrueColorDisplay();
    BITMAPINFO info{};
    info.bmiHeader = {40, kWidth, kHeight, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    for (int i = 0; i < 256; ++i) {
        info.bmiColors[i] = {static_cast<BYTE>(i), 0, 0, 0};
    }
    BYTE bits[kHeight * 4];
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            bits[(kHeight - 1 - y) * 4 + x] = static_cast<BYTE>(y * kWidth + x);
        }
    }
    struct Copy {
        int dst[4];
        bool handedOver;
    };
    // The first three copies have positive sizes, two of them partly outside the window. The last
    // two have a negative width or height and must be written as pixels instead.
    for (const Copy& copy :
         {Copy{{0, 0, 8, 6}, true}, Copy{{4, 0, 8, 6}, true}, Copy{{-2, 1, 8, 6}, true},
          Copy{{7, 0, -8, 6}, false}, Copy{{0, 5, 8, -6}, false}}) {
        TestWindows windows;
        // This surface keeps any presented drawing in held instead of putting it into its pixels.
        vandrel::testing::HoldingSurface surface{8, 6, vandrel::gdi::PixelFormat::Xrgb32,
                                                 kBackground};
        const HWND window = windows.Add(surface);
        HDC dc = GetDC(window);
        EXPECT_EQ(StretchDIBits(dc, copy.dst[0], copy.dst[1], copy.dst[2], copy.dst[3], 0, 0,
                                kWidth, kHeight, bits, &info, DIB_RGB_COLORS, SRCCOPY),
                  kHeight);
        ReleaseDC(window, dc);
        const std::string name = "copy to " + std::to_string(copy.dst[0]) + "," +
                                 std::to_string(copy.dst[1]) + " size " +
                                 std::to_string(copy.dst[2]) + "x" + std::to_string(copy.dst[3]);
        // A copy that is handed over must leave held set and report no pixel change, and a written
        // copy the reverse.
        EXPECT_EQ(surface.held != nullptr, copy.handedOver) << name;
        EXPECT_EQ(surface.Changed().right > 0, !copy.handedOver) << name;
        if (surface.held == nullptr) {
            continue;
        }
        // At two device pixels to the window's one, each picture pixel
        // becomes a 4 x 4 block, as far as the window reaches.
        const auto [x0, y0, width, height] = copy.dst;
        TestSurface screen{16, 12, vandrel::gdi::PixelFormat::Xrgb32, kBackground};
        // The mapping draws window point (x, y) at device point (2x, 2y), as the inside test below
        // assumes.
        surface.held->DrawAt(screen.Pixels(), vandrel::gdi::DeviceMapping{2.0, 0, 0},
                             vandrel::gdi::SurfaceDrawing::TopByte::kZero);
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 16; ++x) {
                // For the copy at 4,0 only device columns 8 to 15 are inside. Column 12 gives (12
                // - 8) / 4 = 1, so the first row shows B there.
                const bool inside =
                    x >= 2 * x0 && x < 2 * (x0 + width) && y >= 2 * y0 && y < 2 * (y0 + height);
                const std::uint32_t expected =
                    inside
                        ? static_cast<std::uint32_t>(((y - 2 * y0) / 4) * kWidth + (x - 2 * x0) / 4)
                        : kBackground;
                ASSERT_EQ(screen.At(x, y), expected) << name << " at device " << x << "," << y;
            }
        }
    }
    vandrel::hooks::ResetDisplay();
}

TEST(StretchDIBitsRefusal, BadArgumentsDrawNothing) {
    vandrel::hooks::SetTrueColorDisplay();
    TestWindows windows;
    TestSurface surface{8, 6, vandrel::gdi::PixelFormat::Xrgb32, kBackground};
    const HWND window = windows.Add(surface);
    HDC dc = GetDC(window);
    BITMAPINFO info{};
    info.bmiHeader = {40, kWidth, kHeight, 1, 8, BI_RGB, 0, 0, 0, 0, 0};
    BYTE bits[kHeight * 4] = {};

    // This raster operation code must be refused with 0.
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 4, 3, 0, 0, 4, 3, bits, &info, DIB_RGB_COLORS, 0x00EE0086),
              0);
    // Neither of the two usages used above, so the call must return 0.
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 4, 3, 0, 0, 4, 3, bits, &info, 2, SRCCOPY), 0);
    // Only the depth changes, and 24 bits per pixel is refused as well.
    info.bmiHeader.biBitCount = 24;
    EXPECT_EQ(StretchDIBits(dc, 0, 0, 4, 3, 0, 0, 4, 3, bits, &info, DIB_RGB_COLORS, SRCCOPY), 0);
    // None of the three refused calls may report any changed area.
    EXPECT_EQ(surface.Changed().right, 0);
    ReleaseDC(window, dc);
    vandrel::hooks::ResetDisplay();
}

}  // namespace
