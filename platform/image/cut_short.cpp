#include "platform/image/cut_short.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "platform/image/gif_first_image.h"

namespace vandrel::image {
namespace {

constexpr std::size_t kBmpFileHeaderBytes = 14;
constexpr std::uint32_t kBmpCoreHeaderBytes = 12;  // the OS/2 form: 16-bit sizes
constexpr std::uint32_t kBmpInfoHeaderBytes = 40;
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

// An XBM file is C source whose array closes with a brace after its last
// byte, so a whole one has a '}' within its last few bytes (whitespace,
// a newline, perhaps a comment).
constexpr std::size_t kXbmTailBytes = 256;

std::uint32_t Little(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// The bytes a BMP file needs, by its headers: its pixels' offset and their
// rows (the last without its padding, which some writers leave out), or
// for a run-length one the encoded size its header gives.
bool BmpEndsBeforeItsPixels(const RegularFile& file) {
    const std::string start = file.FirstBytes(kBmpFileHeaderBytes + kBmpInfoHeaderBytes);
    if (start.size() < kBmpFileHeaderBytes + kBmpCoreHeaderBytes) {
        return true;
    }
    const std::uint64_t pixelsAt = Little(start, 10, 4);
    const std::uint32_t headerBytes = Little(start, 14, 4);
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint64_t bitsPerPixel = 0;
    std::uint32_t compression = kBiRgb;
    std::uint64_t encodedBytes = 0;
    if (headerBytes == kBmpCoreHeaderBytes) {
        width = Little(start, 18, 2);
        height = Little(start, 20, 2);
        bitsPerPixel = Little(start, 24, 2);
    } else if (headerBytes >= kBmpInfoHeaderBytes &&
               start.size() == kBmpFileHeaderBytes + kBmpInfoHeaderBytes) {
        const auto signedWidth = static_cast<std::int32_t>(Little(start, 18, 4));
        const auto signedHeight = static_cast<std::int32_t>(Little(start, 22, 4));
        // Negative height: rows top-down. A negative width is no picture.
        width = static_cast<std::uint64_t>(std::max(signedWidth, 0));
        height = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(signedHeight)));
        bitsPerPixel = Little(start, 28, 2);
        compression = Little(start, 30, 4);
        encodedBytes = Little(start, 34, 4);
    } else {
        return false;
    }
    if (pixelsAt < kBmpFileHeaderBytes + headerBytes || width == 0 || height == 0 ||
        bitsPerPixel == 0) {
        return false;
    }
    std::uint64_t pixelBytes = 0;
    if (compression == kBiRgb || compression == kBiBitfields || compression == kBiAlphaBitfields) {
        // Both below 2^32 and 2^16: neither product overflows.
        const std::uint64_t rowBits = width * bitsPerPixel;
        const std::uint64_t stride = (rowBits + 31) / 32 * 4;
        if (height - 1 > (std::numeric_limits<std::uint64_t>::max() - pixelsAt) / stride) {
            return true;
        }
        pixelBytes = stride * (height - 1) + (rowBits + 7) / 8;
    } else if (compression == kBiRle8 || compression == kBiRle4) {
        pixelBytes = encodedBytes;  // 0 when the writer left it out: nothing to check
    } else {
        return false;
    }
    return file.Size() < pixelsAt + pixelBytes;
}

bool XbmEndsBeforeItsClosingBrace(const RegularFile& file) {
    const std::uint64_t size = file.Size();
    const std::uint64_t tailAt = size - std::min<std::uint64_t>(size, kXbmTailBytes);
    return file.BytesAt(tailAt, kXbmTailBytes).find('}') == std::string::npos;
}

}  // namespace

bool EndsBeforeItsPicture(std::string_view format, const RegularFile& file) {
    if (format == "gif") {
        return GifEndsInsideFirstImage(file);
    }
    if (format == "bmp") {
        return BmpEndsBeforeItsPixels(file);
    }
    if (format == "xbm") {
        return XbmEndsBeforeItsClosingBrace(file);
    }
    return false;
}

}  // namespace vandrel::image
