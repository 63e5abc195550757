// Pictures of the user's own: every format the program reads comes out as a
// built-in picture would, and every hostile file is refused with its reason.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "surface/picture_file.h"
#include "surface/picture_formats.h"
#include "tests/pictures/hostile_files.h"
#include "tests/pictures/indexed_files.h"

namespace {

using namespace vandrel::testing;
namespace fs = std::filesystem;

constexpr int kSide = 256;
constexpr int kFirstFree = 10;
constexpr int kLastFree = 245;

// The mean distance in RGB between a load and what it should show, after a
// 3 x 3 blur of both, as an eye a little away sees them. Error diffusion
// passes; a 6 x 6 x 6 cube without it is 15 or more on these gradients.
constexpr double kLargestMeanError = 6.0;

struct Rgb {
    double r, g, b;
};
using Picture = std::vector<Rgb>;  // 256 x 256, top row first, as seen

Rgb FromQRgb(QRgb c) {
    return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
}

// What a load should show: the centred square, smoothly scaled.
Picture Expected(const QImage& source) {
    const int side = std::min(source.width(), source.height());
    const QImage square =
        source.copy((source.width() - side) / 2, (source.height() - side) / 2, side, side)
            .convertToFormat(QImage::Format_RGB32)
            .scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Picture picture;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            picture.push_back(FromQRgb(square.pixel(x, y)));
        }
    }
    return picture;
}

// What the packed DIB shows: rows bottom-up, each mirrored.
Picture Shown(const std::vector<BYTE>& dib) {
    const BYTE* table = dib.data() + sizeof(BITMAPINFOHEADER);
    const BYTE* pixels = table + 1024;
    Picture picture;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const BYTE* c = table + 4 * pixels[(kSide - 1 - y) * kSide + (kSide - 1 - x)];
            picture.push_back({double(c[2]), double(c[1]), double(c[0])});
        }
    }
    return picture;
}

Picture Blurred(const Picture& picture) {
    Picture out(picture.size());
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            Rgb sum{0, 0, 0};
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (x + dx < 0 || x + dx >= kSide || y + dy < 0 || y + dy >= kSide) {
                        continue;
                    }
                    const Rgb& c = picture[std::size_t((y + dy) * kSide + x + dx)];
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                    ++count;
                }
            }
            out[std::size_t(y * kSide + x)] = {sum.r / count, sum.g / count, sum.b / count};
        }
    }
    return out;
}

double MeanError(const Picture& a, const Picture& b) {
    const Picture blurredA = Blurred(a);
    const Picture blurredB = Blurred(b);
    double sum = 0;
    for (std::size_t i = 0; i < blurredA.size(); ++i) {
        const double dr = blurredA[i].r - blurredB[i].r;
        const double dg = blurredA[i].g - blurredB[i].g;
        const double db = blurredA[i].b - blurredB[i].b;
        sum += std::sqrt(dr * dr + dg * dg + db * db);
    }
    return sum / double(blurredA.size());
}

// The crude reduction the bound must not let through.
Picture CubeOfSix(const Picture& picture) {
    Picture out;
    auto level = [](double v) { return std::round(v / 51.0) * 51.0; };
    for (const Rgb& c : picture) {
        out.push_back({level(c.r), level(c.g), level(c.b)});
    }
    return out;
}

// A smooth gradient over the whole picture, so that a wrong crop, turn or
// mirror shows as a large error.
QImage Gradient(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int red = 255 * x / std::max(width - 1, 1);
            const int green = 255 * y / std::max(height - 1, 1);
            image.setPixel(x, y, qRgb(red, green, 255 - (red + green) / 2));
        }
    }
    return image;
}

// The gradient in 256 colours, 16 steps on each axis, for the formats that
// hold no more.
IndexedPicture SteppedGradient(int width, int height) {
    IndexedPicture picture{width, height, {}, {}};
    for (int i = 0; i < 256; ++i) {
        const int red = 17 * (i / 16);
        const int green = 17 * (i % 16);
        picture.colours.push_back(
            std::uint32_t(red << 16 | green << 8 | (255 - (red + green) / 2)));
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.indices.push_back(std::uint8_t(16 * (16 * x / width) + 16 * y / height));
        }
    }
    return picture;
}

QImage ToQImage(const IndexedPicture& picture) {
    QImage image(picture.width, picture.height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const std::uint32_t c : picture.colours) {
        table.push_back(0xFF000000u | c);
    }
    image.setColorTable(table);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(image.scanLine(y), picture.indices.data() + std::size_t(y * picture.width),
                    std::size_t(picture.width));
    }
    return image;
}

std::vector<BYTE> Encoded(const QImage& image, const char* format, bool progressive = false) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(image)) << format;
    const QByteArray& bytes = buffer.data();
    return {bytes.begin(), bytes.end()};
}

// What a call writes on standard error, caught at the descriptor, where a
// library that prints on its own writes as well as Qt's messages.
std::string StandardErrorOf(const std::function<void()>& call) {
    std::fflush(stderr);
    std::FILE* capture = std::tmpfile();
    const int saved = ::dup(STDERR_FILENO);
    EXPECT_TRUE(capture != nullptr && saved >= 0 && ::dup2(::fileno(capture), STDERR_FILENO) >= 0);
    call();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::string written;
    if (capture != nullptr) {
        std::rewind(capture);
        char buffer[512];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, capture)) > 0;) {
            written.append(buffer, n);
        }
        std::fclose(capture);
    }
    return written;
}

class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("vandrel_picture_file_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::vector<BYTE>& bytes) {
        const fs::path path = m_dir / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }

    fs::path m_dir;
};

struct FormatCase {
    const char* what;
    std::function<QImage()> source;  // what the file holds
    std::function<std::vector<BYTE>(const QImage&)> encode;
};

TEST_F(PictureFileTest, EachFormatLoadsAsABuiltInPictureOfTheRightColours) {
    auto qt = [](const char* format, bool progressive = false) {
        return [=](const QImage& image) { return Encoded(image, format, progressive); };
    };
    const FormatCase cases[] = {
        {"png 640 x 480", [] { return Gradient(640, 480); }, qt("png")},
        {"jpeg 1200 x 900", [] { return Gradient(1200, 900); }, qt("jpeg")},
        {"progressive jpeg 300 x 500", [] { return Gradient(300, 500); }, qt("jpeg", true)},
        {"24-bit bmp 1000 x 1000",
         [] { return Gradient(1000, 1000).convertToFormat(QImage::Format_RGB888); }, qt("bmp")},
        {"8-bit bmp 700 x 300", [] { return ToQImage(SteppedGradient(700, 300)); }, qt("bmp")},
        {"gif 200 x 120", [] { return ToQImage(SteppedGradient(200, 120)); },
         [](const QImage&) { return GifFile(SteppedGradient(200, 120)); }},
        {"pcx 256 x 256", [] { return ToQImage(SteppedGradient(256, 256)); },
         [](const QImage&) { return PcxFile(SteppedGradient(256, 256)); }},
        {"pcx 90 x 300", [] { return ToQImage(SteppedGradient(90, 300)); },
         [](const QImage&) { return PcxFile(SteppedGradient(90, 300)); }},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage source = c.source();
        std::string error;
        const auto dib =
            vandrel::pictures::LoadPictureFile(Write("picture", c.encode(source)), &error);
        ASSERT_TRUE(dib) << error;
        // The form of the built-in resources, which the surface reads.
        const auto packed = vandrel::pictures::ReadPackedDib(dib->data(), dib->size());
        ASSERT_TRUE(packed);
        EXPECT_EQ(packed->header.biWidth, kSide);
        EXPECT_EQ(packed->header.biHeight, kSide);
        ASSERT_EQ(dib->size(), sizeof(BITMAPINFOHEADER) + 1024 + kSide * kSide);
        // No pixel on a static colour's entry, and those entries hold them.
        const BYTE* pixels = dib->data() + sizeof(BITMAPINFOHEADER) + 1024;
        EXPECT_TRUE(std::all_of(pixels, pixels + kSide * kSide,
                                [](BYTE i) { return i >= kFirstFree && i <= kLastFree; }));
        EXPECT_EQ(packed->colours[0].rgbRed + packed->colours[0].rgbGreen, 0);
        EXPECT_EQ(packed->colours[255].rgbBlue, 255);
        EXPECT_EQ(packed->colours[246].rgbBlue, 240);

        const Picture expected = Expected(source);
        EXPECT_LE(MeanError(Shown(*dib), expected), kLargestMeanError);
        EXPECT_GT(MeanError(CubeOfSix(expected), expected), kLargestMeanError);
    }
}

// A 256 x 256 picture of few colours needs neither scaling nor merging of
// colours: every pixel shows exactly what the file holds.
TEST_F(PictureFileTest, APictureOfFewColoursAtTheProgramsSizeKeepsEveryPixel) {
    IndexedPicture picture{kSide, kSide, {}, {}};
    for (int i = 0; i < 256; ++i) {
        // 200 colours apart in every channel's top six bits.
        const int k = i % 200;
        picture.colours.push_back(
            std::uint32_t((k * 4 % 256) << 16 | (k / 64 * 84) << 8 | (k % 7) * 40));
    }
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            picture.indices.push_back(std::uint8_t((x / 8 + y * 3) % 200));
        }
    }
    std::string error;
    const auto dib = vandrel::pictures::LoadPictureFile(Write("few.pcx", PcxFile(picture)), &error);
    ASSERT_TRUE(dib) << error;
    const Picture shown = Shown(*dib);
    const QImage source = ToQImage(picture);
    int differing = 0;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const Rgb want = FromQRgb(source.pixel(x, y));
            const Rgb& got = shown[std::size_t(y * kSide + x)];
            differing += want.r != got.r || want.g != got.g || want.b != got.b;
        }
    }
    EXPECT_EQ(differing, 0);
}

// An animation shows its first frame, however many follow.
TEST_F(PictureFileTest, AnAnimationOfAHundredThousandFramesLoadsItsFirst) {
    const IndexedPicture picture = SteppedGradient(64, 64);
    std::string error;
    const auto dib =
        vandrel::pictures::LoadPictureFile(Write("many.gif", GifFile(picture, 100000)), &error);
    ASSERT_TRUE(dib) << error;
    EXPECT_LE(MeanError(Shown(*dib), Expected(ToQImage(picture))), kLargestMeanError);
}

}  // namespace

namespace {

TEST_F(PictureFileTest, HostileFilesAreRefusedWithTheirReason) {
    for (const HostileFile& hostile : HostileFiles()) {
        SCOPED_TRACE(hostile.what);
        const fs::path dir = m_dir / hostile.what;
        fs::create_directories(dir);
        const std::string path = hostile.make(dir);
        std::string error;
        // The program's line is the whole message: no decoder adds its own.
        EXPECT_EQ(StandardErrorOf(
                      [&] { EXPECT_FALSE(vandrel::pictures::LoadPictureFile(path, &error)); }),
                  "");
        const std::string expected = path + ": " + hostile.reason;
        EXPECT_EQ(error.substr(0, expected.size()), expected);
    }
}

// A JPEG damaged inside but whole to its end marker is shown as libjpeg
// decodes it, smeared where the damage is, as picture viewers show it; a
// file that is all there is no file "that cannot be shown". The warning
// libjpeg gives on the way stays off standard error.
TEST_F(PictureFileTest, AJpegDamagedInsideLoadsWithoutALibrarysLine) {
    std::vector<BYTE> jpeg = Encoded(Gradient(640, 480), "jpeg");
    const auto middle = jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2);
    std::fill(middle, middle + 2048, BYTE{0});
    const std::string path = Write("damaged.jpg", jpeg);
    std::optional<std::vector<BYTE>> dib;
    std::string error;
    EXPECT_EQ(StandardErrorOf([&] { dib = vandrel::pictures::LoadPictureFile(path, &error); }), "");
    EXPECT_TRUE(dib) << error;
}

// A name may hold anything but the message stays one line.
TEST_F(PictureFileTest, TheMessageIsOneLineWhateverTheName) {
    const std::string path = Write("two\nlines\r.png", {'x'});
    std::string error;
    EXPECT_FALSE(vandrel::pictures::LoadPictureFile(path, &error));
    EXPECT_EQ(error, (m_dir / "two?lines?.png").string() +
                         ": not a picture in a format this program reads");
}

}  // namespace
