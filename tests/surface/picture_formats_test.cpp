/*
 * Checks the reading of picture formats: packed 8-bit DIBs, BMP file and info headers, PCX headers
 * and PCX run-length decoding. Helpers build a plain header, or a packed image of header, colour
 * table and filler pixels. Each case then changes one field or trims the buffer, and checks
 * whether ReadPackedDib, IsReadableBmpHeader, IsBmpFileHeader, ReadPcxHeader or DecodePcx accepts
 * it. Decode tests first fill the output with 0xEE, so any byte left unwritten or written past the
 * row shows up.
 */
#include "surface/picture_formats.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

using namespace vandrel::pictures;

// A one-plane, 8-bit, uncompressed header with positive height. Every other field stays zero, so
// biClrUsed and biCompression are both 0.
BITMAPINFOHEADER PlainHeader(LONG width, LONG height) {
    BITMAPINFOHEADER header{};
    header.biSize = 40;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 8;
    return header;
}

std::vector<BYTE> PackedDibBytes(const BITMAPINFOHEADER& header, std::size_t pixelBytes) {
    // The length follows biSize, not sizeof the header. Every byte past the copied header is 0x55,
    // including the colour table.
    std::vector<BYTE> bytes(header.biSize + kColourTableBytes + pixelBytes, 0x55);
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

TEST(PackedDibTest, AcceptsTheProgramsOwnFormWhateverColourCountItClaims) {
    // The values run from zero through 256 to past it and the largest DWORD. The offsets checked
    // below do not change, because the whole table is taken whatever count the header claims.
    for (const DWORD clrUsed : {0u, 256u, 16u, 1u, 257u, 0xFFFFFFFFu}) {
        BITMAPINFOHEADER header = PlainHeader(256, 256);
        header.biClrUsed = clrUsed;
        const auto bytes = PackedDibBytes(header, 65536);
        // 40 header bytes, plus a 1024-byte table, plus 256 rows of 256 bytes, gives 66600.
        ASSERT_EQ(bytes.size(), 66600u);
        const auto dib = ReadPackedDib(bytes.data(), bytes.size());
        ASSERT_TRUE(dib) << clrUsed;
        // The pixels start after the header and the whole table: 40 + 1024 = 1064.
        EXPECT_EQ(dib->pixels, bytes.data() + 1064);
        EXPECT_EQ(reinterpret_cast<const BYTE*>(dib->colours), bytes.data() + 40);
    }
}

TEST(PackedDibTest, RefusesWhatIsNotAPlain8BitPictureOrIsShort) {
    struct Case {
        const char* what;
        void (*change)(BITMAPINFOHEADER&);
        std::size_t missingBytes;
    };
    const Case cases[] = {
        {"four bits", [](BITMAPINFOHEADER& h) { h.biBitCount = 4; }, 0},
        {"compressed", [](BITMAPINFOHEADER& h) { h.biCompression = 1; }, 0},
        {"two planes", [](BITMAPINFOHEADER& h) { h.biPlanes = 2; }, 0},
        {"top-down rows", [](BITMAPINFOHEADER& h) { h.biHeight = -16; }, 0},
        {"no width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }, 0},
        {"too wide", [](BITMAPINFOHEADER& h) { h.biWidth = 16385; }, 0},
        {"header size below 40", [](BITMAPINFOHEADER& h) { h.biSize = 12; }, 0},
        {"header size past the end", [](BITMAPINFOHEADER& h) { h.biSize = 100000; }, 0},
        {"one pixel row short", [](BITMAPINFOHEADER&) {}, 1},
        // Laid out as a sixteen-colour picture would be: the 256 colours read
        // regardless would run past the end.
        {"sixteen colours stored", [](BITMAPINFOHEADER& h) { h.biClrUsed = 16; }, 240 * 4},
    };
    for (const Case& c : cases) {
        BITMAPINFOHEADER header = PlainHeader(16, 16);
        // The buffer is sized from the unchanged header, so only the altered field or the trimmed
        // length differs between cases.
        const auto bytes = PackedDibBytes(header, 256);
        c.change(header);
        auto changed = bytes;
        std::memcpy(changed.data(), &header, sizeof header);
        // For the sixteen-colour case, 960 bytes are cut, which leaves 40 + 64 + 256 bytes.
        EXPECT_FALSE(ReadPackedDib(changed.data(), changed.size() - c.missingBytes)) << c.what;
    }
    EXPECT_FALSE(ReadPackedDib(nullptr, 0));
    const auto tiny = PackedDibBytes(PlainHeader(1, 1), 4);
    // 39 bytes is one short of the 40-byte header.
    EXPECT_FALSE(ReadPackedDib(tiny.data(), 39));
}

TEST(BmpHeaderTest, OnlyTheClassicHeaderWithPositiveHeight) {
    EXPECT_TRUE(IsReadableBmpHeader(PlainHeader(256, 256)));
    BITMAPINFOHEADER v5 = PlainHeader(256, 256);
    v5.biSize = 124;
    EXPECT_FALSE(IsReadableBmpHeader(v5));
    EXPECT_FALSE(IsReadableBmpHeader(PlainHeader(256, -256)));
    EXPECT_FALSE(IsReadableBmpHeader(PlainHeader(-1, 256)));
    // The remaining bytes are zero-initialised; only the two signature bytes vary in this test.
    const BYTE good[kBmpFileHeaderBytes] = {'B', 'M'};
    EXPECT_TRUE(IsBmpFileHeader(good));
    // Each byte of the signature counts on its own.
    for (const auto& bad : {std::to_array<BYTE>({'P', 'K'}), std::to_array<BYTE>({'B', 'A'}),
                            std::to_array<BYTE>({'X', 'M'}), std::to_array<BYTE>({'M', 'B'})}) {
        BYTE fileHeader[kBmpFileHeaderBytes] = {bad[0], bad[1]};
        EXPECT_FALSE(IsBmpFileHeader(fileHeader)) << bad[0] << bad[1];
    }
}

// Writes little-endian, low byte first.
void Put16(BYTE* p, int value) {
    p[0] = static_cast<BYTE>(value);
    p[1] = static_cast<BYTE>(value >> 8);
}

void MakePcxHeader(BYTE (&header)[kPcxHeaderBytes], int xMin, int yMin, int xMax, int yMax,
                   int bytesPerLine) {
    std::memset(header, 0, sizeof header);
    // Offset 3 holds the bits per pixel and offset 65 the plane count; the refusals at the end of
    // the next test change both. The bounds sit at offsets 4 to 11 and the bytes per line at 66.
    header[0] = 10;
    header[2] = 1;
    header[3] = 8;
    header[65] = 1;
    Put16(header + 4, xMin);
    Put16(header + 6, yMin);
    Put16(header + 8, xMax);
    Put16(header + 10, yMax);
    Put16(header + 66, bytesPerLine);
}

TEST(PcxHeaderTest, SizesFromTheBoundsAndRefusalsOfBadOnes) {
    BYTE header[kPcxHeaderBytes];
    // The width is xMax - xMin + 1: 255 - 0 + 1 = 256.
    MakePcxHeader(header, 0, 0, 255, 255, 256);
    const auto layout = ReadPcxHeader(header);
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->width, 256);
    EXPECT_EQ(layout->height, 256);

    MakePcxHeader(header, 10, 20, 9, 30, 2);
    EXPECT_FALSE(ReadPcxHeader(header)) << "maximum below minimum";
    MakePcxHeader(header, 0, 0, 15, 15, 8);
    EXPECT_FALSE(ReadPcxHeader(header)) << "lines shorter than the width";
    MakePcxHeader(header, 0, 0, 15, 15, 15);
    EXPECT_FALSE(ReadPcxHeader(header)) << "lines one byte short of the width";
    // The width is 19 - 3 + 1 = 17, so 17-byte lines are just enough, and the case below refuses
    // 16.
    MakePcxHeader(header, 3, 0, 19, 15, 17);
    ASSERT_TRUE(ReadPcxHeader(header)) << "lines exactly as wide as an odd width";
    EXPECT_EQ(ReadPcxHeader(header)->width, 17);
    MakePcxHeader(header, 3, 0, 19, 15, 16);
    EXPECT_FALSE(ReadPcxHeader(header)) << "odd width, lines one byte short";
    // The width is 40001, far beyond the 16384 limit that ReadPackedDib keeps.
    MakePcxHeader(header, -20000, 0, 20000, 0, 40002);
    EXPECT_FALSE(ReadPcxHeader(header)) << "wider than any picture we show";
    MakePcxHeader(header, 0, 0, 15, 15, 16);
    header[3] = 4;
    EXPECT_FALSE(ReadPcxHeader(header)) << "four bits per pixel";
    header[3] = 8;
    header[65] = 3;
    EXPECT_FALSE(ReadPcxHeader(header)) << "three planes";
}

TEST(PcxDecodeTest, RunsLiteralsAndEmptyRuns) {
    struct Case {
        const char* what;
        std::vector<BYTE> data;
        std::vector<BYTE> row;  // the decoded 4-byte row
    };
    // The low six bits of a byte from 0xC0 up give a run count: 0xC3 repeats the next byte 3
    // times. 0xC9 asks for 9, and only 4 fit in the row.
    const Case cases[] = {
        {"run of three", {0xC3, 0x05, 0x01}, {5, 5, 5, 1}},
        {"empty run writes nothing", {0xC0, 0x07, 0x01, 0x02, 0x03, 0x04}, {1, 2, 3, 4}},
        {"literal below 0xC0", {0xBF, 0xBF, 0xBF, 0xBF}, {0xBF, 0xBF, 0xBF, 0xBF}},
        {"run past the line is cut", {0xC9, 0x08}, {8, 8, 8, 8}},
    };
    for (const Case& c : cases) {
        std::vector<BYTE> pixels(4, 0xEE);
        EXPECT_TRUE(DecodePcx(c.data.data(), c.data.size(), PcxLayout{4, 1, 4}, pixels.data(), 4))
            << c.what;
        EXPECT_EQ(pixels, c.row) << c.what;
    }
}

TEST(PcxDecodeTest, LinesWiderThanTheStrideStayInsideTheRow) {
    // Three-pixel rows in a stride of 4, lines of 6 bytes: two bytes of each
    // line fall outside the row and are dropped.
    const std::vector<BYTE> data = {0xC6, 1, 0xC6, 2};
    std::vector<BYTE> pixels(8 + 4, 0xEE);  // two rows and a guard
    ASSERT_TRUE(DecodePcx(data.data(), data.size(), PcxLayout{3, 2, 6}, pixels.data(), 4));
    // Four of each six-byte line land in the 4-byte stride, and the guard bytes stay 0xEE.
    EXPECT_EQ(pixels, (std::vector<BYTE>{1, 1, 1, 1, 2, 2, 2, 2, 0xEE, 0xEE, 0xEE, 0xEE}));
}

TEST(PcxDecodeTest, DataThatEndsEarlyIsReportedWithoutOverrun) {
    const std::vector<BYTE> cut = {0xC2, 7, 0xC4};  // a run marker with no value
    std::vector<BYTE> pixels(8, 0xEE);
    // The run 0xC2 writes two 7s, then 0xC4 has no value byte, so decoding fails.
    EXPECT_FALSE(DecodePcx(cut.data(), cut.size(), PcxLayout{4, 2, 4}, pixels.data(), 4));
    // Here the data ends after 2 of the 8 bytes the two rows need.
    EXPECT_FALSE(DecodePcx(cut.data(), 2, PcxLayout{4, 2, 4}, pixels.data(), 4));
    // The bytes decoded before the end stay written, and nothing is written past them.
    EXPECT_EQ(pixels[0], 7);
    EXPECT_EQ(pixels[7], 0xEE);
}

}  // namespace
