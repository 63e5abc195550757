#include "surface/picture_file.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/base/exceptions.h"
#include "platform/gdi/gdi.h"
#include "platform/image/colour_reduction.h"
#include "platform/image/qt_image_square.h"
#include "platform/image/regular_file.h"
#include "surface/picture_sources.h"

namespace vandrel::pictures {
namespace {

using image::kSquareSide;
using image::TrueColourSquare;

// The identity palette keeps the display's ten static colours at each end,
// so a picture that is to show exactly uses only the entries between.
constexpr int kStaticColoursAtEachEnd = 10;
constexpr int kFreeColours = 256 - 2 * kStaticColoursAtEachEnd;

// The program's readers read a file's data whole, so the same bound as for
// a decoder's memory holds the file's size.
constexpr std::uint64_t kLargestFileBytes = image::kLargestDecodeBytes;

// A path can hold line breaks and terminal controls; the message is one
// line whatever the name.
std::string Printable(const std::string& path) {
    std::string shown = path;
    std::replace_if(
        shown.begin(), shown.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, '?');
    return shown;
}

std::string PixelSize(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// The same limits as for the formats Qt reads, on what the header claims.
bool FitsLimits(int width, int height, std::string* reason) {
    if (static_cast<std::int64_t>(width) * height > image::kLargestPixelCount) {
        *reason = "the picture has " + PixelSize(width, height) + ", more than the " +
                  PixelSize(image::kLargestSquareSide, image::kLargestSquareSide) +
                  " this program reads";
        return false;
    }
    if (static_cast<std::int64_t>(StrideFor(width)) * height > image::kLargestDecodeBytes) {
        *reason = "the picture has " + PixelSize(width, height) + ", too many to decode in the " +
                  std::to_string(image::kLargestDecodeBytes >> 20) + " MiB this program allows";
        return false;
    }
    return true;
}

TrueColourSquare SquareOf(const surface::PictureSource& source) {
    const int side = std::min(source.width, source.height);
    const int left = (source.width - side) / 2;
    const int top = (source.height - side) / 2;
    const auto stride = static_cast<std::size_t>(StrideFor(source.width));
    image::SquareScaler scaler(side);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(side));
    for (int y = top; y < top + side; ++y) {
        const int stored = source.orientation == 1 ? source.height - 1 - y : y;
        const BYTE* indices = source.rows + static_cast<std::size_t>(stored) * stride + left;
        for (std::size_t x = 0; x < row.size(); ++x) {
            const RGBQUAD& c = source.colours[indices[x]];
            row[x] = 0xFF000000u | static_cast<std::uint32_t>(c.rgbRed) << 16 |
                     static_cast<std::uint32_t>(c.rgbGreen) << 8 | c.rgbBlue;
        }
        scaler.AddRow(row.data());
    }
    return scaler.Finish();
}

// Runs one of the program's readers, whose refusals are nothing, read
// errors the file exception and exhausted memory std::bad_alloc.
template <class Reader>
std::optional<TrueColourSquare> ReadWithProgramReader(Reader read, const char* kind,
                                                      std::string* reason) {
    std::optional<surface::PictureSource> source;
    try {
        source = read();
    } catch (const CException&) {
        *reason = "the file cannot be read";
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        *reason = "there is not enough memory to read the picture";
        return std::nullopt;
    }
    if (!source) {
        *reason = std::string("the ") + kind + " file is damaged or cut short";
        return std::nullopt;
    }
    return SquareOf(*source);
}

std::optional<TrueColourSquare> ReadSquare(const std::string& path, std::string* reason) {
    const auto file = image::RegularFile::Open(path, kLargestFileBytes, reason);
    if (!file) {
        return std::nullopt;
    }
    // PCX, which Qt does not read, and the 8-bit BMP files of the program's
    // own pictures go to the program's readers; everything else to Qt's.
    const std::string start = file->FirstBytes(kPcxHeaderBytes);
    if (start.size() == kPcxHeaderBytes && start[0] == 0x0A) {
        BYTE header[kPcxHeaderBytes];
        std::memcpy(header, start.data(), sizeof header);
        if (const auto layout = ReadPcxHeader(header)) {
            if (!FitsLimits(layout->width, layout->height, reason)) {
                return std::nullopt;
            }
            return ReadWithProgramReader(
                [&] { return surface::ReadPcxPicture(CString(path.c_str())); }, "PCX", reason);
        }
    }
    if (start.size() >= kBmpFileHeaderBytes + sizeof(BITMAPINFOHEADER)) {
        BYTE fileHeader[kBmpFileHeaderBytes];
        BITMAPINFOHEADER header{};
        std::memcpy(fileHeader, start.data(), sizeof fileHeader);
        std::memcpy(&header, start.data() + kBmpFileHeaderBytes, sizeof header);
        if (IsBmpFileHeader(fileHeader) && IsReadableBmpHeader(header)) {
            if (!FitsLimits(header.biWidth, header.biHeight, reason)) {
                return std::nullopt;
            }
            return ReadWithProgramReader(
                [&] { return surface::ReadBmpPicture(CString(path.c_str())); }, "BMP", reason);
        }
    }
    return image::ReadSquareWithQt(*file, reason);
}

std::vector<BYTE> PackReduced(const image::ReducedSquare& reduced) {
    constexpr std::size_t kPixelBytes = kSquareSide * kSquareSide;
    const BITMAPINFOHEADER header{sizeof(BITMAPINFOHEADER),
                                  kSquareSide,
                                  kSquareSide,  // positive: bottom row first
                                  1,
                                  8,
                                  BI_RGB,
                                  kPixelBytes,
                                  0,
                                  0,
                                  256,
                                  256};
    RGBQUAD colours[256]{};
    // The static colours as the system's default palette holds them, where
    // a palette display shows them whatever the picture's table says.
    PALETTEENTRY statics[2 * kStaticColoursAtEachEnd]{};
    ::GetPaletteEntries(reinterpret_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE)), 0,
                        2 * kStaticColoursAtEachEnd, statics);
    for (int i = 0; i < kStaticColoursAtEachEnd; ++i) {
        const PALETTEENTRY& low = statics[i];
        const PALETTEENTRY& high = statics[kStaticColoursAtEachEnd + i];
        colours[i] = {low.peBlue, low.peGreen, low.peRed, 0};
        colours[256 - kStaticColoursAtEachEnd + i] = {high.peBlue, high.peGreen, high.peRed, 0};
    }
    for (std::size_t i = 0; i < reduced.colours.size(); ++i) {
        const std::uint32_t c = reduced.colours[i];
        colours[kStaticColoursAtEachEnd + i] = {static_cast<BYTE>(c), static_cast<BYTE>(c >> 8),
                                                static_cast<BYTE>(c >> 16), 0};
    }
    std::vector<BYTE> dib(sizeof header + sizeof colours + kPixelBytes);
    std::memcpy(dib.data(), &header, sizeof header);
    std::memcpy(dib.data() + sizeof header, colours, sizeof colours);
    // Mirrored as the resources are: the renderer turns every row round.
    BYTE* pixels = dib.data() + sizeof header + sizeof colours;
    for (int row = 0; row < kSquareSide; ++row) {
        const int y = kSquareSide - 1 - row;
        for (int column = 0; column < kSquareSide; ++column) {
            const int x = kSquareSide - 1 - column;
            pixels[row * kSquareSide + column] =
                static_cast<BYTE>(kStaticColoursAtEachEnd +
                                  reduced.indices[static_cast<std::size_t>(y * kSquareSide + x)]);
        }
    }
    return dib;
}

}  // namespace

std::optional<std::vector<BYTE>> LoadPictureFile(const std::string& path, std::string* error) {
    std::string reason;
    const std::optional<TrueColourSquare> square = ReadSquare(path, &reason);
    std::optional<image::ReducedSquare> reduced;
    if (square) {
        reduced = image::ReduceColours(*square, kFreeColours);
        if (!reduced) {
            reason = "the picture's colours cannot be reduced";
        }
    }
    if (!reduced) {
        if (error != nullptr) {
            *error = Printable(path) + ": " + reason;
        }
        return std::nullopt;
    }
    return PackReduced(*reduced);
}

}  // namespace vandrel::pictures
