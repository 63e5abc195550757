// The command line as the program reads it: what each spelling asks for,
// and the one-line reason for each command line it refuses. The reading is
// Qt's parser, for real.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/wave_presets.h"
#include "shell/start_request.h"

namespace {

using Action = StartRequest::Action;

StartRequest Read(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "vandrel");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    return ReadCommandLine(static_cast<int>(argv.size()), argv.data());
}

struct Presented {
    const char* name;
    std::vector<std::string> arguments;
    int preset;
    int builtIn;
    std::string file;
    int cycleSeconds;
};

class PresentationOptionsTest : public ::testing::TestWithParam<Presented> {};

TEST_P(PresentationOptionsTest, AreReadAsGiven) {
    const StartRequest request = Read(GetParam().arguments);
    ASSERT_EQ(request.action, Action::kPresent) << request.text;
    EXPECT_EQ(request.present.preset, GetParam().preset);
    EXPECT_EQ(request.present.picture.builtIn, GetParam().builtIn);
    EXPECT_EQ(request.present.picture.file, GetParam().file);
    EXPECT_EQ(request.present.cycleSeconds, GetParam().cycleSeconds);
}

using namespace vandrel::engine;

INSTANTIATE_TEST_SUITE_P(
    CommandLines, PresentationOptionsTest,
    ::testing::Values(
        Presented{"DefaultsAsTheWindowStarts", {"--fullscreen"}, kWavePresetWavy, 1, "", 0},
        Presented{"EachOption",
                  {"--fullscreen", "--preset", "typhoon", "--picture", "5", "--cycle", "30"},
                  kWavePresetTyphoon,
                  5,
                  "",
                  30},
        Presented{"SingleDashesAndEqualSigns",
                  {"-fullscreen", "-preset=Subtle", "-picture=6", "-cycle=0"},
                  kWavePresetSubtle,
                  6,
                  "",
                  0},
        Presented{"TheLastOfARepeatedOption",
                  {"--fullscreen", "--preset", "ripples", "--preset", "random"},
                  kWavePresetRandom,
                  1,
                  "",
                  0},
        Presented{"AFileNamedLikeANumber",
                  {"--fullscreen", "--picture", "./7"},
                  kWavePresetWavy,
                  0,
                  "./7",
                  0},
        Presented{"AFile",
                  {"--fullscreen", "--picture", "/tmp/my picture.png"},
                  kWavePresetWavy,
                  0,
                  "/tmp/my picture.png",
                  0}),
    [](const ::testing::TestParamInfo<Presented>& param) { return std::string(param.param.name); });

struct Refused {
    const char* name;
    std::vector<std::string> arguments;
    std::string reason;
};

class RefusedCommandLineTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedCommandLineTest, SaysWhyInOneLine) {
    const StartRequest request = Read(GetParam().arguments);
    EXPECT_EQ(request.action, Action::kRefuse);
    EXPECT_EQ(request.text, GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, RefusedCommandLineTest,
    ::testing::Values(
        Refused{"UnknownOption", {"--frobnicate"}, "unknown option '--frobnicate'"},
        Refused{"UnknownOptionInSingleDashes", {"-frob=1"}, "unknown option '-frob'"},
        Refused{"StrayArgument", {"--fullscreen", "x.png"}, "unexpected argument 'x.png'"},
        Refused{"MissingValue", {"--fullscreen", "--preset"}, "missing value after '--preset'"},
        Refused{"UnknownWave",
                {"--fullscreen", "--preset", "gentle"},
                "bad value 'gentle' for --preset (subtle, ripples, wavy, typhoon or random)"},
        Refused{"PictureNumberTooHigh",
                {"--fullscreen", "--picture", "7"},
                "bad value '7' for --picture (1 to 6, or a picture file)"},
        Refused{"PictureNumberZero",
                {"--fullscreen", "--picture", "0"},
                "bad value '0' for --picture (1 to 6, or a picture file)"},
        Refused{"EmptyPicture",
                {"--fullscreen", "--picture="},
                "bad value '' for --picture (1 to 6, or a picture file)"},
        Refused{"NegativeCycle",
                {"--fullscreen", "--cycle", "-1"},
                "bad value '-1' for --cycle (seconds, 0 to 86400)"},
        Refused{"CycleOverADay",
                {"--fullscreen", "--cycle", "86401"},
                "bad value '86401' for --cycle (seconds, 0 to 86400)"},
        Refused{"CycleNotANumber",
                {"--fullscreen", "--cycle", "10s"},
                "bad value '10s' for --cycle (seconds, 0 to 86400)"},
        Refused{"CycleBeyondAnyInteger",
                {"--fullscreen", "--cycle", "99999999999999999999"},
                "bad value '99999999999999999999' for --cycle (seconds, 0 to 86400)"},
        Refused{"WaveWithoutPresentation", {"--preset", "wavy"}, "--preset needs --fullscreen"},
        Refused{"PictureWithoutPresentation", {"-picture", "2"}, "--picture needs --fullscreen"}),
    [](const ::testing::TestParamInfo<Refused>& param) { return std::string(param.param.name); });

TEST(StartRequestTest, WithoutOptionsTheWindowOpens) {
    EXPECT_EQ(Read({}).action, Action::kRunWindow);
}

TEST(StartRequestTest, HelpWinsOverEverythingButAMistake) {
    const StartRequest help = Read({"--fullscreen", "-help"});
    EXPECT_EQ(help.action, Action::kPrintText);
    EXPECT_EQ(help.text.rfind("Usage: vandrel [options]\n", 0), 0u);
    for (const char* option : {"--fullscreen", "--preset <WAVE>", "--picture <PICTURE>",
                               "--cycle <SECONDS>", "-v, --version"}) {
        EXPECT_NE(help.text.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(Read({"--help", "--bogus"}).action, Action::kRefuse);
}

}  // namespace
