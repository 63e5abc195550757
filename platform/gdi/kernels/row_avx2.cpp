// Eight pixels per step. Doubling and looking up: one gather through the
// lookup, then for doubling two lane permutes lay each colour down twice.
// Stretching: the eight source colours that eight device pixels span are
// loaded at once, and one lane permute lays them into place.
#include <immintrin.h>

#include "platform/gdi/kernels/row_kernels.h"

namespace vandrel::gdi::detail {

void DoubleRowAvx2(const std::uint8_t* source, int count, const RowLookupTable& table,
                   std::uint32_t* upper, std::uint32_t* lower) {
    const __m256i firstHalf = _mm256_setr_epi32(0, 0, 1, 1, 2, 2, 3, 3);
    const __m256i secondHalf = _mm256_setr_epi32(4, 4, 5, 5, 6, 6, 7, 7);
    const auto* entries = reinterpret_cast<const int*>(table.colours);
    // Rows below share the alignment of the row above when the image's
    // stride is a multiple of the vector, as window images' strides are.
    int i = PixelsBeforeAlignment(upper, count, 32);
    DoubleRowScalar(source, i, table, upper, lower);
    for (; i + 8 <= count; i += 8) {
        const __m256i indices =
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + i)));
        const __m256i colours = _mm256_i32gather_epi32(entries, indices, 4);
        const __m256i low = _mm256_permutevar8x32_epi32(colours, firstHalf);
        const __m256i high = _mm256_permutevar8x32_epi32(colours, secondHalf);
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
    const auto* entries = reinterpret_cast<const int*>(table.colours);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i indices =
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(source + i)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(colours + i),
                            _mm256_i32gather_epi32(entries, indices, 4));
    }
    LookUpRowScalar(source + i, count - i, table, colours + i);
}

void StretchRowAvx2(const std::uint32_t* colours, const StretchColumns& columns,
                    std::uint32_t* out) {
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
