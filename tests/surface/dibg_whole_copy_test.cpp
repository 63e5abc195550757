/*
 * Checks copies of a whole CDibG surface. CopyFrom builds a new surface like its source with pixel
 * memory of its own; Copy moves pixels and, when asked, the colour table; CopyAll carries the
 * colour table too, and assignment copies pixels. Source and target must be of one size: a
 * mismatched or self copy leaves the pixels as they were, and a source without pixels throws
 * CMemoryException when its kept size matches the target's.
 */
#include <cstring>

#include "tests/surface/surface_fixture.h"

namespace {

using namespace vandrel::testing;
using WholeCopyTest = SurfaceTest;

std::vector<BYTE> Pixels(const CDibG& dib) {
    return {dib.GetBits(), dib.GetBits() + dib.GetImageSize()};
}

TEST_F(WholeCopyTest, CopyCreatesAnEmptySurfaceLikeItsSource) {
    StartWinG();
    CPalId pal;
    ProbedDib source;
    source.Create("zorble2", &pal, CDibG::kSourceResource);
    ProbedDib copy;
    copy.CopyFrom(&source);
    ASSERT_TRUE(copy.IsCreated());
    // The copy has pixel memory of its own, yet shares the source's palette.
    EXPECT_NE(copy.GetBits(), source.GetBits());
    EXPECT_EQ(copy.GetSize(), source.GetSize());
    EXPECT_EQ(copy.GetPalette(), &pal);
    EXPECT_EQ(Pixels(copy), Pixels(source));
    EXPECT_EQ(copy.GetPixel(10, 0), source.GetPixel(10, 0));
}

TEST_F(WholeCopyTest, ColourTableTravelsOnlyWhenAsked) {
    StartGdi();
    CPalId pal;
    pal.Create(FALSE);
    ProbedDib source;
    ProbedDib target;
    source.Create(8, 8, &pal);
    target.Create(8, 8, &pal);
    source.FillIndex(4);
    source.GetBitmapInfo()->bmiColors[1] = {1, 2, 3, 0};
    target.GetBitmapInfo()->bmiColors[1] = {9, 9, 9, 0};
    // FALSE copies pixels only, so entry 1 keeps the target's blue 9.
    target.Copy(&source, FALSE);
    EXPECT_EQ(Pixels(target), std::vector<BYTE>(64, 4));
    EXPECT_EQ(target.Info().bmiColors[1].rgbBlue, 9);
    target.CopyAll(&source);
    EXPECT_EQ(target.Info().bmiColors[1].rgbBlue, 1);
}

TEST_F(WholeCopyTest, MismatchedSelfAndEmptySourcesCopyNothing) {
    StartGdi();
    CPalId pal;
    pal.Create(FALSE);
    ProbedDib small;
    ProbedDib large;
    small.Create(4, 4, &pal);
    large.Create(8, 8, &pal);
    small.FillIndex(1);
    large.FillIndex(2);
    large.Copy(&small, TRUE);
    EXPECT_EQ(Pixels(large), std::vector<BYTE>(64, 2));
    large.Copy(&large, TRUE);
    EXPECT_EQ(Pixels(large), std::vector<BYTE>(64, 2));
    // small is 4 by 4 and large 8 by 8, so assignment leaves large as it was.
    large = small;
    EXPECT_EQ(Pixels(large), std::vector<BYTE>(64, 2));

    ProbedDib empty;
    ProbedDib target;
    // Neither surface was ever created; the copy throws and creates nothing.
    EXPECT_THROW(target.Copy(&empty, TRUE), CMemoryException);
    EXPECT_FALSE(target.IsCreated());

    // An emptied source keeps its size: only one of this surface's size is
    // an error, any other is as silent as a live one.
    small.Destroy();
    large.Copy(&small, TRUE);
    EXPECT_EQ(Pixels(large), std::vector<BYTE>(64, 2));
    ProbedDib emptied;
    emptied.Create(8, 8, &pal);
    emptied.Destroy();
    EXPECT_THROW(large.Copy(&emptied, TRUE), CMemoryException);
    EXPECT_EQ(Pixels(large), std::vector<BYTE>(64, 2));
}

TEST_F(WholeCopyTest, AssignmentCopiesBetweenSurfacesOfOneSize) {
    StartGdi();
    CPalId pal;
    pal.Create(FALSE);
    ProbedDib source;
    ProbedDib target;
    source.Create(8, 8, &pal);
    target.Create(8, 8, &pal);
    source.FillIndex(6);
    // A surface destroyed since keeps its size, and assignment recreates it.
    target.Destroy();
    // Assignment returns the target itself.
    CDibG& result = (target = source);
    EXPECT_EQ(&result, &target);
    ASSERT_TRUE(target.IsCreated());
    EXPECT_EQ(Pixels(target), std::vector<BYTE>(64, 6));
}

}  // namespace
