// The frame rate on the picture: measured over whole seconds, and written in
// the bottom left corner of the frame, ink on paper, touching nothing else.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "present/frame_rate_overlay.h"

namespace {

using namespace std::chrono_literals;
using vandrel::present::DrawCornerText;
using vandrel::present::FrameRateMeter;

TEST(FrameRateMeterTest, SaysNothingUntilASecondHasPassedThenTheRate) {
    FrameRateMeter meter;
    const FrameRateMeter::Clock::time_point start{5000s};
    EXPECT_EQ(meter.Text(), "FPS: -");
    // A frame every 1/60 s: sixty intervals make the first second.
    for (int frame = 0; frame <= 60; ++frame) {
        meter.Count(start + frame * 16667us);
    }
    EXPECT_EQ(meter.Text(), "FPS: 60.0");
    // The next second is slower: the rate follows it, not the average.
    for (int frame = 1; frame <= 30; ++frame) {
        meter.Count(start + 60 * 16667us + frame * 33334us);
    }
    EXPECT_EQ(meter.Text(), "FPS: 30.0");
}

TEST(CornerTextTest, WritesInkOnPaperInTheBottomLeftCornerOnly) {
    constexpr std::uint8_t kPicture = 100;
    constexpr std::uint8_t kInk = 255;
    constexpr std::uint8_t kPaper = 0;
    std::vector<std::uint8_t> frame(256 * 256, kPicture);
    auto row = [&frame](int y) { return frame.data() + 256 * y; };
    DrawCornerText("F1", kInk, kPaper, vandrel::engine::RowAccessor(row));

    // Two characters of five columns, each after a column of paper, and a
    // last column of paper: 13 wide; seven rows between two of paper: 9
    // high; two pixels from the left and bottom edges.
    const std::array<std::string, 9> expected{
        ".............", ".#####...#...", ".#......##...", ".#.......#...", ".####....#...",
        ".#.......#...", ".#.......#...", ".#......###..", ".............",
    };
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            std::uint8_t want = kPicture;
            if (y >= 245 && y < 254 && x >= 2 && x < 15) {
                want = expected[y - 245][x - 2] == '#' ? kInk : kPaper;
            }
            ASSERT_EQ(frame[256 * y + x], want) << "at " << x << ", " << y;
        }
    }
}

}  // namespace
