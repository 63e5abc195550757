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

// Source column c's run starts at the first device pixel i for which
// i * sourceWidth / deviceWidth reaches c.
void PrepareRuns(int sourceWidth, int deviceWidth, int first, int count, StretchColumns& columns) {
    StretchColumns::Runs& runs = columns.runs;
    runs.start.clear();
    runs.blockPixels = 0;
    if (deviceWidth < 3 * sourceWidth || count == 0) {
        return;
    }
    const int widest = (deviceWidth + sourceWidth - 1) / sourceWidth;
    runs.blockPixels = (widest + 3) / 4 * 4;
    runs.firstColumn = columns.source.front();
    for (std::int32_t c = runs.firstColumn; c <= columns.source.back(); ++c) {
        const auto start = static_cast<std::int32_t>(
            (std::int64_t{c} * deviceWidth + sourceWidth - 1) / sourceWidth - first);
        if (start < 0) {
            runs.firstColumn = c + 1;
        } else {
            runs.start.push_back(start);
        }
    }
}

}  // namespace

void PrepareStretchColumns(int sourceWidth, int deviceWidth, int first, int count,
                           StretchColumns& columns) {
    assert(sourceWidth > 0 && deviceWidth >= sourceWidth && first >= 0 && count >= 0 &&
           first + count <= deviceWidth);
    columns.sourceWidth = sourceWidth;
    columns.deviceWidth = count;
    columns.source.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        columns.source[static_cast<std::size_t>(i)] =
            static_cast<std::int32_t>(std::int64_t{first + i} * sourceWidth / deviceWidth);
    }
    GroupColumns(columns.source, columns.narrow);
    GroupColumns(columns.source, columns.wide);
    PrepareRuns(sourceWidth, deviceWidth, first, count, columns);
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

namespace {

// One source column's two-pixel pair of colours written over `Quads` blocks
// of four pixels from `out` (`quads` when Quads is 0); the run may be
// shorter, and the next run writes over the rest.
template <int Quads>
void WriteRunBlock(std::uint64_t pair, int quads, std::uint32_t* out) {
    const std::uint64_t quad[2] = {pair, pair};
    const int blocks = Quads > 0 ? Quads : quads;
    for (int b = 0; b < blocks; ++b) {
        std::memcpy(out + 4 * b, quad, sizeof quad);
    }
}

// Writes each run whose block ends inside the row as one block, its colour
// looked up as it is written; the pixels before the first run and from the
// first block that would pass the row's end on are written one by one.
template <int Quads>
void StretchRuns(const std::uint8_t* row, const RowLookupTable& table,
                 const StretchColumns& columns, std::uint32_t* out) {
    const StretchColumns::Runs& runs = columns.runs;
    const std::int32_t* source = columns.source.data();
    const std::int32_t* start = runs.start.data();
    const auto count = static_cast<int>(runs.start.size());
    const int width = columns.deviceWidth;
    const int block = runs.blockPixels;
    const int quads = block / 4;
    const auto Pixel = [&](int i) { out[i] = table.colours[row[source[i]]]; };
    const int head = count > 0 ? start[0] : width;
    for (int i = 0; i < head; ++i) {
        Pixel(i);
    }
    const std::uint8_t* runSource = row + runs.firstColumn;
    int k = 0;
    for (; k < count && start[k] + block <= width; ++k) {
        WriteRunBlock<Quads>(table.pairs[runSource[k]], quads, out + start[k]);
    }
    for (int i = k < count ? start[k] : width; i < width; ++i) {
        Pixel(i);
    }
}

}  // namespace

void StretchRowScalar(const std::uint8_t* row, const RowLookupTable& table,
                      const StretchColumns& columns, std::uint32_t* colours, std::uint32_t* out) {
    // Wide runs: each run's colour is looked up once, straight from the
    // source row, and stored in 16-byte blocks, which the window's image
    // takes faster than a store per pair of pixels.
    switch (columns.runs.blockPixels) {
        case 0:
            break;
        case 4:
            return StretchRuns<1>(row, table, columns, out);
        case 8:
            return StretchRuns<2>(row, table, columns, out);
        default:
            return StretchRuns<0>(row, table, columns, out);
    }
    LookUpRowScalar(row, columns.sourceWidth, table, colours);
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
