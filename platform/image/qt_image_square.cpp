#include "platform/image/qt_image_square.h"

#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <algorithm>

#include "platform/image/cut_short.h"
#include "platform/image/jpeg_coefficients.h"
#include "platform/image/quiet_standard_error.h"

namespace vandrel::image {
namespace {

// A JPEG is decoded straight to a size whose shorter side is at least this,
// which libjpeg does for a fraction of the time and memory of the whole
// picture; the area average to 256 then has a few source pixels for each.
constexpr int kShortestDecodedSide = 512;

// A JPEG's headers up to its first scan are looked for in this much of the
// file; they hold thumbnails and colour profiles, but rarely a megabyte.
constexpr std::size_t kJpegHeaderBytes = std::size_t{1} << 20;

// Rows are turned into 32-bit pixels this many at a time, so a picture in
// another format is never converted whole.
constexpr int kRowsPerStrip = 16;

std::string PixelSize(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels";
}

bool IsJpeg(const QByteArray& format) {
    return format == "jpeg";
}

// The size to decode at: the whole picture, or for a JPEG, which libjpeg
// scales while it decodes, a smaller one of the same shape. (Other readers
// that take a scaled size, PNG among them, decode the whole picture first.)
QSize DecodingSize(const QByteArray& format, QSize size) {
    const int shorter = std::min(size.width(), size.height());
    if (!IsJpeg(format) || shorter <= kShortestDecodedSide) {
        return size;
    }
    const double factor = static_cast<double>(kShortestDecodedSide) / shorter;
    return {std::max(kShortestDecodedSide, static_cast<int>(size.width() * factor + 0.5)),
            std::max(kShortestDecodedSide, static_cast<int>(size.height() * factor + 0.5))};
}

// The memory a decoder holds for the picture at once: the decoded image,
// and for a JPEG the coefficient buffer libjpeg may need on top.
std::int64_t DecodingBytes(const QImageReader& reader, const RegularFile& file, QSize size,
                           QSize decoding) {
    const QImage::Format format = reader.imageFormat();
    // A reader that cannot tell before decoding is taken at 32 bits a pixel.
    const std::int64_t bits =
        format == QImage::Format_Invalid ? 32 : QImage::toPixelFormat(format).bitsPerPixel();
    const std::int64_t rowBytes = (decoding.width() * bits + 31) / 32 * 4;
    std::int64_t bytes = rowBytes * decoding.height();
    if (IsJpeg(reader.format())) {
        // Headers that cannot be walked are taken at their worst.
        bytes += JpegCoefficientBufferBytes(file.FirstBytes(kJpegHeaderBytes))
                     .value_or(LargestJpegCoefficientBufferBytes(size.width(), size.height()));
    }
    return bytes;
}

// libjpeg makes up an end marker when the data runs out and hands back a
// picture whose missing part is grey; a whole JPEG's decoding stops right
// after its own end marker, 0xFF 0xD9.
bool EndedAtJpegEndMarker(const RegularFile& file, qint64 position) {
    if (position < 2) {
        return false;
    }
    unsigned char marker[2] = {0, 0};
    return ::pread(file.Descriptor(), marker, sizeof marker, static_cast<off_t>(position - 2)) ==
               static_cast<ssize_t>(sizeof marker) &&
           marker[0] == 0xFF && marker[1] == 0xD9;
}

TrueColourSquare CentredSquare(const QImage& image) {
    const int side = std::min(image.width(), image.height());
    const int left = (image.width() - side) / 2;
    const int top = (image.height() - side) / 2;
    SquareScaler scaler(side);
    for (int y = 0; y < side; y += kRowsPerStrip) {
        const int rows = std::min(kRowsPerStrip, side - y);
        const QImage strip = image.copy(left, top + y, side, rows)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int row = 0; row < rows; ++row) {
            scaler.AddRow(reinterpret_cast<const std::uint32_t*>(strip.constScanLine(row)));
        }
    }
    return scaler.Finish();
}

std::optional<TrueColourSquare> DecodeSquare(const RegularFile& file, std::string* reason) {
    // Qt's own check on every decoder's allocation, which also covers what
    // the size check below cannot see (a reader that does not tell its size
    // before decoding). It is process-wide, and the program reads no other
    // large images.
    QImageReader::setAllocationLimit(static_cast<int>(kLargestDecodeBytes >> 20));

    QFile device;
    if (::lseek(file.Descriptor(), 0, SEEK_SET) != 0 ||
        !device.open(file.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle)) {
        *reason = "the file cannot be read";
        return std::nullopt;
    }
    // No file name reaches the reader: the format is told by the content
    // alone, as a wrong suffix must not decide how bytes are decoded.
    QImageReader reader(&device);
    reader.setAutoTransform(true);  // a photo turned as its camera recorded
    if (!reader.canRead()) {
        *reason = "not a picture in a format this program reads";
        return std::nullopt;
    }
    const QSize size = reader.size();
    if (size.isValid()) {
        if (size.isEmpty()) {
            *reason = "the picture has no pixels";
            return std::nullopt;
        }
        if (static_cast<std::int64_t>(size.width()) * size.height() > kLargestPixelCount) {
            *reason = "the picture has " + PixelSize(size) + ", more than the " +
                      PixelSize({kLargestSquareSide, kLargestSquareSide}) + " this program reads";
            return std::nullopt;
        }
        const QSize decoding = DecodingSize(reader.format(), size);
        if (DecodingBytes(reader, file, size, decoding) > kLargestDecodeBytes) {
            *reason = "the picture has " + PixelSize(size) + ", too many to decode in the " +
                      std::to_string(kLargestDecodeBytes >> 20) + " MiB this program allows";
            return std::nullopt;
        }
        if (decoding != size) {
            reader.setScaledSize(decoding);
        }
    }
    const QByteArray format = reader.format();
    // Some readers would hand back the part they got, the rest black.
    if (EndsBeforeItsPicture(format.toStdString(), file)) {
        *reason = "the picture is cut short";
        return std::nullopt;
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        *reason = "the picture cannot be decoded: " + reader.errorString().toStdString();
        return std::nullopt;
    }
    if (IsJpeg(format) && !EndedAtJpegEndMarker(file, device.pos())) {
        *reason = "the picture is cut short";
        return std::nullopt;
    }
    return CentredSquare(image);
}

}  // namespace

std::optional<TrueColourSquare> ReadSquareWithQt(const RegularFile& file, std::string* reason) {
    // What the decoders say of a damaged file is theirs; the reason given
    // here is all the program says.
    const QuietStandardError quiet;
    return DecodeSquare(file, reason);
}

}  // namespace vandrel::image
