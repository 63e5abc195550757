// Looking up: sixty-four pixels per step without a single gather: each byte
// of the colours is looked up as a plane of its own with byte shuffles across
// two registers (the 256 entries of a plane fill four), and unpacks
// interleave the four planes back into colours. Unpacks work within each
// 16-byte lane, so the pixels' indices are first put in the order that brings
// every register of colours out in sequence. The shuffle port bounds this
// loop; interleaving with unpacks instead of two-register byte shuffles took
// a third off the lookup of a 256 x 256 frame.
// Doubling: eight pixels per step, each pixel's colour twice loaded as one
// 64-bit pair and the eight pairs assembled into one register, a whole cache
// line for each of the two rows. On the Zen 4 measured this wrote a frame in
// a little less time than the planes, whose lookup then needs one more
// shuffle per colour register to lay each colour down twice.
#include <immintrin.h>

#include <array>

#include "platform/gdi/kernels/row_kernels.h"

namespace vandrel::gdi::detail {
namespace {

using Selector = std::array<std::uint8_t, 64>;

// Where each pixel's index goes before the lookup. After the unpacks, lane
// L of colour register r holds the pixels whose indices sat at bytes 4r to
// 4r + 3 of lane L; those must be pixels 16r + 4L to 16r + 4L + 3.
constexpr Selector LaneOrder() {
    Selector s{};
    for (int lane = 0; lane < 4; ++lane) {
        for (int r = 0; r < 4; ++r) {
            for (int t = 0; t < 4; ++t) {
                s[16 * lane + 4 * r + t] = static_cast<std::uint8_t>(16 * r + 4 * lane + t);
            }
        }
    }
    return s;
}

constexpr Selector kLaneOrder = LaneOrder();

__m512i Load(const void* bytes) {
    return _mm512_loadu_si512(bytes);
}

// A one-register shuffle through its zero-masking form with every lane
// kept: the plain form trips GCC 12's uninitialised-value warning in its own
// headers.
__m512i ShuffleBytes(__m512i selector, __m512i bytes) {
    return _mm512_maskz_permutexvar_epi8(~__mmask64{0}, selector, bytes);
}

struct Plane {
    __m512i quarter[4];
};

// What a step needs that stays the same for a whole row.
struct LookUpSetup {
    Plane planes[4];
    __m512i laneOrder;

    explicit LookUpSetup(const RowLookupTable& table) : laneOrder(Load(kLaneOrder.data())) {
        for (int p = 0; p < 4; ++p) {
            for (int q = 0; q < 4; ++q) {
                planes[p].quarter[q] = Load(table.planes[p] + 64 * q);
            }
        }
    }
};

__m512i LookUp(const Plane& plane, __m512i indices, __mmask64 upperHalf) {
    const __m512i low = _mm512_permutex2var_epi8(plane.quarter[0], indices, plane.quarter[1]);
    const __m512i high = _mm512_permutex2var_epi8(plane.quarter[2], indices, plane.quarter[3]);
    return _mm512_mask_blend_epi8(upperHalf, low, high);
}

// The colours of 64 pixels, sixteen to a register, in order.
struct Colours64 {
    __m512i sixteen[4];
};

Colours64 LookUpColours(const LookUpSetup& setup, __m512i sourceIndices) {
    const __m512i indices = ShuffleBytes(setup.laneOrder, sourceIndices);
    const __mmask64 upperHalf = _mm512_movepi8_mask(indices);
    const __m512i b0 = LookUp(setup.planes[0], indices, upperHalf);
    const __m512i b1 = LookUp(setup.planes[1], indices, upperHalf);
    const __m512i b2 = LookUp(setup.planes[2], indices, upperHalf);
    const __m512i b3 = LookUp(setup.planes[3], indices, upperHalf);
    const __m512i low01 = _mm512_unpacklo_epi8(b0, b1);
    const __m512i high01 = _mm512_unpackhi_epi8(b0, b1);
    const __m512i low23 = _mm512_unpacklo_epi8(b2, b3);
    const __m512i high23 = _mm512_unpackhi_epi8(b2, b3);
    return {{_mm512_unpacklo_epi16(low01, low23), _mm512_unpackhi_epi16(low01, low23),
             _mm512_unpacklo_epi16(high01, high23), _mm512_unpackhi_epi16(high01, high23)}};
}

// The indices of the `valid` pixels from `source` on, 64 at most; those
// past them read as 0 and are never stored.
__m512i LoadIndices(const std::uint8_t* source, int valid) {
    return valid < 64 ? _mm512_maskz_loadu_epi8((__mmask64{1} << valid) - 1, source) : Load(source);
}

}  // namespace

void DoubleRowAvx512Vbmi(const std::uint8_t* source, int count, const RowLookupTable& table,
                         std::uint32_t* upper, std::uint32_t* lower) {
    const auto Pair = [&](int pixel) { return static_cast<long long>(table.pairs[source[pixel]]); };
    int i = PixelsBeforeAlignment(upper, count, 64);
    DoubleRowScalar(source, i, table, upper, lower);
    for (; i + 8 <= count; i += 8) {
        const __m512i eight = _mm512_setr_epi64(Pair(i), Pair(i + 1), Pair(i + 2), Pair(i + 3),
                                                Pair(i + 4), Pair(i + 5), Pair(i + 6), Pair(i + 7));
        _mm512_storeu_si512(upper + 2 * i, eight);
        _mm512_storeu_si512(lower + 2 * i, eight);
    }
    DoubleRowScalar(source + i, count - i, table, upper + 2 * i, lower + 2 * i);
}

void LookUpRowAvx512Vbmi(const std::uint8_t* source, int count, const RowLookupTable& table,
                         std::uint32_t* colours) {
    const LookUpSetup setup(table);
    for (int i = 0; i < count; i += 64) {
        const int valid = count - i < 64 ? count - i : 64;
        const Colours64 looked = LookUpColours(setup, LoadIndices(source + i, valid));
        for (int k = 0; k < 4; ++k) {
            const int first = 16 * k;
            const int pixels = valid - first >= 16 ? 16 : valid - first;
            if (pixels <= 0) {
                return;
            }
            // Whole steps store unmasked, which is faster; only a row's
            // last, partial step takes masks.
            if (pixels == 16) {
                _mm512_storeu_si512(colours + i + first, looked.sixteen[k]);
            } else {
                _mm512_mask_storeu_epi32(colours + i + first,
                                         static_cast<__mmask16>((1u << pixels) - 1),
                                         looked.sixteen[k]);
            }
        }
    }
}

void StretchRowAvx512(const std::uint8_t* row, const RowLookupTable& table,
                      const StretchColumns& columns, std::uint32_t* colours, std::uint32_t* out) {
    LookUpRowAvx512Vbmi(row, columns.sourceWidth, table, colours);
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
