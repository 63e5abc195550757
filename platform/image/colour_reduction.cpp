#include "platform/image/colour_reduction.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <memory>

namespace vandrel::image {
namespace {

// Leptonica's median cut counts colours at this many bits a channel, its
// finest: at five, smooth gradients lose most of their steps before the cut.
constexpr int kSignificantBits = 6;

struct PixDeleter {
    void operator()(PIX* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<PIX, PixDeleter>;

// Leptonica reports on stderr whatever it notices; a library call of ours
// keeps it quiet and puts the setting back.
class QuietLeptonica {
public:
    QuietLeptonica() : m_previous(setMsgSeverity(L_SEVERITY_NONE)) {}
    ~QuietLeptonica() { setMsgSeverity(m_previous); }
    QuietLeptonica(const QuietLeptonica&) = delete;
    QuietLeptonica& operator=(const QuietLeptonica&) = delete;

private:
    l_int32 m_previous;
};

PixPtr ToPix(const TrueColourSquare& square) {
    PixPtr pix(pixCreate(kSquareSide, kSquareSide, 32));
    if (!pix) {
        return pix;
    }
    l_uint32* data = pixGetData(pix.get());
    const l_int32 wordsPerLine = pixGetWpl(pix.get());
    for (int y = 0; y < kSquareSide; ++y) {
        for (int x = 0; x < kSquareSide; ++x) {
            // Leptonica keeps red in the top byte, then green and blue.
            data[y * wordsPerLine + x] = square[static_cast<std::size_t>(y * kSquareSide + x)] << 8;
        }
    }
    return pix;
}

// The median cut's own colours: its pixels are mapped again below, with
// dithering. (Its own dithering is not used: leptonica 1.82 garbles a
// picture that has fewer colours than it may use.)
std::vector<std::uint32_t> MedianCutColours(const TrueColourSquare& square, int count) {
    const QuietLeptonica quiet;
    const PixPtr pix = ToPix(square);
    if (!pix) {
        return {};
    }
    const PixPtr reduced(pixMedianCutQuantGeneral(pix.get(), 0, 8, count, kSignificantBits, 1, 0));
    PIXCMAP* map = reduced ? pixGetColormap(reduced.get()) : nullptr;
    std::vector<std::uint32_t> colours;
    for (l_int32 i = 0; map != nullptr && i < pixcmapGetCount(map); ++i) {
        l_int32 red = 0;
        l_int32 green = 0;
        l_int32 blue = 0;
        pixcmapGetColor(map, i, &red, &green, &blue);
        colours.push_back(static_cast<std::uint32_t>(red << 16 | green << 8 | blue));
    }
    return colours;
}

int Channel(std::uint32_t colour, int channel) {
    return static_cast<int>((colour >> (16 - 8 * channel)) & 0xFF);
}

std::uint8_t Nearest(const float (&wanted)[3], const std::vector<std::uint32_t>& colours) {
    std::size_t best = 0;
    float bestDistance = 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        float distance = 0;
        for (int channel = 0; channel < 3; ++channel) {
            const float d = wanted[channel] - static_cast<float>(Channel(colours[i], channel));
            distance += d * d;
        }
        if (i == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<std::uint8_t>(best);
}

// Floyd-Steinberg, running each row in the opposite direction of the last,
// so the spread error leaves no diagonal grain.
void Diffuse(const TrueColourSquare& square, ReducedSquare& reduced) {
    constexpr int kWidth = kSquareSide + 2;  // a spare pixel at either end
    std::vector<float> current(kWidth * 3, 0.0f);
    std::vector<float> next(kWidth * 3, 0.0f);
    for (int y = 0; y < kSquareSide; ++y) {
        const bool forwards = y % 2 == 0;
        const int step = forwards ? 1 : -1;
        for (int i = 0; i < kSquareSide; ++i) {
            const int x = forwards ? i : kSquareSide - 1 - i;
            const auto at = static_cast<std::size_t>(y * kSquareSide + x);
            float wanted[3];
            for (int channel = 0; channel < 3; ++channel) {
                wanted[channel] =
                    std::clamp(static_cast<float>(Channel(square[at], channel)) +
                                   current[static_cast<std::size_t>((x + 1) * 3 + channel)],
                               0.0f, 255.0f);
            }
            const std::uint8_t index = Nearest(wanted, reduced.colours);
            reduced.indices[at] = index;
            for (int channel = 0; channel < 3; ++channel) {
                const float error =
                    wanted[channel] - static_cast<float>(Channel(reduced.colours[index], channel));
                auto spread = [&](std::vector<float>& row, int column, float share) {
                    row[static_cast<std::size_t>((column + 1) * 3 + channel)] += error * share;
                };
                spread(current, x + step, 7.0f / 16);
                spread(next, x - step, 3.0f / 16);
                spread(next, x, 5.0f / 16);
                spread(next, x + step, 1.0f / 16);
            }
        }
        current.swap(next);
        std::fill(next.begin(), next.end(), 0.0f);
    }
}

}  // namespace

std::optional<ReducedSquare> ReduceColours(const TrueColourSquare& square, int count) {
    ReducedSquare reduced;
    reduced.colours = MedianCutColours(square, std::clamp(count, 2, 256));
    if (reduced.colours.empty()) {
        return std::nullopt;
    }
    Diffuse(square, reduced);
    return reduced;
}

}  // namespace vandrel::image
