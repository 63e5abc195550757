// Sixteen pixels per step, with no load of a colour of its own: each byte of
// the colours is looked up as a plane of its own with four-register byte
// lookups (64 entries each, so four of them cover a plane's 256), and the
// interleaving store lays the four planes down as colours, the low byte
// first. The 32 vector registers hold one plane and the indices, not four
// planes, so a block of up to 256 pixels is looked up plane by plane and then
// interleaved. That takes fewer instructions a pixel than loading each
// pixel's colour on its own, even unrolled.
// Stretching: the eight source colours that eight device pixels span are
// loaded at once, and a two-register byte lookup lays them into place.
#include <arm_neon.h>

#include "platform/gdi/kernels/row_kernels.h"

namespace vandrel::gdi::detail {
namespace {

constexpr int kGroup = 16;           // pixels whose indices fill one register
constexpr int kQuarter = 64;         // entries of a plane that one lookup reaches
constexpr int kBlockGroups = 16;     // groups looked up per pass over the planes
constexpr int kColourRegister = 64;  // bytes of the colours of a group, four registers

// The four bytes of each pixel's colour, a register of each per group of
// pixels, the group's four side by side so that one load brings them back.
struct PlaneBlock {
    alignas(16) std::uint8_t bytes[kBlockGroups][4][kGroup];
};

// Looks up the `groups` groups of indices from `source` on, plane by plane.
void LookUpPlanes(const std::uint8_t* source, int groups, const RowLookupTable& table,
                  PlaneBlock& block) {
    // Each quarter of a plane wants the indices less its start; made once
    // for all four planes. An index below the quarter wraps round to 192 or
    // more, which the lookup leaves out as it does one above.
    alignas(16) std::uint8_t quarterIndices[kBlockGroups][4][kGroup];
    for (int g = 0; g < groups; ++g) {
        const uint8x16_t indices = vld1q_u8(source + kGroup * g);
        const uint8x16x4_t quarters = {{indices, vsubq_u8(indices, vdupq_n_u8(kQuarter)),
                                        vsubq_u8(indices, vdupq_n_u8(2 * kQuarter)),
                                        vsubq_u8(indices, vdupq_n_u8(3 * kQuarter))}};
        vst1q_u8_x4(quarterIndices[g][0], quarters);
    }
    for (int p = 0; p < 4; ++p) {
        const std::uint8_t* entries = table.planes[p];
        const uint8x16x4_t q0 = vld1q_u8_x4(entries);
        const uint8x16x4_t q1 = vld1q_u8_x4(entries + kQuarter);
        const uint8x16x4_t q2 = vld1q_u8_x4(entries + 2 * kQuarter);
        const uint8x16x4_t q3 = vld1q_u8_x4(entries + 3 * kQuarter);
        for (int g = 0; g < groups; ++g) {
            const uint8x16x4_t indices = vld1q_u8_x4(quarterIndices[g][0]);
            uint8x16_t bytes = vqtbl4q_u8(q0, indices.val[0]);
            bytes = vqtbx4q_u8(bytes, q1, indices.val[1]);
            bytes = vqtbx4q_u8(bytes, q2, indices.val[2]);
            bytes = vqtbx4q_u8(bytes, q3, indices.val[3]);
            vst1q_u8(block.bytes[g][p], bytes);
        }
    }
}

int GroupsInBlock(int pixels) {
    const int groups = pixels / kGroup;
    return groups < kBlockGroups ? groups : kBlockGroups;
}

std::uint8_t* Bytes(std::uint32_t* colours) {
    return reinterpret_cast<std::uint8_t*>(colours);
}

}  // namespace

void DoubleRowNeon(const std::uint8_t* source, int count, const RowLookupTable& table,
                   std::uint32_t* upper, std::uint32_t* lower) {
    int i = 0;
    for (int groups = GroupsInBlock(count); groups > 0; groups = GroupsInBlock(count - i)) {
        PlaneBlock block;
        LookUpPlanes(source + i, groups, table, block);
        std::uint8_t* upperBlock = Bytes(upper + 2 * i);
        for (int g = 0; g < groups; ++g) {
            // Each plane's bytes side by side with themselves lay every
            // colour down twice: the first eight pixels, then the second.
            const uint8x16x4_t planes = vld1q_u8_x4(block.bytes[g][0]);
            const uint8x16x4_t first = {
                {vzip1q_u8(planes.val[0], planes.val[0]), vzip1q_u8(planes.val[1], planes.val[1]),
                 vzip1q_u8(planes.val[2], planes.val[2]), vzip1q_u8(planes.val[3], planes.val[3])}};
            const uint8x16x4_t second = {
                {vzip2q_u8(planes.val[0], planes.val[0]), vzip2q_u8(planes.val[1], planes.val[1]),
                 vzip2q_u8(planes.val[2], planes.val[2]), vzip2q_u8(planes.val[3], planes.val[3])}};
            vst4q_u8(upperBlock + 2 * kColourRegister * g, first);
            vst4q_u8(upperBlock + 2 * kColourRegister * g + kColourRegister, second);
        }
        // The lower row is the same. Storing each register twice makes the
        // compiler copy every register first, as the interleaving store
        // wants its registers in a row; copying the finished block takes
        // fewer instructions, and long after its stores.
        std::uint8_t* lowerBlock = Bytes(lower + 2 * i);
        for (int half = 0; half < 2 * groups; ++half) {
            vst1q_u8_x4(lowerBlock + kColourRegister * half,
                        vld1q_u8_x4(upperBlock + kColourRegister * half));
        }
        i += kGroup * groups;
    }
    DoubleRowScalar(source + i, count - i, table, upper + 2 * i, lower + 2 * i);
}

void LookUpRowNeon(const std::uint8_t* source, int count, const RowLookupTable& table,
                   std::uint32_t* colours) {
    int i = 0;
    for (int groups = GroupsInBlock(count); groups > 0; groups = GroupsInBlock(count - i)) {
        PlaneBlock block;
        LookUpPlanes(source + i, groups, table, block);
        for (int g = 0; g < groups; ++g, i += kGroup) {
            vst4q_u8(Bytes(colours + i), vld1q_u8_x4(block.bytes[g][0]));
        }
    }
    LookUpRowScalar(source + i, count - i, table, colours + i);
}

void StretchRowNeon(const std::uint8_t* row, const RowLookupTable& table,
                    const StretchColumns& columns, std::uint32_t* colours, std::uint32_t* out) {
    LookUpRowNeon(row, columns.sourceWidth, table, colours);
    const auto groups = static_cast<int>(columns.narrow.first.size());
    const std::int32_t* first = columns.narrow.first.data();
    const std::int32_t* offsets = columns.narrow.offsets.data();
    // A colour's offset k in the span becomes the byte indices 4k to 4k + 3
    // of its four bytes: k times 0x04040404, plus 0x03020100.
    const int32x4_t everyByte = vdupq_n_s32(0x04040404);
    const int32x4_t byteInColour = vdupq_n_s32(0x03020100);
    for (int g = 0; g < groups; ++g) {
        const uint8x16x2_t span =
            vld1q_u8_x2(reinterpret_cast<const std::uint8_t*>(colours + first[g]));
        const int32x4x2_t lanes = vld1q_s32_x2(offsets + 8 * g);
        const uint8x16x2_t placed = {
            {vqtbl2q_u8(span,
                        vreinterpretq_u8_s32(vmlaq_s32(byteInColour, lanes.val[0], everyByte))),
             vqtbl2q_u8(span,
                        vreinterpretq_u8_s32(vmlaq_s32(byteInColour, lanes.val[1], everyByte)))}};
        vst1q_u8_x2(Bytes(out + 8 * g), placed);
    }
    const std::int32_t* source = columns.source.data();
    for (int i = 8 * groups; i < columns.deviceWidth; ++i) {
        out[i] = colours[source[i]];
    }
}

}  // namespace vandrel::gdi::detail
