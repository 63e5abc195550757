#include "platform/image/colour_reduction.h"

#include <leptonica/allheaders.h>

#include <algorithm>
#include <limits>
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

// Finds the nearest of the colours to any wanted one, looking at them in
// order of their distance in green, the channel the eye tells apart best
// and so the one median cut divides most: once green alone is as far as
// the nearest found, no colour further along can be nearer.
class NearestColour {
public:
    explicit NearestColour(const std::vector<std::uint32_t>& colours) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            m_entries.push_back({static_cast<float>(Channel(colours[i], 0)),
                                 static_cast<float>(Channel(colours[i], 1)),
                                 static_cast<float>(Channel(colours[i], 2)),
                                 static_cast<std::uint8_t>(i)});
        }
        std::sort(m_entries.begin(), m_entries.end(),
                  [](const Entry& a, const Entry& b) { return a.green < b.green; });
    }

    std::uint8_t Find(const float (&wanted)[3]) const {
        const auto start =
            std::lower_bound(m_entries.begin(), m_entries.end(), wanted[1],
                             [](const Entry& entry, float green) { return entry.green < green; });
        float best = std::numeric_limits<float>::max();
        std::uint8_t found = 0;
        auto consider = [&](const Entry& entry) {
            const float dg = entry.green - wanted[1];
            if (dg * dg >= best) {
                return false;
            }
            const float dr = entry.red - wanted[0];
            const float db = entry.blue - wanted[2];
            const float distance = dr * dr + dg * dg + db * db;
            if (distance < best) {
                best = distance;
                found = entry.index;
            }
            return true;
        };
        for (auto up = start; up != m_entries.end() && consider(*up); ++up) {
        }
        for (auto down = start; down != m_entries.begin() && consider(*(down - 1)); --down) {
        }
        return found;
    }

private:
    struct Entry {
        float red;
        float green;
        float blue;
        std::uint8_t index;
    };
    std::vector<Entry> m_entries;
};

// Floyd-Steinberg, running each row in the opposite direction of the last,
// so the spread error leaves no diagonal grain.
void Diffuse(const TrueColourSquare& square, ReducedSquare& reduced) {
    constexpr int kWidth = kSquareSide + 2;  // a spare pixel at either end
    const NearestColour nearest(reduced.colours);
    // The nearest colour of each wanted one, kept at six bits a channel: a
    // picture's pixels ask for far fewer colours than they number, and the
    // error of a neighbour's choice is diffused like any other.
    std::vector<std::int16_t> chosen(std::size_t{1} << 18, -1);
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
            const std::size_t cell = static_cast<std::size_t>(wanted[0]) >> 2 << 12 |
                                     static_cast<std::size_t>(wanted[1]) >> 2 << 6 |
                                     static_cast<std::size_t>(wanted[2]) >> 2;
            if (chosen[cell] < 0) {
                chosen[cell] = nearest.Find(wanted);
            }
            const auto index = static_cast<std::uint8_t>(chosen[cell]);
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
