#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/kernels/row_kernels.h"

namespace {

using namespace vandrel::gdi;

// 256 random colours, and the table the kernels read them from.
struct RandomLookup {
    explicit RandomLookup(std::mt19937& random) {
        for (std::uint32_t& entry : lookup) {
            entry = random();
        }
        PrepareRowLookupTable(lookup, table);
    }
    std::uint32_t lookup[256];
    RowLookupTable table;
};

// Each instruction-set path on its own, so that a report names the paths
// that ran and the ones this processor lacks.
class RowKernelPathTest : public ::testing::TestWithParam<BlitPath> {
protected:
    void SetUp() override {
        if (!IsBlitPathSupported(GetParam())) {
            GTEST_SKIP() << BlitPathName(GetParam()) << " is not available on this CPU";
        }
    }
};

// Every instruction-set path must write exactly what the plain loop writes,
// including the tails shorter than a vector.
TEST_P(RowKernelPathTest, DoublesEachPixelThroughTheLookup) {
    std::mt19937 random(7);
    const RandomLookup randomLookup(random);
    const std::uint32_t* lookup = randomLookup.lookup;
    const RowLookupTable& table = randomLookup.table;
    const BlitPath path = GetParam();
    const DoubleRowKernel kernel = DoubleRowKernelOf(path);
    for (int count : {0, 1, 7, 8, 9, 63, 64, 65, 127, 256, 257, 600}) {
        // Destinations at every 4-byte offset within a cache line, so the
        // alignment head and the vector tail both get exercised.
        for (int shift = 0; shift < 16; ++shift) {
            std::vector<std::uint8_t> source(static_cast<std::size_t>(count));
            for (std::uint8_t& pixel : source) {
                pixel = static_cast<std::uint8_t>(random());
            }
            // One guard pixel past the end of each row catches overruns.
            const std::size_t wide = 2 * source.size() + 1;
            std::vector<std::uint32_t> upper(wide + 16, 0xDEADBEEF);
            std::vector<std::uint32_t> lower(wide + 16, 0xDEADBEEF);
            kernel(source.data(), count, table, upper.data() + shift, lower.data() + shift);
            for (std::size_t i = 0; i < source.size(); ++i) {
                const std::uint32_t colour = lookup[source[i]];
                ASSERT_EQ(upper[shift + 2 * i], colour)
                    << BlitPathName(path) << " " << count << " " << shift << " " << i;
                ASSERT_EQ(upper[shift + 2 * i + 1], colour) << BlitPathName(path) << " " << i;
            }
            EXPECT_EQ(lower, upper) << BlitPathName(path) << " " << count;
            EXPECT_EQ(upper[shift + wide - 1], 0xDEADBEEF) << BlitPathName(path) << count;
            if (shift > 0) {
                EXPECT_EQ(upper[shift - 1], 0xDEADBEEF) << BlitPathName(path) << count;
            }
        }
    }
}

// Looking a row up, and laying a row out at any enlargement, from unscaled to
// nine times and uneven factors between, whole or in part: every path writes
// what the plain loops write, tails shorter than a vector included, and
// nothing past the row.
TEST_P(RowKernelPathTest, LooksUpAndStretchesRowsAsThePlainLoops) {
    std::mt19937 random(11);
    const RandomLookup randomLookup(random);
    const std::uint32_t* lookup = randomLookup.lookup;
    const RowLookupTable& table = randomLookup.table;
    const BlitPath path = GetParam();
    const LookUpRowKernel lookUp = LookUpRowKernelOf(path);
    const StretchRowKernel stretch = StretchRowKernelOf(path);
    for (int count : {1, 7, 8, 9, 63, 64, 65, 100, 256, 600}) {
        std::vector<std::uint8_t> source(static_cast<std::size_t>(count));
        for (std::uint8_t& pixel : source) {
            pixel = static_cast<std::uint8_t>(random());
        }
        std::vector<std::uint32_t> colours(source.size() + kStretchColourPadding, 0xDEADBEEF);
        lookUp(source.data(), count, table, colours.data());
        for (std::size_t i = 0; i < source.size(); ++i) {
            ASSERT_EQ(colours[i], lookup[source[i]]) << BlitPathName(path) << " " << i;
        }
        ASSERT_EQ(colours[source.size()], 0xDEADBEEF) << BlitPathName(path) << " " << count;

        for (int deviceWidth : {count, count + 1, count * 3 / 2, count * 2 + 3, count * 3,
                                count * 4 - 1, count * 8, count * 9 + 5}) {
            // The whole row, and the part a window shows of a copy that
            // reaches past both its edges.
            const int cut = deviceWidth / 5;
            for (const auto& [first, written] :
                 {std::pair{0, deviceWidth}, std::pair{cut, deviceWidth - 2 * cut}}) {
                StretchColumns columns;
                PrepareStretchColumns(count, deviceWidth, first, written, columns);
                // Room for the kernel's own lookup, holding stale colours.
                std::vector<std::uint32_t> room(colours.size(), 0xDEADBEEF);
                std::vector<std::uint32_t> out(static_cast<std::size_t>(written) + 1, 0xDEADBEEF);
                stretch(source.data(), table, columns, room.data(), out.data());
                for (int i = 0; i < written; ++i) {
                    const auto column = static_cast<std::size_t>((first + i) * count / deviceWidth);
                    ASSERT_EQ(out[static_cast<std::size_t>(i)], lookup[source[column]])
                        << BlitPathName(path) << " " << count << " to " << deviceWidth << " from "
                        << first << " at " << i;
                }
                ASSERT_EQ(out.back(), 0xDEADBEEF) << BlitPathName(path) << " " << deviceWidth;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, RowKernelPathTest, ::testing::ValuesIn(kAllBlitPaths),
                         [](const ::testing::TestParamInfo<BlitPath>& param) {
                             return std::string(BlitPathName(param.param));
                         });

TEST(RowKernelsTest, FastestPathIsSupported) {
    EXPECT_TRUE(IsBlitPathSupported(FastestBlitPath()));
    EXPECT_TRUE(IsBlitPathSupported(BlitPath::kScalar));
}

// Every 64-bit ARM processor has NEON, and no other has: a build for ARM
// that left its kernels out would quietly copy every frame through the plain
// loops, and one for x86 that claimed them would call kernels it lacks.
TEST(RowKernelsTest, NeonIsThereExactlyWhenBuiltForArm64) {
#if defined(__aarch64__)
    constexpr bool kBuiltForArm64 = true;
#else
    constexpr bool kBuiltForArm64 = false;
#endif
    EXPECT_EQ(IsBlitPathSupported(BlitPath::kNeon), kBuiltForArm64);
    EXPECT_EQ(FastestBlitPath() == BlitPath::kNeon, kBuiltForArm64);
}

}  // namespace
