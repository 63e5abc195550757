// Writes the fuzzers' starting corpus: a few sound inputs of each kind, and
// inputs that once made a reader misbehave, kept so that every run tries
// them again first.
#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "surface/picture_formats.h"
#include "tests/pictures/indexed_files.h"

using namespace vandrel::pictures;
namespace fs = std::filesystem;

namespace {

void Write(const fs::path& path, const std::vector<BYTE>& bytes) {
    // The folder for each corpus is made on demand, and an existing file of the same name is
    // overwritten.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<BYTE> PackedDibBytes(int width, int height) {
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 8;
    const std::size_t pixels = static_cast<std::size_t>(StrideFor(width) * height);
    std::vector<BYTE> bytes(sizeof header + kColourTableBytes + pixels);
    std::memcpy(bytes.data(), &header, sizeof header);
    // The colour table and pixels get the byte pattern i*7 of each offset, so offset 40 holds 280
    // mod 256, or 24; the header fields not set above stay zero.
    for (std::size_t i = sizeof header; i < bytes.size(); ++i) {
        bytes[i] = static_cast<BYTE>(i * 7);
    }
    return bytes;
}

std::vector<BYTE> BmpFile(int width, int height) {
    // Only the 'BM' signature is set. The rest of the file header, the file size and pixel offset
    // among them, stays zero, and the packed DIB follows it directly.
    std::vector<BYTE> bytes(kBmpFileHeaderBytes, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    const std::vector<BYTE> dib = PackedDibBytes(width, height);
    bytes.insert(bytes.end(), dib.begin(), dib.end());
    return bytes;
}

std::vector<BYTE> PcxHeader(int width, int height) {
    std::vector<BYTE> bytes(kPcxHeaderBytes, 0);
    // Standard PCX header fields: byte 0 is the format marker 10, byte 2 is encoding 1 for
    // run-length, and byte 3 gives eight bits per pixel.
    bytes[0] = 10;
    bytes[2] = 1;
    bytes[3] = 8;
    // The window's maximum corner is stored as width-1 and height-1, low byte first, with the
    // minimum corner left at zero; a 6-by-3 picture stores 5 and 2.
    bytes[8] = static_cast<BYTE>(width - 1);
    bytes[9] = static_cast<BYTE>((width - 1) >> 8);
    bytes[10] = static_cast<BYTE>(height - 1);
    bytes[11] = static_cast<BYTE>((height - 1) >> 8);
    bytes[65] = 1;
    bytes[66] = static_cast<BYTE>(width);
    bytes[67] = static_cast<BYTE>(width >> 8);
    return bytes;
}

void AppendPcxPalette(std::vector<BYTE>& bytes) {
    bytes.push_back(12);  // the palette marker
    for (std::size_t i = 0; i < kPcxPaletteBytes; ++i) {
        bytes.push_back(static_cast<BYTE>(i));
    }
}

std::vector<BYTE> PcxFile(int width, int height) {
    std::vector<BYTE> bytes = PcxHeader(width, height);
    for (int row = 0; row < height; ++row) {
        // One run and a few literals per row, so both encodings are seen.
        bytes.push_back(static_cast<BYTE>(0xC0 | (width / 2)));
        bytes.push_back(static_cast<BYTE>(row));
        for (int x = width / 2; x < width; ++x) {
            // The rest of the row goes out as literals. Masking with 0x7F keeps each one below
            // 0xC0, where it would be read as a run marker; width 6 gives literals 3, 4 and 5.
            bytes.push_back(static_cast<BYTE>(x & 0x7F));
        }
    }
    AppendPcxPalette(bytes);
    return bytes;
}

// The largest picture the reader takes, claimed by a file of under a
// kilobyte: 80 bytes of runs cannot fill it, so it must be refused without
// making room for it first.
std::vector<BYTE> PcxClaimingTheLargestPicture() {
    std::vector<BYTE> bytes = PcxHeader(kLargestSide, kLargestSide);
    // Each 0xFF marker is a run of 63, so the 40 runs hold 2520 pixels in 80 bytes.
    for (int run = 0; run < 40; ++run) {
        bytes.push_back(0xFF);
        bytes.push_back(static_cast<BYTE>(run));
    }
    AppendPcxPalette(bytes);
    return bytes;
}

// The same claim in a BMP file whose rows are missing.
std::vector<BYTE> BmpClaimingTheLargestPicture() {
    std::vector<BYTE> bytes = BmpFile(1, 1);
    // These four bytes go over biWidth and biHeight, at offsets 4 and 8 of the info header, while
    // the pixel rows stay those of a 1-by-1 picture.
    const BYTE side[4] = {0x00, 0x40, 0x00, 0x00};
    std::memcpy(bytes.data() + kBmpFileHeaderBytes + 4, side, sizeof side);
    std::memcpy(bytes.data() + kBmpFileHeaderBytes + 8, side, sizeof side);
    return bytes;
}

void Put32(std::vector<BYTE>& bytes, std::uint32_t value) {
    // Writes the value low byte first, so 16 becomes 10 00 00 00 in hex.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<BYTE>(value >> shift));
    }
}

void PutTag(std::vector<BYTE>& bytes, const char* tag) {
    bytes.insert(bytes.end(), tag, tag + 4);
}

// A RIFF WAVE image of PCM samples, with a chunk the player skips.
std::vector<BYTE> WaveImage(int channels, int bits, std::uint32_t frames) {
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(channels * bits / 8);
    const std::uint32_t rate = 11025;
    std::vector<BYTE> bytes;
    PutTag(bytes, "RIFF");
    Put32(bytes, 0);  // filled in below
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    Put32(bytes, 16);
    // The 16-byte PCM format holds tag 1, the channel count, the sample rate and byte rate as four
    // little-endian bytes each, the block alignment and the bits per sample. Only the low two
    // bytes of each rate are filled, which holds while rate*frameBytes stays under 65536, as 11025
    // and 44100 do.
    const BYTE format[16] = {1,
                             0,
                             static_cast<BYTE>(channels),
                             0,
                             static_cast<BYTE>(rate),
                             static_cast<BYTE>(rate >> 8),
                             0,
                             0,
                             static_cast<BYTE>(rate * frameBytes),
                             static_cast<BYTE>((rate * frameBytes) >> 8),
                             0,
                             0,
                             static_cast<BYTE>(frameBytes),
                             0,
                             static_cast<BYTE>(bits),
                             0};
    bytes.insert(bytes.end(), format, format + sizeof format);
    PutTag(bytes, "LIST");
    // The LIST chunk declares 3 bytes, and RIFF pads a chunk of odd length to an even size, so the
    // zero after 'abc' is padding that the declared size leaves out.
    Put32(bytes, 3);
    bytes.insert(bytes.end(), {'a', 'b', 'c', 0});  // odd length, padded
    PutTag(bytes, "data");
    Put32(bytes, frames * frameBytes);
    for (std::uint32_t i = 0; i < frames * frameBytes; ++i) {
        bytes.push_back(static_cast<BYTE>(i * 37));
    }
    // The RIFF size counts everything after its own tag and size field. WaveImage(1, 8, 50) builds
    // 106 bytes, so 98 is stored.
    const std::uint32_t riffBytes = static_cast<std::uint32_t>(bytes.size() - 8);
    std::memcpy(bytes.data() + 4, &riffBytes, sizeof riffBytes);
    return bytes;
}

std::vector<BYTE> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

// A small picture of smooth colours, in each form the picture loader reads.
QImage SmallPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Red rises across and green rises down from 0 toward 255, with blue fixed at 128; at
            // width 24 the last column has red 23*255/24, or 244.
            image.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
        }
    }
    return image;
}

std::vector<BYTE> QtFile(const QImage& image, const char* format, bool progressive = false) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return {buffer.data().begin(), buffer.data().end()};
}

vandrel::testing::IndexedPicture SmallIndexed(int width, int height) {
    vandrel::testing::IndexedPicture picture{width, height, {}, {}};
    for (std::uint32_t i = 0; i < 256; ++i) {
        // Each colour holds i in bits 16 to 23, 255-i in bits 8 to 15 and the low byte of 3*i
        // below those; i = 100 gives 0x649B2C.
        picture.colours.push_back(i << 16 | (255 - i) << 8 | (i * 3 & 0xFF));
    }
    for (int i = 0; i < width * height; ++i) {
        picture.indices.push_back(static_cast<BYTE>(i * 7));
    }
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    // Takes exactly one argument, the corpus root; with any other count it exits with status 2 and
    // writes nothing.
    if (argc != 2) {
        return 2;
    }
    const fs::path out = argv[1];
    // There is one subfolder per kind of input, named as the fuzz target files are, and each file
    // in it is one seed.
    Write(out / "resource_picture" / "small", PackedDibBytes(5, 3));
    Write(out / "resource_picture" / "square", PackedDibBytes(32, 32));
    Write(out / "bmp_file" / "small", BmpFile(7, 4));
    Write(out / "bmp_file" / "square", BmpFile(16, 16));
    Write(out / "bmp_file" / "largest_claimed", BmpClaimingTheLargestPicture());
    Write(out / "pcx_file" / "small", PcxFile(6, 3));
    Write(out / "pcx_file" / "square", PcxFile(32, 32));
    Write(out / "pcx_file" / "largest_claimed", PcxClaimingTheLargestPicture());
    Write(out / "palette_files" / "bmp", BmpFile(4, 4));
    Write(out / "palette_files" / "pcx", PcxFile(4, 4));
    Write(out / "picture_file" / "png", QtFile(SmallPicture(24, 16), "png"));
    Write(out / "picture_file" / "jpeg", QtFile(SmallPicture(16, 24), "jpeg"));
    Write(out / "picture_file" / "progressive_jpeg", QtFile(SmallPicture(16, 16), "jpeg", true));
    Write(out / "picture_file" / "gif", vandrel::testing::GifFile(SmallIndexed(12, 9), 3));
    Write(out / "picture_file" / "bmp", BmpFile(16, 16));
    Write(out / "picture_file" / "bmp24", QtFile(SmallPicture(10, 14), "bmp"));
    Write(out / "picture_file" / "pcx", PcxFile(12, 10));
    // Files cut short, which some readers would show in part.
    std::vector<BYTE> cutGif = vandrel::testing::GifFile(SmallIndexed(12, 9), 3);
    // Each of these files is cut to half its length, rounded down.
    cutGif.resize(cutGif.size() / 2);
    Write(out / "picture_file" / "gif_cut", cutGif);
    std::vector<BYTE> cutBmp = QtFile(SmallPicture(10, 14), "bmp");
    cutBmp.resize(cutBmp.size() / 2);
    Write(out / "picture_file" / "bmp24_cut", cutBmp);
    std::vector<BYTE> cutPng = QtFile(SmallPicture(24, 16), "png");
    cutPng.resize(cutPng.size() / 2);
    Write(out / "picture_file" / "png_cut", cutPng);
    // 50 mono 8-bit frames make 50 sample bytes, and 33 stereo 16-bit frames make 132.
    Write(out / "wave_sound" / "mono8", WaveImage(1, 8, 50));
    Write(out / "wave_sound" / "stereo16", WaveImage(2, 16, 33));
    Write(out / "settings_file" / "program",
          Text("[WinG]\nDo Not Use=1\nProfileMessage=Profiling\n\n[Vandrel]\nNum Runs=12\n"));
    // This one file holds a comment line, CRLF line ends, lower-case names, spaces around '=', a
    // repeated [WinG] section and a last line with no newline.
    Write(out / "settings_file" / "odd",
          Text("; note\r\n[vandrel]\r\nnum runs = 3\r\n[WinG]\nDo Not Use=0\n[WinG]\nx=y"));
    return 0;
}
