// Window ids as screensaver hosts write them, and everything else refused.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "present/window_id.h"

namespace {

// A text and the id it should give, with nullopt meaning the text is refused.
struct Written {
    const char* name;
    std::string text;
    std::optional<std::uint32_t> id;
};

class WindowIdTest : public ::testing::TestWithParam<Written> {};

TEST_P(WindowIdTest, IsReadOrRefused) {
    // Comparing the optionals means a refused text must give nullopt and an accepted one must give
    // exactly its value.
    EXPECT_EQ(vandrel::present::ReadWindowId(GetParam().text), GetParam().id);
}

// 0xffffffff is the largest id accepted and one more is refused. Zero is refused although it reads
// as a number, and so are signs and trailing spaces.
INSTANTIATE_TEST_SUITE_P(
    Texts, WindowIdTest,
    ::testing::Values(
        Written{"Hexadecimal", "0x1e00007", 0x1e00007},
        Written{"HexadecimalInCapitals", "0X1E00007", 0x1e00007},
        Written{"Decimal", "31457287", 31457287}, Written{"Largest", "0xffffffff", 0xffffffffu},
        Written{"BeyondThirtyTwoBits", "0x100000000", std::nullopt},
        Written{"Zero", "0", std::nullopt}, Written{"PrefixAlone", "0x", std::nullopt},
        Written{"Empty", "", std::nullopt}, Written{"Negative", "-5", std::nullopt},
        Written{"Signed", "+5", std::nullopt}, Written{"TrailingText", "0x1e00007 ", std::nullopt},
        Written{"NotANumber", "root", std::nullopt}),
    [](const ::testing::TestParamInfo<Written>& param) { return std::string(param.param.name); });

}  // namespace
