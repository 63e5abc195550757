// Writers for the 256-colour picture files that Qt cannot write, GIF and
// PCX, shared by the loader's tests and the fuzzers' seeds. Each takes a
// picture as 256 colours (0xRRGGBB) and one index a pixel, top row first.
#pragma once

#include <cstdint>
#include <vector>

namespace vandrel::testing {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> colours;  // 256 of them
    std::vector<std::uint8_t> indices;   // width x height
};

namespace detail {

inline void Put16(std::vector<std::uint8_t>& out, int value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// GIF's LZW with 8-bit codes, kept at 9 bits a code by starting the table
// again before it grows: a valid stream, if a long one, with no dictionary.
inline void PutLzw(std::vector<std::uint8_t>& out, const std::vector<std::uint8_t>& indices) {
    constexpr int kClear = 256;
    constexpr int kEnd = 257;
    constexpr int kLiteralsPerTable = 250;
    std::vector<std::uint8_t> packed;
    std::uint32_t bits = 0;
    int held = 0;
    auto code = [&](int value) {
        bits |= static_cast<std::uint32_t>(value) << held;
        held += 9;
        while (held >= 8) {
            packed.push_back(static_cast<std::uint8_t>(bits));
            bits >>= 8;
            held -= 8;
        }
    };
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i % kLiteralsPerTable == 0) {
            code(kClear);
        }
        code(indices[i]);
    }
    code(kEnd);
    if (held > 0) {
        packed.push_back(static_cast<std::uint8_t>(bits));
    }
    out.push_back(8);  // the smallest code size
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t count = std::min<std::size_t>(255, packed.size() - at);
        out.push_back(static_cast<std::uint8_t>(count));
        out.insert(out.end(), packed.begin() + static_cast<std::ptrdiff_t>(at),
                   packed.begin() + static_cast<std::ptrdiff_t>(at + count));
    }
    out.push_back(0);
}

inline void PutImage(std::vector<std::uint8_t>& out, int width, int height,
                     const std::vector<std::uint8_t>& indices) {
    out.push_back(0x2C);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, width);
    Put16(out, height);
    out.push_back(0);  // no colour table of its own, not interlaced
    PutLzw(out, indices);
}

}  // namespace detail

// A GIF89a file: the picture, then `extraFrames` one-pixel frames after it,
// as an animation whose later frames a reader of the first must not need.
inline std::vector<std::uint8_t> GifFile(const IndexedPicture& picture, int extraFrames = 0) {
    std::vector<std::uint8_t> out{'G', 'I', 'F', '8', '9', 'a'};
    detail::Put16(out, picture.width);
    detail::Put16(out, picture.height);
    out.insert(out.end(), {0xF7, 0, 0});  // a global table of 256 colours
    for (const std::uint32_t colour : picture.colours) {
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                    static_cast<std::uint8_t>(colour)});
    }
    detail::PutImage(out, picture.width, picture.height, picture.indices);
    for (int frame = 0; frame < extraFrames; ++frame) {
        out.insert(out.end(), {0x21, 0xF9, 4, 0, 1, 0, 0, 0});  // each shown for 1/100 s
        detail::PutImage(out, 1, 1, {static_cast<std::uint8_t>(frame)});
    }
    out.push_back(0x3B);
    return out;
}

// An 8-bit, single-plane, run-length encoded PCX file, as the program's
// reader takes it.
inline std::vector<std::uint8_t> PcxFile(const IndexedPicture& picture) {
    std::vector<std::uint8_t> out(128, 0);
    out[0] = 10;
    out[1] = 5;
    out[2] = 1;
    out[3] = 8;
    const int bytesPerLine = (picture.width + 1) & ~1;
    auto put16At = [&](std::size_t at, int value) {
        out[at] = static_cast<std::uint8_t>(value);
        out[at + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    put16At(8, picture.width - 1);
    put16At(10, picture.height - 1);
    out[65] = 1;
    put16At(66, bytesPerLine);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < bytesPerLine; ++x) {
            const std::uint8_t value =
                x < picture.width ? picture.indices[static_cast<std::size_t>(y * picture.width + x)]
                                  : 0;
            if (value >= 0xC0) {
                out.push_back(0xC1);  // a run of one, so it is not read as a count
            }
            out.push_back(value);
        }
    }
    out.push_back(12);
    for (const std::uint32_t colour : picture.colours) {
        out.insert(out.end(),
                   {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                    static_cast<std::uint8_t>(colour)});
    }
    return out;
}

}  // namespace vandrel::testing
