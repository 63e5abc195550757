// The row kernels of 8-bit copies into true colour, one per instruction set,
// chosen at run time on x86-64 (every 64-bit ARM processor has the NEON
// ones); all of a kind give byte-identical results.
// - The exact x2 copy, the size the program presents every frame: each
//   source pixel goes through the colour lookup once and becomes two pixels
//   side by side, written to both destination rows it covers.
// - The lookup of one row: each source pixel's colour.
// - The row of a copy enlarged by any factor of one or more (Window size,
//   any frame at ratio 1.5): each device pixel takes the colour of the source
//   pixel nearest to it, from the row's colours looked up once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vandrel::gdi {

// The lookup in the forms the kernels read: whole colours; each colour twice,
// as the two pixels a doubled source pixel becomes, for one 64-bit store; and
// each byte of every colour as a plane of its own, which byte shuffles can
// look up 64 pixels at a time. Prepared once per blit, not per row.
struct RowLookupTable {
    alignas(64) std::uint8_t planes[4][256];
    std::uint32_t colours[256];
    std::uint64_t pairs[256];
};
void PrepareRowLookupTable(const std::uint32_t* lookup, RowLookupTable& table);

using DoubleRowKernel = void (*)(const std::uint8_t* source, int count, const RowLookupTable& table,
                                 std::uint32_t* upper, std::uint32_t* lower);
using LookUpRowKernel = void (*)(const std::uint8_t* source, int count, const RowLookupTable& table,
                                 std::uint32_t* colours);

// Where the device pixels of a row take their colours from, the same for
// every row of a copy, so prepared once per copy.
struct StretchColumns {
    // The pixels of a source row.
    int sourceWidth = 0;
    // The device pixels of a row that are written.
    int deviceWidth = 0;
    // The source column of each device pixel written.
    std::vector<std::int32_t> source;
    // The same in groups of N device pixels, one group per vector register
    // (N = 8 and 16; NEON takes the groups of 8 in two): the source column of the group's first
    // pixel and, N per group, each pixel's column less that one. An enlarging copy spans at most N
    // source columns in N device pixels, so these stay below N.
    template <int N>
    struct Groups {
        std::vector<std::int32_t> first;
        std::vector<std::int32_t> offsets;
    };
    Groups<8> narrow;
    Groups<16> wide;
    // The same as runs of one colour, for the plain loop, when every source
    // column spans at least three device pixels: the written pixel where
    // each column's run starts, for the columns whose runs start among the
    // written pixels, from `firstColumn` on; and the widest run's width
    // rounded up to whole 16-byte blocks of four pixels, which is what each
    // run writes. `blockPixels` is 0 when the runs are shorter.
    struct Runs {
        std::int32_t firstColumn = 0;
        std::vector<std::int32_t> start;
        int blockPixels = 0;
    };
    Runs runs;
};
// Of a row of `deviceWidth` device pixels, the `count` from `first` on are
// written (all inside the row); device pixel i takes source column
// i * sourceWidth / deviceWidth. deviceWidth must be at least sourceWidth,
// and both positive.
void PrepareStretchColumns(int sourceWidth, int deviceWidth, int first, int count,
                           StretchColumns& columns);
// Colours that stretch kernels read past the last of a source row's; their
// values do not matter.
inline constexpr int kStretchColourPadding = 16;
// Writes the columns.deviceWidth pixels of one device row from the 8-bit
// source row `row` of columns.sourceWidth pixels. `colours` is room for the
// row's colours and kStretchColourPadding more, where a kernel may look the
// row up once before laying it out.
using StretchRowKernel = void (*)(const std::uint8_t* row, const RowLookupTable& table,
                                  const StretchColumns& columns, std::uint32_t* colours,
                                  std::uint32_t* out);

enum class BlitPath { kScalar, kNeon, kAvx2, kAvx512Vbmi };
// Slowest first among the paths of one processor family: a build holds the
// plain loops and the paths of the processor it is built for.
inline constexpr std::array kAllBlitPaths{BlitPath::kScalar, BlitPath::kNeon, BlitPath::kAvx2,
                                          BlitPath::kAvx512Vbmi};

bool IsBlitPathSupported(BlitPath path);
BlitPath FastestBlitPath();
std::string_view BlitPathName(BlitPath path);
// The kernel of a supported path; the scalar one for a path this CPU or
// build lacks; the AVX2 one for a wider path with no kernel of its own.
DoubleRowKernel DoubleRowKernelOf(BlitPath path);
LookUpRowKernel LookUpRowKernelOf(BlitPath path);
StretchRowKernel StretchRowKernelOf(BlitPath path);

// The three kernels of one path.
struct RowKernels {
    DoubleRowKernel doubleRow;
    LookUpRowKernel lookUp;
    StretchRowKernel stretch;
};
RowKernels RowKernelsOf(BlitPath path);

namespace detail {

// Pixels to do one by one first so that the wide stores into `upper` start
// on a `vectorBytes` boundary: a store split across two cache lines costs
// about twice as much, and each pixel fills 8 bytes, so alignment is only
// reachable from an 8-byte boundary.
inline int PixelsBeforeAlignment(const std::uint32_t* upper, int count, int vectorBytes) {
    const auto address = reinterpret_cast<std::uintptr_t>(upper);
    if (address % 8 != 0) {
        return 0;
    }
    const int head = static_cast<int>((vectorBytes - address % vectorBytes) % vectorBytes) / 8;
    return head < count ? head : count;
}

void DoubleRowScalar(const std::uint8_t* source, int count, const RowLookupTable& table,
                     std::uint32_t* upper, std::uint32_t* lower);
void DoubleRowNeon(const std::uint8_t* source, int count, const RowLookupTable& table,
                   std::uint32_t* upper, std::uint32_t* lower);
void DoubleRowAvx2(const std::uint8_t* source, int count, const RowLookupTable& table,
                   std::uint32_t* upper, std::uint32_t* lower);
void DoubleRowAvx512Vbmi(const std::uint8_t* source, int count, const RowLookupTable& table,
                         std::uint32_t* upper, std::uint32_t* lower);

void LookUpRowScalar(const std::uint8_t* source, int count, const RowLookupTable& table,
                     std::uint32_t* colours);
void LookUpRowNeon(const std::uint8_t* source, int count, const RowLookupTable& table,
                   std::uint32_t* colours);
void LookUpRowAvx2(const std::uint8_t* source, int count, const RowLookupTable& table,
                   std::uint32_t* colours);
void LookUpRowAvx512Vbmi(const std::uint8_t* source, int count, const RowLookupTable& table,
                         std::uint32_t* colours);

void StretchRowScalar(const std::uint8_t* row, const RowLookupTable& table,
                      const StretchColumns& columns, std::uint32_t* colours, std::uint32_t* out);
void StretchRowNeon(const std::uint8_t* row, const RowLookupTable& table,
                    const StretchColumns& columns, std::uint32_t* colours, std::uint32_t* out);
void StretchRowAvx2(const std::uint8_t* row, const RowLookupTable& table,
                    const StretchColumns& columns, std::uint32_t* colours, std::uint32_t* out);
void StretchRowAvx512(const std::uint8_t* row, const RowLookupTable& table,
                      const StretchColumns& columns, std::uint32_t* colours, std::uint32_t* out);

}  // namespace detail
}  // namespace vandrel::gdi
