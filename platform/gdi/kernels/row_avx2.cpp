// Eight pixels per step. Doubling and looking up load each pixel's colour
// (for doubling, the colour twice) with a scalar load and assemble them in
// a register rather than gather them: a gather through the lookup took
// longer than the eight loads on the AMD processors measured, and Intel's
// microcode against gather data sampling slows gathers several times over.
// Stretching: the eight source colours that eight device pixels span are
// loaded at once, and one lane permute lays them into place.
#include <immintrin.h>

#include "platform/gdi/kernels/row_kernels.h"

namespace vandrel::gdi::detail {

void DoubleRowAvx2(const std::uint8_t* source, int count, const RowLookupTable& table,
                   std::uint32_t* upper, std::uint32_t* lower) {
    const auto Pair = [&](int pixel) { return static_cast<long long>(table.pairs[source[pixel]]); };
    int i = PixelsBeforeAlignment(upper, count, 32);
    DoubleRowScalar(source, i, table, upper, lower);
    for (; i + 8 <= count; i += 8) {
        const __m256i low = _mm256_setr_epi64x(Pair(i), Pair(i + 1), Pair(i + 2), Pair(i + 3));
        const __m256i high = _mm256_setr_epi64x(Pair(i + 4), Pair(i + 5), Pair(i + 6), Pair(i + 7));
        auto* up = reinterpret_cast<__m256i*>(upper + 2 * i);
        auto* down = reinterpret_cast<__m256i*>(lower + 2 * i);
        _mm256_storeu_si256(up, low);
        _mm256_storeu_si256(up + 1, high);
        _mm256_storeu_si256(down, low);
        _mm256_storeu_si256(down + 1, high);
    }
    DoubleRowScalar(source + i, count - i, table, upper + 2 * i, lower + 2 * i);
}

void LookUpRowAvx2(const std::uint8_t* source, int count, const RowLookupTable& table,
                   std::uint32_t* colours) {
    const auto Colour = [&](int pixel) { return static_cast<int>(table.colours[source[pixel]]); };
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i eight =
            _mm256_setr_epi32(Colour(i), Colour(i + 1), Colour(i + 2), Colour(i + 3), Colour(i + 4),
                              Colour(i + 5), Colour(i + 6), Colour(i + 7));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(colours + i), eight);
    }
    LookUpRowScalar(source + i, count - i, table, colours + i);
}

void StretchRowAvx2(const std::uint8_t* row, const RowLookupTable& table,
                    const StretchColumns& columns, std::uint32_t* colours, std::uint32_t* out) {
    LookUpRowAvx2(row, columns.sourceWidth, table, colours);
    const auto groups = static_cast<int>(columns.narrow.first.size());
    const std::int32_t* first = columns.narrow.first.data();
    const std::int32_t* offsets = columns.narrow.offsets.data();
    for (int g = 0; g < groups; ++g) {
        const __m256i span =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colours + first[g]));
        const __m256i lanes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets + 8 * g));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 8 * g),
                            _mm256_permutevar8x32_epi32(span, lanes));
    }
    const std::int32_t* source = columns.source.data();
    for (int i = 8 * groups; i < columns.deviceWidth; ++i) {
        out[i] = colours[source[i]];
    }
}

}  // namespace vandrel::gdi::detail
