/*
 * Checks how CDibG surfaces are created and loaded from picture resources, BMP and PCX files and
 * packed DIBs in memory, in GDI mode and in WinG mode with either row order. Start resets the WinG
 * binding and initialises it for one mode, so each pass begins from the same static state:
 * s_bWinG, s_nOrientation and the shared colour tables. Loaded bytes are checked against the
 * picture's own bytes through ResourceBytes and ResourceRow. Every refused create or load must
 * throw and leave the surface's pixels, size and colour table, and the palette, as they were.
 */
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/global_memory.h"
#include "tests/surface/picture_bytes.h"
#include "tests/surface/surface_fixture.h"

namespace {

using namespace vandrel::testing;
using LoadTest = SurfaceTest;

// GDI mode gives bottom-up rows only, so it is one mode; WinG runs in either order.
enum class Mode { GdiBottomUp, WinGTopDown, WinGBottomUp };

void Start(Mode mode) {
    ResetWinGBinding();
    // The second argument set means WinG is not used; in that case the order passed makes no
    // difference, as s_nOrientation ends up bottom-up.
    CDibG::InitWinG(kProfileMessage, mode == Mode::GdiBottomUp,
                    mode == Mode::WinGBottomUp ? CDibG::kBottomUp : CDibG::kTopDown);
    // Checks the mode really settled, so a component that did not load fails here rather than as
    // wrong pixels later.
    ASSERT_EQ(CDibG::s_bWinG, mode != Mode::GdiBottomUp ? TRUE : FALSE);
}

std::vector<BYTE> Pixels(const CDibG& dib) {
    // Raw bytes in memory order, row padding included, so they compare equal only between surfaces
    // of one row order and stride.
    return {dib.GetBits(), dib.GetBits() + dib.GetImageSize()};
}

// Every picture, in every row order the program can run with: memory row r
// is picture row r from the top when top-down, from the bottom otherwise.
TEST_F(LoadTest, EveryPictureLoadsWithItsBytesInBothRowOrders) {
    for (const Mode mode : {Mode::GdiBottomUp, Mode::WinGTopDown, Mode::WinGBottomUp}) {
        Start(mode);
        for (const char* name : kPictureNames) {
            const std::span<const BYTE> resource = ResourceBytes(name);
            CPalId pal;
            ProbedDib dib;
            // pal starts empty, so Create builds it from the picture's colour table.
            dib.Create(name, &pal, CDibG::kSourceResource);
            ASSERT_TRUE(dib.IsCreated()) << name;
            EXPECT_TRUE(pal.IsCreated()) << name;
            EXPECT_EQ(dib.GetPalette(), &pal);
            EXPECT_EQ(dib.GetSize(), CSize(256, 256));
            EXPECT_EQ(dib.GetStride(), 256);
            if (CDibG::s_nOrientation == CDibG::kBottomUp) {
                // Bottom-up, the pixel block is byte for byte the resource's, which begins after
                // the 40-byte header and 256 four-byte colours: 40 + 1024 = 1064.
                EXPECT_EQ(std::memcmp(dib.GetBits(), resource.data() + 1064, 65536), 0) << name;
            }
            for (int y = 0; y < 256; ++y) {
                // Top-down, picture row 0 is memory row 0; bottom-up it is memory row 255.
                const int memoryRow = CDibG::s_nOrientation == CDibG::kTopDown ? y : 255 - y;
                ASSERT_EQ(
                    std::memcmp(dib.GetBits() + memoryRow * 256, ResourceRow(resource, y), 256), 0)
                    << name << " row " << y;
            }
        }
    }
}

// What the surface's colour table holds: the palette's colours, except in
// GDI mode on a palette display, where it holds indices into the palette.
TEST_F(LoadTest, ColourTableFollowsTheColourUse) {
    for (const Mode mode : {Mode::GdiBottomUp, Mode::WinGTopDown}) {
        for (const bool paletteDisplay : {false, true}) {
            if (paletteDisplay) {
                // The display kind is set before Start, since InitWinG reads it when it settles
                // the colour use.
                vandrel::hooks::SetPaletteDisplay();
            } else {
                vandrel::hooks::SetTrueColorDisplay();
            }
            Start(mode);
            CPalId pal;
            ProbedDib dib;
            dib.Create("tavik", &pal, CDibG::kSourceResource);
            PALETTEENTRY entries[256];
            ASSERT_EQ(pal.GetEntries(0, 256, entries), 256u);
            // Only GDI mode on a palette display uses palette indices; WinG mode and a true-colour
            // display hold colours.
            const bool indices = mode == Mode::GdiBottomUp && paletteDisplay;
            WORD words[256];
            // In index form the table is 256 two-byte entries, read here as WORDs from the start
            // of bmiColors; entry i must be i.
            std::memcpy(words, dib.Info().bmiColors, sizeof words);
            for (int i = 0; i < 256; ++i) {
                const RGBQUAD colour = dib.Info().bmiColors[i];
                if (indices) {
                    ASSERT_EQ(words[i], i);
                } else {
                    ASSERT_EQ(colour.rgbRed, entries[i].peRed) << i;
                    ASSERT_EQ(colour.rgbGreen, entries[i].peGreen) << i;
                    ASSERT_EQ(colour.rgbBlue, entries[i].peBlue) << i;
                    ASSERT_EQ(colour.rgbReserved, 0) << i;
                }
                // The shared tables describe the palette attached last.
                ASSERT_EQ(CDibG::s_bmiRGB.bmiColors[i].rgbRed, entries[i].peRed) << i;
            }
            // s_bmiPal holds the indices 0 to 255 in every mode and on every display.
            std::memcpy(words, CDibG::s_bmiPal.bmiColors, sizeof words);
            EXPECT_EQ(words[0], 0);
            EXPECT_EQ(words[255], 255);
        }
    }
}

TEST_F(LoadTest, BuiltPaletteIsKeptAndEmptyOneIsBuiltFromThePicture) {
    StartGdi();
    RGBQUAD grey[256];
    for (int i = 0; i < 256; ++i) {
        grey[i] = {static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
    }
    CPalId built;
    // built already holds a grey ramp before Create is given it.
    built.CreateFromRGBQuad(grey, TRUE);
    ProbedDib dib;
    dib.Create("morlo", &built, CDibG::kSourceResource);
    PALETTEENTRY entries[256];
    built.GetEntries(0, 256, entries);
    // Entry 77 is still grey 77: a palette that already exists is kept, not rebuilt from the
    // picture.
    EXPECT_EQ(entries[77].peGreen, 77);

    CPalId fresh;
    ProbedDib other;
    // fresh was never created, so Create builds it from the picture.
    other.Create("morlo", &fresh, CDibG::kSourceResource);
    fresh.GetEntries(0, 256, entries);
    // The colour table starts after the 40-byte header, four bytes an entry in blue, green, red
    // order: entry 77 has red at 4 * 77 + 2 and blue at 4 * 77.
    const BYTE* colours = ResourceBytes("morlo").data() + 40;
    EXPECT_EQ(entries[77].peRed, colours[4 * 77 + 2]);
    EXPECT_EQ(entries[77].peBlue, colours[4 * 77]);
}

TEST_F(LoadTest, LoadIntoExistingSurfaceReplacesPixelsOnlyAtTheSameSize) {
    StartWinG();
    CPalId pal;
    ProbedDib dib;
    dib.Create("zorble1", &pal, CDibG::kSourceResource);
    BYTE* const bits = dib.GetBits();
    // Loading into a created surface of the same size writes into the memory it already has, so
    // the bits pointer stays the same.
    dib.Load("zorble2", &pal, CDibG::kSourceResource);
    EXPECT_EQ(dib.GetBits(), bits);
    EXPECT_EQ(std::memcmp(dib.GetRowPointer(9), ResourceRow(ResourceBytes("zorble2"), 9), 256), 0);

    ProbedDib small;
    small.Create(128, 128, &pal);
    small.FillIndex(3);
    const std::vector<BYTE> before = Pixels(small);
    // A 256 by 256 picture does not fit a 128 by 128 surface; the load throws before any pixel
    // changes.
    EXPECT_THROW(small.LoadFromResource("zorble1", &pal), CResourceException);
    EXPECT_EQ(Pixels(small), before);
    EXPECT_EQ(small.GetSize(), CSize(128, 128));
    // Loading needs a surface to load into.
    ProbedDib empty;
    EXPECT_THROW(empty.LoadFromResource("zorble1", &pal), CResourceException);
    EXPECT_FALSE(empty.IsCreated());
}

// A create operation on a created surface is refused before anything
// changes; only the sized Create quietly keeps what is there.
TEST_F(LoadTest, CreatingOverACreatedSurfaceChangesNothing) {
    StartGdi();
    const CString bmp = WriteFile("small.bmp", BmpFile(8, 4));
    const CString pcx = WriteFile("small.pcx", PcxFile(0, 0, 7, 3, 8, EncodePcxRows(8, 4)));
    CPalId pal;
    ProbedDib dib;
    dib.Create("zorble3", &pal, CDibG::kSourceResource);
    const std::vector<BYTE> before = Pixels(dib);
    BYTE* const bits = dib.GetBits();
    // A create from a picture, whatever its source kind, throws on a created surface.
    const std::function<void()> attempts[] = {
        [&] { dib.Create("zorble4", &pal, CDibG::kSourceResource); },
        [&] { dib.Create(bmp, &pal, CDibG::kSourceBmp); },
        [&] { dib.Create(pcx, &pal, CDibG::kSourcePcx); },
    };
    for (const auto& attempt : attempts) {
        EXPECT_THROW(attempt(), CResourceException);
        EXPECT_EQ(dib.GetBits(), bits);
        EXPECT_EQ(dib.GetSize(), CSize(256, 256));
        EXPECT_EQ(Pixels(dib), before);
    }
    CPalId other;
    other.Create(FALSE);
    dib.Create(16, 16, &other);
    EXPECT_EQ(dib.GetSize(), CSize(256, 256));
    EXPECT_EQ(dib.GetPalette(), &pal);
    EXPECT_EQ(Pixels(dib), before);

    // After Destroy the same object takes a new size and a new palette.
    dib.Destroy();
    dib.Create(CSize(16, 8), &other);
    EXPECT_EQ(dib.GetSize(), CSize(16, 8));
    EXPECT_EQ(dib.GetPalette(), &other);
}

// A packed DIB handed over in memory stands where its resource does: the
// same pixels and palette; one that is cut short or lies about itself is
// refused before the surface or the palette is touched.
TEST_F(LoadTest, APackedDibInMemoryLoadsAsItsResourceDoes) {
    for (const Mode mode : {Mode::GdiBottomUp, Mode::WinGTopDown}) {
        Start(mode);
        for (const char* name : kPictureNames) {
            const std::span<const BYTE> resource = ResourceBytes(name);
            // The bytes are copied out, so the loader reads from a buffer separate from the
            // resource.
            const std::vector<BYTE> copy(resource.begin(), resource.end());
            CPalId fromResource;
            ProbedDib expected;
            expected.Create(name, &fromResource, CDibG::kSourceResource);
            CPalId fromMemory;
            ProbedDib dib;
            dib.CreateFromPackedDib(copy.data(), copy.size(), &fromMemory);
            ASSERT_TRUE(dib.IsCreated()) << name;
            EXPECT_EQ(dib.GetSize(), CSize(256, 256));
            EXPECT_EQ(Pixels(dib), Pixels(expected)) << name;
            PALETTEENTRY want[256];
            PALETTEENTRY got[256];
            // Both palettes are built from the same colour table, so they must match entry for
            // entry.
            ASSERT_EQ(GetPaletteEntries(fromResource, 0, 256, want), 256u);
            ASSERT_EQ(GetPaletteEntries(fromMemory, 0, 256, got), 256u);
            EXPECT_EQ(std::memcmp(want, got, sizeof want), 0) << name;
        }
    }

    const std::span<const BYTE> resource = ResourceBytes("zorble1");
    // In a string, as the files here are: GCC 12 misreads indexing a vector.
    std::string deep(reinterpret_cast<const char*>(resource.data()), resource.size());
    // biBitCount lies 14 bytes into the information header: biSize, biWidth and biHeight take four
    // bytes each and biPlanes two.
    deep[14] = 24;  // biBitCount
    struct Refused {
        const char* what;
        const BYTE* data;
        std::size_t size;
    };
    // One byte short of the pixels, no colour table or pixels at all, a 24-bit count, and a null
    // pointer with size 0.
    const Refused refused[] = {
        {"cut short by a byte", resource.data(), resource.size() - 1},
        {"only its header", resource.data(), 40},
        {"24 bits a pixel", reinterpret_cast<const BYTE*>(deep.data()), deep.size()},
        {"nothing", nullptr, 0},
    };
    for (const Refused& r : refused) {
        CPalId pal;
        ProbedDib dib;
        // Each must throw and leave both the surface and the palette uncreated.
        EXPECT_THROW(dib.CreateFromPackedDib(r.data, r.size, &pal), CResourceException) << r.what;
        EXPECT_FALSE(dib.IsCreated()) << r.what;
        EXPECT_FALSE(pal.IsCreated()) << r.what;
    }
}

TEST_F(LoadTest, MissingResourceAndImpossibleSizesAreRefused) {
    StartGdi();
    CPalId pal;
    ProbedDib dib;
    // A missing resource throws and leaves the palette uncreated too.
    EXPECT_THROW(dib.Create("no such picture", &pal, CDibG::kSourceResource), CResourceException);
    EXPECT_FALSE(dib.IsCreated());
    EXPECT_FALSE(pal.IsCreated());
    // An unknown source kind does nothing at all.
    dib.Create("zorble1", &pal, 3);
    EXPECT_FALSE(dib.IsCreated());

    pal.Create(FALSE);
    // Zero and negative sides and a width of 16385 are all refused.
    for (const CSize size : {CSize(0, 5), CSize(5, 0), CSize(-4, 4), CSize(16385, 1)}) {
        EXPECT_THROW(dib.Create(size, &pal), CResourceException) << size.cx << "x" << size.cy;
        EXPECT_FALSE(dib.IsCreated());
    }
}

TEST_F(LoadTest, AMissingPaletteIsRefusedAndLeavesACreatedSurfaceAlone) {
    for (const Mode mode : {Mode::GdiBottomUp, Mode::WinGTopDown}) {
        SCOPED_TRACE(mode == Mode::GdiBottomUp ? "GDI" : "WinG");
        Start(mode);
        ProbedDib dib;
        // On an uncreated surface a null palette throws.
        EXPECT_THROW(dib.Create(4, 4, nullptr), CResourceException);
        EXPECT_FALSE(dib.IsCreated());

        CPalId pal;
        pal.Create(FALSE);
        dib.Create(4, 4, &pal);
        dib.FillIndex(3);
        // On a created surface the same call returns without throwing and changes nothing.
        dib.Create(8, 8, nullptr);
        EXPECT_EQ(dib.GetSize(), CSize(4, 4));
        EXPECT_EQ(dib.GetPalette(), &pal);
        EXPECT_EQ(Pixels(dib), std::vector<BYTE>(16, 3));
    }
}

// A creation that runs out of memory half-way gives back what it got.
TEST_F(LoadTest, FailedAllocationLeavesNothingBehind) {
    for (const Mode mode : {Mode::GdiBottomUp, Mode::WinGTopDown}) {
        Start(mode);
        CPalId pal;
        pal.Create(FALSE);
        ProbedDib dib;
        // Blocks live before the attempt, so any left behind by the failure show as a difference.
        const std::size_t live = vandrel::hooks::LiveGlobalBlocks();
        // GDI mode: the pixels succeed and the row table fails; WinG mode
        // takes its pixels from the bitmap and fails on the row table.
        vandrel::hooks::FailGlobalAllocAfter(mode == Mode::GdiBottomUp ? 1 : 0);
        EXPECT_THROW(dib.Create(64, 64, &pal), CMemoryException);
        vandrel::hooks::ClearAllocationFailure();
        EXPECT_FALSE(dib.IsCreated());
        EXPECT_EQ(dib.GetBits(), nullptr);
        EXPECT_EQ(dib.Bitmap(), nullptr);
        EXPECT_EQ(vandrel::hooks::LiveGlobalBlocks(), live);
        // With the failure cleared, the same object creates normally, so the failed attempt left
        // it reusable.
        dib.Create(64, 64, &pal);
        EXPECT_TRUE(dib.IsValid());
    }
}

TEST_F(LoadTest, BmpFileLoadsInBothRowOrdersKeepingItsHeader) {
    const CString path = WriteFile("picture.bmp", BmpFile(6, 5));
    for (const Mode mode : {Mode::GdiBottomUp, Mode::WinGTopDown}) {
        Start(mode);
        CPalId pal;
        ProbedDib dib;
        dib.Create(path, &pal, CDibG::kSourceBmp);
        ASSERT_EQ(dib.GetSize(), CSize(6, 5));
        // Rows are padded to a multiple of four bytes, so 6 pixels take a stride of 8.
        EXPECT_EQ(dib.GetStride(), 8);
        // The file's own header fields, here 1234 pixels per metre, are kept in the surface's
        // header.
        EXPECT_EQ(dib.Info().bmiHeader.biXPelsPerMeter, 1234);
        // Top-down surfaces carry a negative height in their header: -5 for 5 rows.
        EXPECT_EQ(dib.HeaderHeight(), mode == Mode::WinGTopDown ? -5 : 5);
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                ASSERT_EQ(dib.GetPixel(x, y), FilePixel(x, y)) << x << "," << y;
            }
        }
        PALETTEENTRY entries[256];
        pal.GetEntries(0, 256, entries);
        EXPECT_EQ(entries[100].peRed, FileColour(100).rgbRed);

        // Cleared first, so the Load below must bring every pixel back.
        dib.FillIndex(0);
        dib.Load(path, &pal, CDibG::kSourceBmp);
        EXPECT_EQ(dib.GetPixel(5, 4), FilePixel(5, 4));
        // Load brings the colour table back as well as the pixels.
        EXPECT_EQ(dib.Info().bmiColors[100].rgbGreen, FileColour(100).rgbGreen);
    }
}

// Anything but an uncompressed 8-bit picture with a full colour table, all
// its rows and a sane positive size is refused, and nothing is touched.
TEST_F(LoadTest, UnsoundBmpFilesAreRefusedWithNothingChanged) {
    StartGdi();
    // A change to the information header, or to the file's bytes.
    using Change = std::function<void(std::vector<BYTE>&, BITMAPINFOHEADER&)>;
    // Each case spoils either the file bytes or the header, which is then written back to make a
    // file that must be refused.
    const std::pair<const char*, Change> cases[] = {
        {"not a bitmap", [](auto& f, auto&) { f[0] = 'X'; }},
        {"24 bits", [](auto&, auto& h) { h.biBitCount = 24; }},
        {"compressed", [](auto&, auto& h) { h.biCompression = 1; }},
        {"16 colours", [](auto&, auto& h) { h.biClrUsed = 16; }},
        {"two planes", [](auto&, auto& h) { h.biPlanes = 2; }},
        {"longer header", [](auto&, auto& h) { h.biSize = 108; }},
        {"zero width", [](auto&, auto& h) { h.biWidth = 0; }},
        {"zero height", [](auto&, auto& h) { h.biHeight = 0; }},
        {"top-down", [](auto&, auto& h) { h.biHeight = -4; }},
        {"too wide", [](auto&, auto& h) { h.biWidth = 16385; }},
        {"huge", [](auto&, auto& h) { h.biWidth = h.biHeight = 0x7FFFFFFF; }},
        {"rows missing", [](auto& f, auto&) { f.pop_back(); }},
        {"colours cut", [](auto& f, auto&) { f.resize(54 + 1000); }},
        {"header cut", [](auto& f, auto&) { f.resize(30); }},
        {"empty", [](auto& f, auto&) { f.clear(); }},
    };
    for (const auto& [what, change] : cases) {
        std::vector<BYTE> file = BmpFile(8, 4);
        BITMAPINFOHEADER header;
        // The information header starts after the 14-byte file header.
        std::memcpy(&header, file.data() + 14, sizeof header);
        change(file, header);
        // Cases that cut the file below a full header skip the write-back, which would run past
        // the end of the vector.
        if (file.size() >= 14 + sizeof header) {
            std::memcpy(file.data() + 14, &header, sizeof header);
        }
        const CString path = WriteFile("bad.bmp", file);
        CPalId pal;
        ProbedDib dib;
        EXPECT_THROW(dib.CreateFromBMP(path, &pal), CResourceException) << what;
        EXPECT_FALSE(dib.IsCreated()) << what;
        EXPECT_FALSE(pal.IsCreated()) << what;

        CPalId loaded;
        ProbedDib target;
        // A good 8 by 4 surface, filled with 9 below, shows whether a refused load touched it.
        target.CreateFromBMP(WriteFile("good.bmp", BmpFile(8, 4)), &loaded);
        target.FillIndex(9);
        const RGBQUAD colour = target.Info().bmiColors[7];
        EXPECT_THROW(target.LoadFromBMP(path, &loaded), CResourceException) << what;
        EXPECT_EQ(Pixels(target), std::vector<BYTE>(32, 9)) << what;
        EXPECT_EQ(target.Info().bmiColors[7].rgbRed, colour.rgbRed) << what;
    }
    CPalId pal;
    ProbedDib dib;
    // A file that does not exist is refused the same way.
    EXPECT_THROW(dib.CreateFromBMP(CString((m_dir / "absent.bmp").string()), &pal),
                 CResourceException);
    // A sound file of another size does not load into this surface.
    ProbedDib target;
    target.Create(8, 4, &pal);
    // An 8 by 5 picture into an 8 by 4 surface is refused.
    EXPECT_THROW(target.LoadFromBMP(WriteFile("other.bmp", BmpFile(8, 5)), &pal),
                 CResourceException);
}

}  // namespace
