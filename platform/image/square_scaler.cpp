/*
 * Brings a square of 0xAARRGGBB rows to 256 x 256 0xRRGGBB, choosing the method once from the
 * side. For sides of 256 or more, the constructor builds a span table; each AddRow spreads the row
 * across output columns and then into one or two output rows of m_sums, and Finish divides by side
 * x side. Smaller sides copy their rows into m_pixels, and Finish samples them bilinearly. Rows
 * beyond the side are ignored.
 */
#include "platform/image/square_scaler.h"

#include <algorithm>
#include <cmath>

namespace vandrel::image {
namespace {

// A source pixel measures 256 units and an output pixel measures side units, so the side source
// pixels and the 256 output pixels both span side x 256 units.
constexpr std::uint32_t kUnits = kSquareSide;  // of a source pixel's extent

std::uint32_t Channel(std::uint32_t pixel, int channel) {
    // Channel 0 is red (bits 16 to 23), 1 is green and 2 is blue; the alpha byte is never read.
    return (pixel >> (16 - 8 * channel)) & 0xFF;
}

}  // namespace

// A side below 1 is taken as 1.
SquareScaler::SquareScaler(int side) : m_side(std::max(side, 1)) {
    if (m_side < kSquareSide) {
        m_pixels.reserve(static_cast<std::size_t>(m_side) * static_cast<std::size_t>(m_side));
        return;
    }
    // Output pixel c spans [c * side, (c + 1) * side) and source pixel i
    // spans [i * 256, (i + 1) * 256) on a common scale, so each output
    // pixel gathers exactly `side` units from every row and column.
    m_spans.reserve(static_cast<std::size_t>(m_side));
    for (int i = 0; i < m_side; ++i) {
        const std::uint64_t start = static_cast<std::uint64_t>(i) * kUnits;
        // Example for side 300 and i = 1: start is 256, first is 0, firstEnd is 300 and inFirst is
        // 44. Source pixel 1 puts 44 units into output 0 and 212 into output 1. Because an output
        // pixel is at least 256 units wide, no source pixel reaches a third output.
        const auto first = static_cast<int>(start / static_cast<std::uint64_t>(m_side));
        const std::uint64_t firstEnd = static_cast<std::uint64_t>(first + 1) * m_side;
        const auto inFirst =
            static_cast<std::uint32_t>(std::min<std::uint64_t>(firstEnd - start, kUnits));
        m_spans.push_back({first, inFirst});
    }
    // 64-bit sums are used because at side 8192 one sum can reach 8192 x 8192 x 255, more than 32
    // bits hold.
    m_sums.assign(static_cast<std::size_t>(kSquareSide) * kSquareSide * 3, 0);
}

void SquareScaler::AddRow(const std::uint32_t* row) {
    // Extra rows are dropped, so m_rows never indexes past m_spans.
    if (m_rows >= m_side) {
        return;
    }
    if (m_side < kSquareSide) {
        m_pixels.insert(m_pixels.end(), row, row + m_side);
    } else {
        AccumulateArea(row);
    }
    ++m_rows;
}

void SquareScaler::AccumulateArea(const std::uint32_t* row) {
    // The row reduced across first, then added to the one or two output
    // rows it covers with its share of height.
    std::array<std::uint64_t, kSquareSide * 3> across{};
    for (int x = 0; x < m_side; ++x) {
        const Span span = m_spans[static_cast<std::size_t>(x)];
        const std::uint32_t pixel = row[x];
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint64_t value = Channel(pixel, channel);
            across[static_cast<std::size_t>(span.first * 3 + channel)] += value * span.weight;
            if (span.weight < kUnits) {
                across[static_cast<std::size_t>((span.first + 1) * 3 + channel)] +=
                    value * (kUnits - span.weight);
            }
        }
    }
    // The row number picks its vertical span from the same table, since rows and columns share one
    // scale.
    const Span span = m_spans[static_cast<std::size_t>(m_rows)];
    auto addTo = [&](int outputRow, std::uint64_t weight) {
        std::uint64_t* sums = m_sums.data() + static_cast<std::size_t>(outputRow) * kSquareSide * 3;
        for (std::size_t i = 0; i < across.size(); ++i) {
            sums[i] += across[i] * weight;
        }
    };
    addTo(span.first, span.weight);
    if (span.weight < kUnits) {
        addTo(span.first + 1, kUnits - span.weight);
    }
}

TrueColourSquare SquareScaler::Finish() const {
    if (m_side < kSquareSide) {
        return Enlarge();
    }
    // Every output pixel gathered side x side units of area.
    const std::uint64_t area = static_cast<std::uint64_t>(m_side) * m_side;
    TrueColourSquare square{};
    for (std::size_t i = 0; i < square.size(); ++i) {
        std::uint32_t pixel = 0;
        for (int channel = 0; channel < 3; ++channel) {
            const std::uint64_t value = (m_sums[i * 3 + channel] + area / 2) / area;
            pixel |= static_cast<std::uint32_t>(std::min<std::uint64_t>(value, 255))
                     << (16 - 8 * channel);
        }
        square[i] = pixel;
    }
    return square;
}

TrueColourSquare SquareScaler::Enlarge() const {
    TrueColourSquare square{};
    if (m_pixels.size() < static_cast<std::size_t>(m_side) * static_cast<std::size_t>(m_side)) {
        return square;  // rows missing: a caller's fault, shown as black
    }
    // Pixel centres line up with the source's: output centre (o + 0.5)
    // sits at source position (o + 0.5) * side / 256 - 0.5.
    const double scale = static_cast<double>(m_side) / kSquareSide;
    auto sample = [&](int o, int* low, double* fraction) {
        // Example for side 128, where scale is 0.5: o = 0 gives -0.25, clamped to 0; o = 1 gives
        // 0.25, so low is 0 and fraction 0.25; o = 255 gives 127.25, so low is 127.
        const double position = std::clamp((o + 0.5) * scale - 0.5, 0.0, m_side - 1.0);
        *low = std::min(static_cast<int>(position), m_side - 1);
        *fraction = position - *low;
    };
    auto at = [&](int x, int y) {
        return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_side) +
                        static_cast<std::size_t>(x)];
    };
    for (int y = 0; y < kSquareSide; ++y) {
        int y0 = 0;
        double fy = 0;
        sample(y, &y0, &fy);
        // On the last row y1 equals y0, so the edge repeats instead of reading past the square; x1
        // does the same for the last column.
        const int y1 = std::min(y0 + 1, m_side - 1);
        for (int x = 0; x < kSquareSide; ++x) {
            int x0 = 0;
            double fx = 0;
            sample(x, &x0, &fx);
            const int x1 = std::min(x0 + 1, m_side - 1);
            std::uint32_t pixel = 0;
            for (int channel = 0; channel < 3; ++channel) {
                const double top =
                    Channel(at(x0, y0), channel) * (1 - fx) + Channel(at(x1, y0), channel) * fx;
                const double bottom =
                    Channel(at(x0, y1), channel) * (1 - fx) + Channel(at(x1, y1), channel) * fx;
                const auto value =
                    static_cast<std::uint32_t>(std::lround(top * (1 - fy) + bottom * fy));
                pixel |= std::min<std::uint32_t>(value, 255) << (16 - 8 * channel);
            }
            square[static_cast<std::size_t>(y) * kSquareSide + static_cast<std::size_t>(x)] = pixel;
        }
    }
    return square;
}

}  // namespace vandrel::image
