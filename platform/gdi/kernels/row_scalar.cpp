#include <bit>
#include <cassert>
#include <cstring>

#include "platform/gdi/kernels/row_kernels.h"

namespace vandrel::gdi {

void PrepareRowLookupTable(const std::uint32_t* lookup, RowLookupTable& table) {
    for (int i = 0; i < 256; ++i) {
        table.colours[i] = lookup[i];
        table.pairs[i] = lookup[i] * std::uint64_t{0x100000001};
        for (int plane = 0; plane < 4; ++plane) {
            table.planes[plane][i] = static_cast<std::uint8_t>(lookup[i] >> (8 * plane));
        }
    }
}

namespace {

template <int N>
void GroupColumns(const std::vector<std::int32_t>& source, StretchColumns::Groups<N>& groups) {
    const std::size_t count = source.size() / N;
    groups.first.resize(count);
    groups.offsets.resize(count * N);
    for (std::size_t g = 0; g < count; ++g) {
        const std::int32_t first = source[N * g];
        groups.first[g] = first;
        for (std::size_t k = 0; k < N; ++k) {
            groups.offsets[N * g + k] = source[N * g + k] - first;
        }
    }
}

}  // namespace

void PrepareStretchColumns(int sourceWidth, int deviceWidth, int first, int count,
                           StretchColumns& columns) {
    assert(sourceWidth > 0 && deviceWidth >= sourceWidth && first >= 0 && count >= 0 &&
           first + count <= deviceWidth);
    columns.deviceWidth = count;
    columns.source.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        columns.source[static_cast<std::size_t>(i)] =
            static_cast<std::int32_t>(std::int64_t{first + i} * sourceWidth / deviceWidth);
    }
    GroupColumns(columns.source, columns.narrow);
    GroupColumns(columns.source, columns.wide);
}

namespace detail {

// The destination is a window's image, whose lines the display server has
// just read on another core: each line written must first be fetched for
// ownership, and narrow stores keep few such fetches in flight. So these
// loops write 64-bit pairs of pixels, and the lower row of a doubled pair is
// copied from the upper one, still in the cache, by memcpy's wide stores.
static_assert(std::endian::native == std::endian::little,
              "a 64-bit store of two pixels puts the first at the lower address");

void DoubleRowScalar(const std::uint8_t* source, int count, const RowLookupTable& table,
                     std::uint32_t* upper, std::uint32_t* lower) {
    for (int i = 0; i < count; ++i) {
        std::memcpy(upper + 2 * i, &table.pairs[source[i]], sizeof(std::uint64_t));
    }
    std::memcpy(lower, upper, static_cast<std::size_t>(count) * sizeof(std::uint64_t));
}

void LookUpRowScalar(const std::uint8_t* source, int count, const RowLookupTable& table,
                     std::uint32_t* colours) {
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        const std::uint64_t pair =
            table.colours[source[i]] | std::uint64_t{table.colours[source[i + 1]]} << 32;
        std::memcpy(colours + i, &pair, sizeof pair);
    }
    if (i < count) {
        colours[i] = table.colours[source[i]];
    }
}

void StretchRowScalar(const std::uint32_t* colours, const StretchColumns& columns,
                      std::uint32_t* out) {
    const std::int32_t* source = columns.source.data();
    // Read once: the stores through `out` might otherwise change it.
    const int width = columns.deviceWidth;
    int i = 0;
    for (; i + 2 <= width; i += 2) {
        const std::uint64_t pair = colours[source[i]] | std::uint64_t{colours[source[i + 1]]} << 32;
        std::memcpy(out + i, &pair, sizeof pair);
    }
    if (i < width) {
        out[i] = colours[source[i]];
    }
}

}  // namespace detail
}  // namespace vandrel::gdi
