// Reduces the program's 256 x 256 true-colour square to a few hundred
// colours: leptonica's median cut chooses the colours, and Floyd-Steinberg
// error diffusion spreads what each pixel misses over its neighbours, so
// smooth gradients keep no bands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/image/square_scaler.h"

namespace vandrel::image {

struct ReducedSquare {
    std::vector<std::uint32_t> colours;  // 0xRRGGBB, at most the count asked for
    std::array<std::uint8_t, kSquareSide * kSquareSide> indices{};  // into colours, as the square
};

// `count`: 2 to 256 colours. Nothing only when leptonica fails.
std::optional<ReducedSquare> ReduceColours(const TrueColourSquare& square, int count);

}  // namespace vandrel::image
