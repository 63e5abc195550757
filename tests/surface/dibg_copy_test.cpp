/*
 * Checks pixel copying, filling and colour search on CDibG surfaces, using SizedDib surfaces sized
 * with Allocate. The parameterised cases run once per row order through OrientationGuard, so every
 * copy must land the same whether memory rows run top-down or bottom-up. Pixels are numbered from
 * their position, so a misplaced byte shows as a wrong value. Overlapping copies are checked
 * against the same copy made from a separate, untouched surface. The colour-search fixture writes
 * into the static s_bmiRGB table, so it resets every entry to grey before and after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "surface/dibg.h"
#include "tests/surface/sized_dib.h"

namespace {

using vandrel::testing::OrientationGuard;
using vandrel::testing::SizedDib;

// Every pixel of a surface, top row first, as one vector.
std::vector<int> Pixels(const CDibG& dib) {
    std::vector<int> pixels;
    for (int y = 0; y < dib.GetHeight(); ++y) {
        for (int x = 0; x < dib.GetWidth(); ++x) {
            // GetPixel takes picture coordinates, so the vector comes out the same in either
            // memory row order, and two surfaces can be compared pixel for pixel.
            pixels.push_back(dib.GetPixel(x, y));
        }
    }
    return pixels;
}

// Fills each pixel with a value made from its position.
void Number(CDibG& dib) {
    for (int y = 0; y < dib.GetHeight(); ++y) {
        for (int x = 0; x < dib.GetWidth(); ++x) {
            // For the surfaces here every value fits a byte and differs from every other: 16 wide
            // and 8 high gives at most 16 * 7 + 15 = 127, and (3, 2) holds 35.
            dib.SetPixel(x, y, static_cast<BYTE>(16 * y + x));
        }
    }
}

class DibCopyTest : public ::testing::TestWithParam<int> {};

TEST_P(DibCopyTest, AlignedAndUnalignedRectanglesCopyAlike) {
    OrientationGuard order(GetParam());
    SizedDib source;
    source.Allocate(16, 8);
    Number(source);
    // A source column of 4 and one of 5 give an aligned and an unaligned start, and both must copy
    // alike.
    for (const int xs : {4, 5}) {
        SizedDib dest;
        dest.Allocate(12, 6);
        dest.FillIndex(0xEE);
        // From the checks below, the arguments are source, source corner, destination corner and
        // size: source (xs, 2) lands on destination (0, 1) as an 8 by 4 block.
        dest.CopyRect(&source, CPoint(xs, 2), CPoint(0, 1), CSize(8, 4));
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 12; ++x) {
                const bool inside = x < 8 && y >= 1 && y < 5;
                // For xs 5 at destination (3, 2) the source pixel is (8, 3), so 16 * 3 + 8 = 56;
                // outside the block 0xEE must survive.
                const int expected = inside ? 16 * (y + 1) + x + xs : 0xEE;
                ASSERT_EQ(dest.GetPixel(x, y), expected) << "xs " << xs << " at " << x << "," << y;
            }
        }
    }
}

TEST_P(DibCopyTest, BufferRowsLandTopFirstWhateverTheOrder) {
    OrientationGuard order(GetParam());
    SizedDib dest;
    dest.Allocate(16, 24);
    dest.FillIndex(0);
    const BYTE block[] = {1, 2, 3, 4, 5, 6};
    dest.CopyFromBuffer(block, CSize(3, 2), CPoint(10, 20));
    EXPECT_EQ(dest.GetPixel(10, 20), 1);
    EXPECT_EQ(dest.GetPixel(12, 20), 3);
    EXPECT_EQ(dest.GetPixel(10, 21), 4);
    EXPECT_EQ(dest.GetPixel(12, 21), 6);
    EXPECT_EQ(dest.GetPixel(13, 21), 0);

    dest.CopyFromBufferTransparent(block, CSize(3, 2), CPoint(0, 0));
    EXPECT_EQ(dest.GetPixel(0, 0), 0) << "the transparent block copy does nothing";
}

TEST_P(DibCopyTest, OverlappingCopyWithinOneSurfaceReadsBeforeWriting) {
    OrientationGuard order(GetParam());
    SizedDib dib;
    dib.Allocate(8, 8);
    Number(dib);
    SizedDib expected;
    expected.Allocate(8, 8);
    Number(expected);
    SizedDib original;
    original.Allocate(8, 8);
    Number(original);
    // Copying out of a separate surface with the same contents gives what a copy that reads every
    // source pixel before writing any must produce.
    expected.CopyRect(&original, CPoint(0, 0), CPoint(2, 1), CSize(5, 6));

    // The 5 by 6 block moved by (2, 1) overlaps itself, so a copy running in the wrong direction
    // would read pixels it had already overwritten.
    dib.CopyRect(&dib, CPoint(0, 0), CPoint(2, 1), CSize(5, 6));
    EXPECT_EQ(Pixels(dib), Pixels(expected));
}

TEST_P(DibCopyTest, OverlappingTransparentCopyWithinOneSurfaceReadsBeforeWriting) {
    OrientationGuard order(GetParam());
    // Every third pixel is the transparent index, so both the skipped and the
    // copied pixels of the source are ones the copy itself may overwrite.
    const auto pattern = [](CDibG& dib) {
        for (int y = 0; y < dib.GetHeight(); ++y) {
            for (int x = 0; x < dib.GetWidth(); ++x) {
                // Copied pixels are 16 * y + x + 1, never below 1, so only the every-third pixels
                // hold the transparent index 0.
                dib.SetPixel(x, y, static_cast<BYTE>((x + y) % 3 == 0 ? 0 : 16 * y + x + 1));
            }
        }
    };
    struct Move {
        CPoint from;
        CPoint to;
    };
    // The moves go down-right, up-left and down-left, so the overlap is met from more than one
    // direction.
    for (const Move& move : {Move{{0, 0}, {2, 1}}, Move{{2, 1}, {0, 0}}, Move{{1, 0}, {0, 1}}}) {
        SCOPED_TRACE(::testing::Message() << move.from.x << "," << move.from.y << " to "
                                          << move.to.x << "," << move.to.y);
        SizedDib original;
        original.Allocate(8, 8);
        pattern(original);
        SizedDib expected;
        expected.Allocate(8, 8);
        pattern(expected);
        expected.CopyRectTransparent(&original, move.from, move.to, CSize(5, 6));

        SizedDib dib;
        dib.Allocate(8, 8);
        pattern(dib);
        dib.CopyRectTransparent(&dib, move.from, move.to, CSize(5, 6));
        EXPECT_EQ(Pixels(dib), Pixels(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(BothRowOrders, DibCopyTest,
                         ::testing::Values(CDibG::kBottomUp, CDibG::kTopDown));

TEST(DibCopyTest, TransparentCopySkipsIndexZero) {
    SizedDib source;
    source.Allocate(4, 1);
    const BYTE row[] = {0, 7, 0, 9};
    source.CopyFromBuffer(row, CSize(4, 1), CPoint(0, 0));
    SizedDib dest;
    dest.Allocate(4, 1);
    dest.FillIndex(1);
    dest.CopyRectTransparent(&source, CPoint(0, 0), CPoint(0, 0), CSize(4, 1));
    EXPECT_EQ(Pixels(dest), (std::vector<int>{1, 7, 1, 9}));
}

TEST(DibCopyTest, FillIndexCoversRowPadding) {
    SizedDib dib;
    dib.Allocate(5, 3);
    dib.FillIndex(7);
    // GetImageSize counts every byte, the padding at each row's end included, so this reaches
    // bytes beyond the five visible per row.
    for (int i = 0; i < dib.GetImageSize(); ++i) {
        ASSERT_EQ(dib.GetBits()[i], 7) << i;
    }
}

class ColourSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // s_bmiRGB is static and shared by every surface; grey 200 keeps unset entries far from
        // the colours these tests look for.
        for (auto& entry : CDibG::s_bmiRGB.bmiColors) {
            entry = RGBQUAD{200, 200, 200, 0};
        }
    }
    void TearDown() override { SetUp(); }
    static void Put(int index, BYTE red, BYTE green, BYTE blue) {
        CDibG::s_bmiRGB.bmiColors[index] = RGBQUAD{blue, green, red, 0};
    }
};

TEST_F(ColourSearchTest, IndexZeroIsNeverChosenAndTiesGoLow) {
    SizedDib dib;
    Put(0, 0, 0, 0);
    Put(5, 0, 0, 0);
    const RGBQUAD black{0, 0, 0, 0};
    // Entries 0 and 5 are both black; 5 is chosen because index 0 never is.
    EXPECT_EQ(dib.GetNearestColorIndex(&black), 5);

    Put(5, 200, 200, 200);
    Put(12, 100, 0, 0);
    Put(40, 0, 100, 0);
    const RGBQUAD between{0, 50, 50, 0};  // red 50, green 50: 100 away from both
    // Entries 12 and 40 tie, grey is much further off, and the lower index, 12, wins.
    EXPECT_EQ(dib.GetNearestColorIndex(&between), 12);
}

TEST_F(ColourSearchTest, ExactMatchesComeFirstAndFillUsesTheNearest) {
    SizedDib dib;
    Put(30, 10, 20, 30);
    Put(200, 10, 20, 30);
    const RGBQUAD colour{30, 20, 10, 99};  // the fourth byte is ignored
    EXPECT_EQ(dib.GetColorIndex(&colour), 30);
    Put(0, 10, 20, 30);
    EXPECT_EQ(dib.GetColorIndex(&colour), 30) << "entry 0 is never a match";
    Put(30, 200, 200, 200);
    Put(200, 11, 20, 30);
    EXPECT_EQ(dib.GetColorIndex(&colour), 200) << "only entry 0 matches: the nearest other";
    Put(30, 10, 20, 30);

    dib.Allocate(4, 2);
    const RGBQUAD nearly{31, 20, 10, 0};
    // Nearest to blue 31, green 20, red 10: entry 30 is one off in blue, entry 200 one off in red,
    // entry 0 is never chosen, so the tie goes to 30 for every pixel.
    dib.Fill(&nearly);
    EXPECT_EQ(dib.GetPixel(3, 1), 30);
}

}  // namespace
