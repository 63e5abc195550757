// Advanced SIMD is part of every 64-bit ARM processor: no check is needed.
#include "engine/kernels/frame_kernels.h"

#include <arm_neon.h>

namespace vandrel::engine::detail {

namespace {

constexpr int kQuarter = 64;  // source bytes one four-register lookup reaches
constexpr int kChunk = 16;    // destination bytes per register
constexpr int kChunks = kFrameSide / kChunk;

}  // namespace

void RenderRowsNeon(const std::uint8_t* columnMap, const RowJob* rows) {
    // A four-register byte lookup reaches 64 bytes, a quarter of a source
    // row, so each 16-byte chunk of a destination row takes four: the first
    // zeroes what lies outside its quarter, the other three fill in only
    // what lies inside theirs. Each quarter wants the indices less its start;
    // those are the same for every row, so they are made once per frame.
    uint8x16x4_t quarterIndices[kChunks];
    for (int chunk = 0; chunk < kChunks; ++chunk) {
        std::uint8_t sourceColumnOf[kChunk];
        for (int d = 0; d < kChunk; ++d) {
            sourceColumnOf[d] = columnMap[kFrameSide - 1 - (chunk * kChunk + d)];
        }
        const uint8x16_t columns = vld1q_u8(sourceColumnOf);
        for (int quarter = 0; quarter < 4; ++quarter) {
            // An index below the quarter wraps round to 192 or more, which
            // the lookup leaves out as it does one above.
            quarterIndices[chunk].val[quarter] =
                vsubq_u8(columns, vdupq_n_u8(static_cast<std::uint8_t>(quarter * kQuarter)));
        }
    }
    for (int y = 0; y < kFrameSide; ++y) {
        const std::uint8_t* source = rows[y].source;
        std::uint8_t* dest = rows[y].dest;
        const uint8x16x4_t q0 = vld1q_u8_x4(source);
        const uint8x16x4_t q1 = vld1q_u8_x4(source + kQuarter);
        const uint8x16x4_t q2 = vld1q_u8_x4(source + 2 * kQuarter);
        const uint8x16x4_t q3 = vld1q_u8_x4(source + 3 * kQuarter);
        for (int chunk = 0; chunk < kChunks; ++chunk) {
            const uint8x16x4_t& indices = quarterIndices[chunk];
            uint8x16_t bytes = vqtbl4q_u8(q0, indices.val[0]);
            bytes = vqtbx4q_u8(bytes, q1, indices.val[1]);
            bytes = vqtbx4q_u8(bytes, q2, indices.val[2]);
            bytes = vqtbx4q_u8(bytes, q3, indices.val[3]);
            vst1q_u8(dest + chunk * kChunk, bytes);
        }
    }
}

}  // namespace vandrel::engine::detail
