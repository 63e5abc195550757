// The files a picture loader must refuse, each made in a folder and paired
// with the reason its refusal gives: shared by the loader's own tests and
// the test that measures its memory from outside.
#pragma once

#include <sys/stat.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/pictures/indexed_files.h"

namespace vandrel::testing {

// One case for the loader to refuse: a label for messages, the expected refusal text, and a maker
// that builds the file inside the folder it is given.
struct HostileFile {
    const char* what;
    const char* reason;  // what the message says after the file's name
    std::function<std::string(const std::filesystem::path& dir)> make;  // returns the path
};

namespace detail {

// Encodes the image in memory with Qt's writer for the named format; the progressive flag is
// passed on to the writer, which only formats that support it use.
inline std::vector<std::uint8_t> QtEncoded(const QImage& image, const char* format,
                                           bool progressive = false) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    // Copies the QBuffer's byte array into a plain byte vector.
    return {buffer.data().begin(), buffer.data().end()};
}

// Writes the bytes unchanged in binary mode and returns the path as a string, the form each maker
// returns; the stream is a temporary, so it is closed before the path is returned.
inline std::string WriteBytes(const std::filesystem::path& path,
                              const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// Stores the low count bytes of value, most significant first, at at..at+count-1, which must
// already exist, since nothing is resized; value 30000 (0x7530) with count 4 gives 00 00 75 30.
inline void PutBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value,
                         int count) {
    for (int i = 0; i < count; ++i) {
        bytes[at + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(value >> (8 * (count - 1 - i)));
    }
}

// CRC-32 computed one bit at a time, the checksum a PNG chunk carries over its type and data; it
// starts all ones and is inverted at the end.
inline std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) {
            // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is XORed in only for odd values, without a branch.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// A small real PNG whose header claims another size, its checksum made
// good, so only the claim is wrong.
inline std::vector<std::uint8_t> PngClaiming(std::uint32_t width, std::uint32_t height) {
    // IHDR is the first chunk of every PNG, so the offsets below are fixed whatever Qt writes
    // after it.
    std::vector<std::uint8_t> png = QtEncoded(QImage(8, 8, QImage::Format_RGB32), "png");
    // The signature (8), IHDR's length (4) and type (4), then its fields.
    PutBigEndian(png, 16, width, 4);
    PutBigEndian(png, 20, height, 4);
    // The CRC follows IHDR's 13 data bytes at 8 + 4 + 4 + 13 = 29 and covers the type and data: 17
    // bytes from offset 12.
    PutBigEndian(png, 29, Crc32(png.data() + 12, 17), 4);
    return png;
}

// A small real JPEG whose frame header claims another size.
inline std::vector<std::uint8_t> JpegClaiming(int width, int height, bool progressive) {
    std::vector<std::uint8_t> jpeg =
        QtEncoded(QImage(16, 16, QImage::Format_RGB32), "jpeg", progressive);
    // Starts past the two-byte start-of-image marker and stops at the first baseline (C0) or
    // progressive (C2) frame header; at + 9 < size keeps the width bytes at at+7 and at+8 inside
    // the data. With no such marker the bytes are returned unchanged.
    for (std::size_t at = 2; at + 9 < jpeg.size(); ++at) {
        if (jpeg[at] == 0xFF && (jpeg[at + 1] == 0xC0 || jpeg[at + 1] == 0xC2)) {
            // After the marker come two length bytes and one precision byte, then height and
            // width, hence +5 and +7.
            PutBigEndian(jpeg, at + 5, static_cast<std::uint32_t>(height), 2);
            PutBigEndian(jpeg, at + 7, static_cast<std::uint32_t>(width), 2);
            break;
        }
    }
    return jpeg;
}

// Keeps the first size / 2 bytes, rounding down: a 1001-byte file keeps 500.
inline std::vector<std::uint8_t> CutInHalf(std::vector<std::uint8_t> bytes) {
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// Each channel varies with the coordinates: pixel (10, 4) is red 70, green 20, blue 14.
inline QImage Rainbow(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 5 % 256, (x + y) % 256));
        }
    }
    return image;
}

// All 256 colours are the same and every pixel uses index 1; width * height is multiplied as int
// before the cast.
inline IndexedPicture PlainIndexed(int width, int height) {
    IndexedPicture picture{width, height, std::vector<std::uint32_t>(256, 0x336699),
                           std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), 1)};
    return picture;
}

}  // namespace detail

// Builds the list afresh on each call; nothing is created until a maker is called with a folder,
// and the first maker creates nothing, so its path names no file.
inline std::vector<HostileFile> HostileFiles() {
    using namespace detail;
    namespace fs = std::filesystem;
    return {
        {"a missing file", "no such file",
         [](const fs::path& dir) { return (dir / "gone.png").string(); }},
        {"a folder", "a folder, not a picture file",
         [](const fs::path& dir) {
             // A folder under a picture's name, so only its type gives it away.
             fs::create_directories(dir / "folder.png");
             return (dir / "folder.png").string();
         }},
        {"a FIFO", "not a regular file",
         [](const fs::path& dir) {
             // A named pipe holds no data, and opening it for reading waits for a writer.
             const std::string path = (dir / "fifo.png").string();
             ::mkfifo(path.c_str(), 0600);
             return path;
         }},
        {"an empty file", "the file is empty",
         [](const fs::path& dir) { return WriteBytes(dir / "empty.png", {}); }},
        {"a file of 2 GiB", "the file is 2048 MiB, larger than the 60 MiB a picture file may have",
         [](const fs::path& dir) {
             // A real 8x8 PNG at the start, so only the size is wrong: 2 << 30 bytes is 2048 MiB.
             const std::string path = WriteBytes(dir / "huge.png", PngClaiming(8, 8));
             fs::resize_file(path, std::uintmax_t{2} << 30);  // sparse: no disk is used
             return path;
         }},
        {"a text file", "not a picture in a format this program reads",
         [](const fs::path& dir) {
             // Six bytes of text under a .png name: the name alone does not make it a picture.
             return WriteBytes(dir / "notes.png", {'h', 'e', 'l', 'l', 'o', '\n'});
         }},
        {"a PNG claiming 30000 x 30000 pixels",
         "the picture has 30000 x 30000 pixels, more than the 8192 x 8192 pixels this program "
         "reads",
         [](const fs::path& dir) {
             // 30000 is past the 8192 on each side that the reason names.
             return WriteBytes(dir / "claims.png", PngClaiming(30000, 30000));
         }},
        {"a PNG claiming 5000 x 5000 pixels",
         "the picture has 5000 x 5000 pixels, too many to decode in the 60 MiB this program allows",
         [](const fs::path& dir) {
             // 5000 is within 8192 on each side, so this refusal comes from the memory limit, not
             // the size limit.
             return WriteBytes(dir / "claims.png", PngClaiming(5000, 5000));
         }},
        {"a progressive JPEG claiming 8192 x 8192 pixels",
         "the picture has 8192 x 8192 pixels, too many to decode in the 60 MiB this program allows",
         [](const fs::path& dir) {
             // Exactly 8192 on each side, the largest the size limit lets through, so only the
             // memory limit can refuse it.
             return WriteBytes(dir / "claims.jpg", JpegClaiming(8192, 8192, true));
         }},
        {"a JPEG cut in half", "the picture is cut short",
         [](const fs::path& dir) {
             return WriteBytes(dir / "cut.jpg", CutInHalf(QtEncoded(Rainbow(400, 300), "jpeg")));
         }},
        {"a PNG cut in half", "the picture cannot be decoded",
         [](const fs::path& dir) {
             return WriteBytes(dir / "cut.png", CutInHalf(QtEncoded(Rainbow(400, 300), "png")));
         }},
        {"a PNG claiming more rows than its data holds", "the picture cannot be decoded",
         [](const fs::path& dir) {
             // Within both limits, but the data holds only the 8 rows of 8 pixels Qt encoded.
             return WriteBytes(dir / "claims.png", PngClaiming(1000, 1000));
         }},
        // Qt's GIF, BMP and XBM readers would show the part they got.
        {"a GIF cut in the middle of its first frame", "the picture is cut short",
         [](const fs::path& dir) {
             // 30000 indices at 9 bits a code, with a clear code every 250, make about 33.9 KB of
             // the roughly 34.9 KB file, the three one-pixel frames adding little, so half ends
             // inside the first frame.
             return WriteBytes(dir / "cut.gif", CutInHalf(GifFile(PlainIndexed(200, 150), 3)));
         }},
        {"a 24-bit BMP cut in half", "the picture is cut short",
         [](const fs::path& dir) {
             return WriteBytes(
                 dir / "cut.bmp",
                 CutInHalf(
                     QtEncoded(Rainbow(300, 200).convertToFormat(QImage::Format_RGB888), "bmp")));
         }},
        {"an XBM cut in half", "the picture is cut short",
         [](const fs::path& dir) {
             return WriteBytes(dir / "cut.xbm",
                               CutInHalf(QtEncoded(
                                   Rainbow(300, 200).convertToFormat(QImage::Format_Mono), "xbm")));
         }},
        {"a PCX claiming 16384 x 16384 pixels",
         "the picture has 16384 x 16384 pixels, more than the 8192 x 8192 pixels this program "
         "reads",
         [](const fs::path& dir) {
             // Header fields are little-endian, and the first column and row (bytes 4 to 7) stay
             // zero, so 0x3FFF makes 16384 columns and rows; the pixel data stays 16 lines of 16.
             std::vector<std::uint8_t> pcx = PcxFile(PlainIndexed(16, 16));
             pcx[8] = pcx[10] = 0xFF;  // the last column and row: 16383
             pcx[9] = pcx[11] = 0x3F;
             pcx[66] = 0x00;  // 16384 bytes a line
             pcx[67] = 0x40;
             return WriteBytes(dir / "claims.pcx", pcx);
         }},
        {"an 8-bit BMP cut in half", "the BMP file is damaged or cut short",
         [](const fs::path& dir) {
             // An indexed picture of 256 colour entries with every pixel at index 3; the refusal
             // expected differs from the 24-bit case's.
             QImage image(300, 200, QImage::Format_Indexed8);
             image.setColorCount(256);
             image.fill(3);
             return WriteBytes(dir / "cut.bmp", CutInHalf(QtEncoded(image, "bmp")));
         }},
    };
}

}  // namespace vandrel::testing
