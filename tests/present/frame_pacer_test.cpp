// Frames at the screen's pace: on their cadence through small delays, never
// in a burst after a long one, and as fast as they come without a pace.
#include <gtest/gtest.h>

#include <chrono>

#include "present/frame_pacer.h"

namespace {

using namespace std::chrono_literals;
using vandrel::present::FrameIntervalFor;
using vandrel::present::FramePacer;

constexpr auto kInterval = 16667us;
const FramePacer::Clock::time_point kStart{1000s};

TEST(FramePacerTest, TheFirstFrameIsDueAtOnce) {
    const FramePacer pacer(kInterval);
    EXPECT_EQ(pacer.TimeUntilDue(kStart), 0us);
}

TEST(FramePacerTest, KeepsTheCadenceThroughSmallDelays) {
    FramePacer pacer(kInterval);
    pacer.Shown(kStart);
    EXPECT_EQ(pacer.TimeUntilDue(kStart), kInterval);
    // Shown 3 ms late: the next one is still due on the cadence, 3 ms sooner.
    pacer.Shown(kStart + kInterval + 3ms);
    EXPECT_EQ(pacer.TimeUntilDue(kStart + kInterval + 3ms), kInterval - 3ms);
}

TEST(FramePacerTest, StartsAgainAfterALongDelayInsteadOfCatchingUp) {
    FramePacer pacer(kInterval);
    pacer.Shown(kStart);
    const auto late = kStart + 10 * kInterval;
    pacer.Shown(late);
    EXPECT_EQ(pacer.TimeUntilDue(late), kInterval);
}

TEST(FramePacerTest, WithoutAPaceEveryFrameIsDue) {
    FramePacer pacer(0us);
    pacer.Shown(kStart);
    EXPECT_EQ(pacer.TimeUntilDue(kStart), 0us);
}

TEST(FramePacerTest, IntervalFollowsTheScreenOrSixtyWhenUnknown) {
    EXPECT_EQ(FrameIntervalFor(60.0), 16667us);
    EXPECT_EQ(FrameIntervalFor(144.0), 6944us);
    EXPECT_EQ(FrameIntervalFor(0.0), 16667us);
    EXPECT_EQ(FrameIntervalFor(-1.0), 16667us);
    EXPECT_EQ(FrameIntervalFor(1e9), 16667us);
}

}  // namespace
