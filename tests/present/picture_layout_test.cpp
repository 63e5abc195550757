// Where the picture goes: the largest whole enlargement that fits, centred;
// smaller than the picture only in a window too small for it.
#include <gtest/gtest.h>

#include <string>

#include "present/picture_layout.h"

namespace {

// The client size of a window and the picture's expected rectangle in it, given as left, top,
// right, bottom.
struct Placement {
    const char* name;
    CSize client;
    CRect picture;
};

class PictureLayoutTest : public ::testing::TestWithParam<Placement> {};

TEST_P(PictureLayoutTest, PlacesThePicture) {
    // The picture is 256 pixels square. For 1920 by 1080, 1080 / 256 gives a whole factor of 4, so
    // the picture is 1024 wide, at (1920 - 1024) / 2 = 448 from the left and (1080 - 1024) / 2 =
    // 28 from the top. For 511 by 600 the factor is 1, so it sits at 127, 172.
    const CRect placed = vandrel::present::PictureRect(GetParam().client, 256);
    EXPECT_EQ(placed.left, GetParam().picture.left);
    EXPECT_EQ(placed.top, GetParam().picture.top);
    EXPECT_EQ(placed.right, GetParam().picture.right);
    EXPECT_EQ(placed.bottom, GetParam().picture.bottom);
}

// Each case is named after its Placement name, so the names must be unique and valid test
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Windows, PictureLayoutTest,
    ::testing::Values(Placement{"Screen1024x768", {1024, 768}, {128, 0, 896, 768}},
                      Placement{"Screen1920x1080", {1920, 1080}, {448, 28, 1472, 1052}},
                      Placement{"Portrait", {768, 1024}, {0, 128, 768, 896}},
                      Placement{"ExactlyThePicture", {256, 256}, {0, 0, 256, 256}},
                      Placement{"JustShortOfTwice", {511, 600}, {127, 172, 383, 428}},
                      Placement{"PreviewSmallerThanThePicture", {300, 200}, {50, 0, 250, 200}},
                      Placement{"Nothing", {0, 0}, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<Placement>& param) { return std::string(param.param.name); });

}  // namespace
