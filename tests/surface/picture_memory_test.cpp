// How much memory a picture file can make the loader ask for: never much
// more than its data can decode to, whatever its header claims.
#include <cstddef>
#include <cstring>
#include <string>
#include <tuple>

#include "tests/surface/largest_allocation.h"
#include "tests/surface/picture_bytes.h"
#include "tests/surface/surface_fixture.h"

namespace {

using namespace vandrel::testing;
using PictureMemoryTest = SurfaceTest;

// No file decodes to much more than this per byte it holds: a PCX run pair
// gives at most 63 bytes, rows are padded to whole words on top of that,
// and BMP rows are stored as they are.
constexpr std::size_t kMostBytesPerDataByte = 32;

// Each line of `bytesPerLine` copies of `value` (below 0xC0) in the fewest
// bytes the format allows: full runs of 63, then a shorter run, or a lone
// literal, for what is left.
std::vector<BYTE> TightestRuns(int bytesPerLine, int height, BYTE value) {
    std::vector<BYTE> encoded;
    for (int y = 0; y < height; ++y) {
        for (int left = bytesPerLine; left > 0; left -= 63) {
            if (left > 1) {
                encoded.push_back(static_cast<BYTE>(0xC0 | std::min(left, 63)));
            }
            encoded.push_back(value);
        }
    }
    return encoded;
}

// The largest picture the loader takes, 16384 x 16384, claimed by files of
// about a kilobyte.
TEST_F(PictureMemoryTest, AHeaderClaimingTheLargestPictureIsRefusedWithoutMakingRoomForIt) {
    StartGdi();
    // 80 bytes of runs behind the PCX header: 977 bytes in all.
    const std::vector<BYTE> pcx =
        PcxFile(0, 0, 16383, 16383, 16384, TightestRuns(63 * 40, 1, 0x21));
    ASSERT_EQ(pcx.size(), 977u);
    // Exactly one whole line of data and no more: a bound that counted the
    // data against one line instead of the whole picture would take it.
    const std::vector<BYTE> pcxLine =
        PcxFile(0, 0, 16383, 16383, 16384, TightestRuns(16384, 1, 0x21));
    // One row of four bytes behind the BMP headers and colours.
    std::vector<BYTE> bmp = BmpFile(1, 1);
    const LONG side = 16384;
    std::memcpy(bmp.data() + 14 + offsetof(BITMAPINFOHEADER, biWidth), &side, sizeof side);
    std::memcpy(bmp.data() + 14 + offsetof(BITMAPINFOHEADER, biHeight), &side, sizeof side);
    const std::tuple<const char*, int, std::vector<BYTE>> cases[] = {
        {"pcx", CDibG::kSourcePcx, pcx},
        {"pcx-line", CDibG::kSourcePcx, pcxLine},
        {"bmp", CDibG::kSourceBmp, bmp},
    };
    for (const auto& [what, kind, file] : cases) {
        CPalId pal;
        ProbedDib dib;
        const CString path = WriteFile(std::string("claims.") + what, file);
        {
            const LargestAllocationWatch watch;
            EXPECT_THROW(dib.Create(path, &pal, kind), CResourceException) << what;
            EXPECT_LE(watch.Largest(), kMostBytesPerDataByte * file.size()) << what;
        }
        EXPECT_FALSE(dib.IsCreated()) << what;
    }
}

// The bound must not refuse a sound file however well it packs: every line
// here is as short as the format allows, including widths just past a run.
TEST_F(PictureMemoryTest, TheMostTightlyPackedPicturesStillLoad) {
    StartGdi();
    for (const int width : {1, 2, 62, 63, 64, 65, 126, 127, 128}) {
        const int height = 5;
        CPalId pal;
        ProbedDib dib;
        dib.Create(WriteFile("tight.pcx", PcxFile(0, 0, width - 1, height - 1, width,
                                                  TightestRuns(width, height, 0x42))),
                   &pal, CDibG::kSourcePcx);
        ASSERT_EQ(dib.GetSize(), CSize(width, height)) << width;
        EXPECT_EQ(dib.GetPixel(width - 1, height - 1), 0x42) << width;
    }
}

}  // namespace
