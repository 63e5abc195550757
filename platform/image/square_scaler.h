// Brings the centred square of a picture to the program's 256 x 256: larger
// squares by averaging the area each output pixel covers, smaller ones by
// bilinear enlargement. Rows come in one at a time, so a large picture never
// needs a second copy of itself, only accumulators of the output's size.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace vandrel::image {

inline constexpr int kSquareSide = 256;

// 0xRRGGBB, top row first, as the picture is seen.
using TrueColourSquare = std::array<std::uint32_t, kSquareSide * kSquareSide>;

class SquareScaler {
public:
    // `side`: the side of the square the rows are cut from, at least 1.
    explicit SquareScaler(int side);

    // The square's rows, top first, each `side` pixels of 0xAARRGGBB with
    // premultiplied alpha: what is transparent comes out black.
    void AddRow(const std::uint32_t* row);

    // Once all `side` rows have been added.
    TrueColourSquare Finish() const;

private:
    void AccumulateArea(const std::uint32_t* row);
    TrueColourSquare Enlarge() const;

    // Where a source pixel of an area average falls: the first output
    // pixel it covers, and how much of its 256 units lies there; the rest
    // lies in the next one.
    struct Span {
        int first;
        std::uint32_t weight;
    };

    int m_side;
    int m_rows = 0;
    std::vector<Span> m_spans;            // reducing: one per source pixel
    std::vector<std::uint64_t> m_sums;    // reducing: 3 per output pixel
    std::vector<std::uint32_t> m_pixels;  // enlarging: the whole small square
};

}  // namespace vandrel::image
