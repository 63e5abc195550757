#include <cassert>
#include <cstring>

#include "platform/gdi/kernels/row_kernels.h"

namespace vandrel::gdi {

void PrepareRowLookupTable(const std::uint32_t* lookup, RowLookupTable& table) {
    for (int i = 0; i < 256; ++i) {
        table.colours[i] = lookup[i];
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

void DoubleRowScalar(const std::uint8_t* source, int count, const RowLookupTable& table,
                     std::uint32_t* upper, std::uint32_t* lower) {
    for (int i = 0; i < count; ++i) {
        // Both copies of a pixel in one 64-bit store.
        const std::uint64_t pair = table.colours[source[i]] * std::uint64_t{0x100000001};
        std::memcpy(upper + 2 * i, &pair, sizeof pair);
        std::memcpy(lower + 2 * i, &pair, sizeof pair);
    }
}

void LookUpRowScalar(const std::uint8_t* source, int count, const RowLookupTable& table,
                     std::uint32_t* colours) {
    for (int i = 0; i < count; ++i) {
        colours[i] = table.colours[source[i]];
    }
}

void StretchRowScalar(const std::uint32_t* colours, const StretchColumns& columns,
                      std::uint32_t* out) {
    const std::int32_t* source = columns.source.data();
    for (int i = 0; i < columns.deviceWidth; ++i) {
        out[i] = colours[source[i]];
    }
}

}  // namespace detail
}  // namespace vandrel::gdi
