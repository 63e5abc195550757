// Sixty-four pixels per step without a single gather: each byte of the
// colours is looked up as a plane of its own with byte shuffles across two
// registers (the 256 entries of a plane fill four), the planes are paired,
// and one more shuffle per output register interleaves the bytes back into
// colours, each laid down twice when doubling, once when only looking up.
#include <immintrin.h>

#include <array>

#include "platform/gdi/kernels/row_kernels.h"

namespace vandrel::gdi::detail {
namespace {

using Selector = std::array<std::uint8_t, 64>;

// Pairs byte planes p and q of 64 pixels: pixel n of a half (0 or 1) gets
// bytes 2n (from p) and 2n + 1 (from q) of the result.
constexpr Selector PairSelector(int half) {
    Selector s{};
    for (int j = 0; j < 64; ++j) {
        s[j] = static_cast<std::uint8_t>((j % 2 == 0 ? 0 : 64) + 32 * half + j / 2);
    }
    return s;
}

// Output register k of a half, with each colour laid down `copies` times
// (1 or 2), covers its pixels from (16 / copies) k on, 4 x copies bytes
// each: bytes 0, 1 from the first pair, 2, 3 from the second.
constexpr Selector ColourSelector(int k, int copies) {
    Selector s{};
    const int bytesPerPixel = 4 * copies;
    for (int j = 0; j < 64; ++j) {
        const int pixel = 64 / bytesPerPixel * k + j / bytesPerPixel;
        const int channel = j % 4;
        s[j] = static_cast<std::uint8_t>((channel < 2 ? 0 : 64) + 2 * pixel + channel % 2);
    }
    return s;
}

constexpr std::array<Selector, 2> kPairs{PairSelector(0), PairSelector(1)};
constexpr std::array<Selector, 4> kDoubledColours{ColourSelector(0, 2), ColourSelector(1, 2),
                                                  ColourSelector(2, 2), ColourSelector(3, 2)};
constexpr std::array<Selector, 2> kSingleColours{ColourSelector(0, 1), ColourSelector(1, 1)};

__m512i Load(const std::uint8_t* bytes) {
    return _mm512_loadu_si512(bytes);
}

struct Plane {
    __m512i quarter[4];
};

__m512i LookUp(const Plane& plane, __m512i indices, __mmask64 upperHalf) {
    const __m512i low = _mm512_permutex2var_epi8(plane.quarter[0], indices, plane.quarter[1]);
    const __m512i high = _mm512_permutex2var_epi8(plane.quarter[2], indices, plane.quarter[3]);
    return _mm512_mask_blend_epi8(upperHalf, low, high);
}

// The colours of 64 pixels as two pairs of byte planes: for each half of
// the pixels, bytes 0 and 1 in `low`, 2 and 3 in `high`.
struct PairedPlanes {
    __m512i low[2];
    __m512i high[2];
};

PairedPlanes LookUpPaired(const Plane (&planes)[4], const __m512i (&pairs)[2], __m512i indices) {
    const __mmask64 upperHalf = _mm512_movepi8_mask(indices);
    __m512i bytes[4];
    for (int p = 0; p < 4; ++p) {
        bytes[p] = LookUp(planes[p], indices, upperHalf);
    }
    PairedPlanes paired;
    for (int half = 0; half < 2; ++half) {
        paired.low[half] = _mm512_permutex2var_epi8(bytes[0], pairs[half], bytes[1]);
        paired.high[half] = _mm512_permutex2var_epi8(bytes[2], pairs[half], bytes[3]);
    }
    return paired;
}

void LoadPlanes(const RowLookupTable& table, Plane (&planes)[4]) {
    for (int p = 0; p < 4; ++p) {
        for (int q = 0; q < 4; ++q) {
            planes[p].quarter[q] = Load(table.planes[p] + 64 * q);
        }
    }
}

}  // namespace

void DoubleRowAvx512Vbmi(const std::uint8_t* source, int count, const RowLookupTable& table,
                         std::uint32_t* upper, std::uint32_t* lower) {
    Plane planes[4];
    LoadPlanes(table, planes);
    const __m512i pairs[2] = {Load(kPairs[0].data()), Load(kPairs[1].data())};
    __m512i colours[4];
    for (int k = 0; k < 4; ++k) {
        colours[k] = Load(kDoubledColours[k].data());
    }
    // Sixty-four pixels from `i` on. A row's last, partial step takes only
    // the `valid` real ones, with masks, so no row ends in a slow loop; full
    // steps store unmasked, which is faster.
    const auto step = [&]<bool kPartial>(int i, int valid) {
        const __m512i indices =
            kPartial ? _mm512_maskz_loadu_epi8((__mmask64{1} << valid) - 1, source + i)
                     : Load(source + i);
        const PairedPlanes paired = LookUpPaired(planes, pairs, indices);
        for (int half = 0; half < 2; ++half) {
            const __m512i low = paired.low[half];
            const __m512i high = paired.high[half];
            for (int k = 0; k < 4; ++k) {
                const int first = 32 * half + 8 * k;
                const __m512i doubled = _mm512_permutex2var_epi8(low, colours[k], high);
                const int offset = 2 * (i + first);
                if constexpr (kPartial) {
                    const int pixels = valid - first >= 8 ? 8 : valid - first;
                    if (pixels <= 0) {
                        return;
                    }
                    const auto words = static_cast<__mmask16>((1u << (2 * pixels)) - 1);
                    _mm512_mask_storeu_epi32(upper + offset, words, doubled);
                    _mm512_mask_storeu_epi32(lower + offset, words, doubled);
                } else {
                    _mm512_storeu_si512(upper + offset, doubled);
                    _mm512_storeu_si512(lower + offset, doubled);
                }
            }
        }
    };
    // Rows below share the alignment of the row above when the image's
    // stride is a multiple of the vector, as window images' strides are.
    int i = PixelsBeforeAlignment(upper, count, 64);
    DoubleRowScalar(source, i, table, upper, lower);
    for (; i + 64 <= count; i += 64) {
        step.operator()<false>(i, 64);
    }
    if (i < count) {
        step.operator()<true>(i, count - i);
    }
}

void LookUpRowAvx512Vbmi(const std::uint8_t* source, int count, const RowLookupTable& table,
                         std::uint32_t* colours) {
    Plane planes[4];
    LoadPlanes(table, planes);
    const __m512i pairs[2] = {Load(kPairs[0].data()), Load(kPairs[1].data())};
    const __m512i singles[2] = {Load(kSingleColours[0].data()), Load(kSingleColours[1].data())};
    for (int i = 0; i < count; i += 64) {
        const int valid = count - i < 64 ? count - i : 64;
        const __m512i indices =
            valid < 64 ? _mm512_maskz_loadu_epi8((__mmask64{1} << valid) - 1, source + i)
                       : Load(source + i);
        const PairedPlanes paired = LookUpPaired(planes, pairs, indices);
        for (int half = 0; half < 2; ++half) {
            const __m512i low = paired.low[half];
            const __m512i high = paired.high[half];
            for (int k = 0; k < 2; ++k) {
                const int first = 32 * half + 16 * k;
                const int pixels = valid - first >= 16 ? 16 : valid - first;
                if (pixels <= 0) {
                    return;
                }
                const __m512i looked = _mm512_permutex2var_epi8(low, singles[k], high);
                // Whole steps store unmasked, which is faster; only a row's
                // last, partial step takes masks.
                if (pixels == 16) {
                    _mm512_storeu_si512(colours + i + first, looked);
                } else {
                    _mm512_mask_storeu_epi32(colours + i + first,
                                             static_cast<__mmask16>((1u << pixels) - 1), looked);
                }
            }
        }
    }
}

void StretchRowAvx512(const std::uint32_t* colours, const StretchColumns& columns,
                      std::uint32_t* out) {
    const auto groups = static_cast<int>(columns.wide.first.size());
    const std::int32_t* first = columns.wide.first.data();
    const std::int32_t* offsets = columns.wide.offsets.data();
    for (int g = 0; g < groups; ++g) {
        const __m512i span = _mm512_loadu_si512(colours + first[g]);
        const __m512i lanes = _mm512_loadu_si512(offsets + 16 * g);
        // The two-table permute, both tables the same: the one-table
        // form trips GCC 12's uninitialised-value warning in its own header.
        _mm512_storeu_si512(out + 16 * g, _mm512_permutex2var_epi32(span, lanes, span));
    }
    const std::int32_t* source = columns.source.data();
    for (int i = 16 * groups; i < columns.deviceWidth; ++i) {
        out[i] = colours[source[i]];
    }
}

}  // namespace vandrel::gdi::detail
