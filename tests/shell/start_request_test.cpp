// The command line as the program reads it: what each spelling asks for,
// and the one-line reason for each command line it refuses. The reading is
// Qt's parser, for real.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/wave_presets.h"
#include "present/present_options.h"
#include "shell/start_request.h"

namespace {

using Action = StartRequest::Action;

// Prepends the program name as argv[0] so tests list only options; the char pointers point into
// this by-value copy, which lives until ReadCommandLine returns.
StartRequest Read(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "vandrel");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        // Non-const data() yields the char* that argv needs, without a cast.
        argv.push_back(argument.data());
    }
    return ReadCommandLine(static_cast<int>(argv.size()), argv.data());
}

using vandrel::present::PictureChoice;
using vandrel::present::PresentOptions;
using vandrel::present::PresentWhere;
using namespace vandrel::engine;

// One accepted command line; designated initializers in expected leave every unnamed field at its
// PresentOptions default.
struct Presented {
    const char* name;
    std::vector<std::string> arguments;
    PresentOptions expected;
};

class PresentationOptionsTest : public ::testing::TestWithParam<Presented> {};

// Each field is compared on its own so a failure names the field; request.text is printed if the
// action is not kPresent.
TEST_P(PresentationOptionsTest, AreReadAsGiven) {
    const StartRequest request = Read(GetParam().arguments);
    ASSERT_EQ(request.action, Action::kPresent) << request.text;
    const PresentOptions& got = request.present;
    const PresentOptions& expected = GetParam().expected;
    EXPECT_EQ(got.where, expected.where);
    EXPECT_EQ(got.windowId, expected.windowId);
    EXPECT_EQ(got.preset, expected.preset);
    EXPECT_EQ(got.picture.builtIn, expected.picture.builtIn);
    EXPECT_EQ(got.picture.file, expected.picture.file);
    EXPECT_EQ(got.cycleSeconds, expected.cycleSeconds);
    EXPECT_EQ(got.frameDelayMicroseconds, expected.frameDelayMicroseconds);
    EXPECT_EQ(got.showFrameRate, expected.showFrameRate);
}

// Notes on the cases: a bare --fullscreen gives default options; single dashes, '=' and a
// capitalised preset name are accepted, and zero cycle and delay are valid; a repeated option
// keeps its last value; "./7" is a file, so builtIn stays 0; the screensaver case expects the
// default preset, so "wavy" must read as that default; --root with --window-id yields the given
// window, not the screensaver one; 31457287 is the decimal form of 0x1e00007 (16777216 +
// 14·1048576 + 7).
INSTANTIATE_TEST_SUITE_P(
    CommandLines, PresentationOptionsTest,
    ::testing::Values(
        Presented{"DefaultsAsTheWindowStarts", {"--fullscreen"}, {}},
        Presented{"EachOption",
                  {"--fullscreen", "--preset", "typhoon", "--picture", "5", "--cycle", "30",
                   "--delay", "20000", "--fps"},
                  {.preset = kWavePresetTyphoon,
                   .picture = {5, ""},
                   .cycleSeconds = 30,
                   .frameDelayMicroseconds = 20000,
                   .showFrameRate = true}},
        Presented{"SingleDashesAndEqualSigns",
                  {"-fullscreen", "-preset=Subtle", "-picture=6", "-cycle=0", "-delay=0"},
                  {.preset = kWavePresetSubtle, .picture = {6, ""}, .frameDelayMicroseconds = 0}},
        Presented{"TheLastOfARepeatedOption",
                  {"--fullscreen", "--preset", "ripples", "--preset", "random"},
                  {.preset = kWavePresetRandom}},
        Presented{
            "AFileNamedLikeANumber", {"--fullscreen", "--picture", "./7"}, {.picture = {0, "./7"}}},
        Presented{"AFile",
                  {"--fullscreen", "--picture", "/tmp/my picture.png"},
                  {.picture = {0, "/tmp/my picture.png"}}},
        Presented{"AsAScreensaverHostStartsIt",
                  {"-root", "-fps", "-delay", "25000", "-preset", "wavy", "-cycle", "60"},
                  {.where = PresentWhere::kScreenSaverWindow,
                   .cycleSeconds = 60,
                   .frameDelayMicroseconds = 25000,
                   .showFrameRate = true}},
        Presented{"InAGivenWindow",
                  {"--window-id", "0x1e00007", "--picture", "3"},
                  {.where = PresentWhere::kGivenWindow, .windowId = 0x1e00007, .picture = {3, ""}}},
        Presented{"AsTheSettingsDialogPreviewsIt",
                  {"--root", "--preset", "ripples", "--window-id", "0x2200003"},
                  {.where = PresentWhere::kGivenWindow,
                   .windowId = 0x2200003,
                   .preset = kWavePresetRipples}},
        Presented{"WithADecimalWindowId",
                  {"-window-id", "31457287"},
                  {.where = PresentWhere::kGivenWindow, .windowId = 31457287}}),
    [](const ::testing::TestParamInfo<Presented>& param) { return std::string(param.param.name); });

// reason is the exact one-line text expected, compared verbatim.
struct Refused {
    const char* name;
    std::vector<std::string> arguments;
    std::string reason;
};

class RefusedCommandLineTest : public ::testing::TestWithParam<Refused> {};

// Both the action and the full text must match, so wording changes break these cases.
TEST_P(RefusedCommandLineTest, SaysWhyInOneLine) {
    const StartRequest request = Read(GetParam().arguments);
    EXPECT_EQ(request.action, Action::kRefuse);
    EXPECT_EQ(request.text, GetParam().reason);
}

// Notes: an unknown single-dash option is named without its "=1"; picture numbers 0 and 7 fall
// outside 1 to 6, and an empty value after '=' is refused too; 86400 is one day in seconds; a
// number too large for any integer gets the same range message as an ordinary bad value; 10000001
// microseconds is one past ten seconds; window id 0 is refused; --fullscreen clashes with --root
// or --window-id, while --root with --window-id is accepted; presentation options alone need a
// presentation target.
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
        Refused{"DelayBeyondTenSeconds",
                {"-root", "-delay", "10000001"},
                "bad value '10000001' for --delay (microseconds, 0 to 10000000)"},
        Refused{"WindowIdNotANumber",
                {"-window-id", "root"},
                "bad value 'root' for --window-id (an X11 window id, 0x1e00007 or decimal)"},
        Refused{"WindowIdZero",
                {"-window-id", "0"},
                "bad value '0' for --window-id (an X11 window id, 0x1e00007 or decimal)"},
        Refused{"FullScreenAndRoot",
                {"--fullscreen", "--root"},
                "--fullscreen excludes --root and --window-id"},
        Refused{"FullScreenAndWindow",
                {"--fullscreen", "--window-id", "0x1e00007"},
                "--fullscreen excludes --root and --window-id"},
        Refused{"WaveWithoutPresentation",
                {"--preset", "wavy"},
                "--preset needs --fullscreen, --root or --window-id"},
        Refused{"FrameRateWithoutPresentation",
                {"-fps"},
                "--fps needs --fullscreen, --root or --window-id"}),
    [](const ::testing::TestParamInfo<Refused>& param) { return std::string(param.param.name); });

// No arguments at all opens the ordinary window rather than a presentation.
TEST(StartRequestTest, WithoutOptionsTheWindowOpens) {
    EXPECT_EQ(Read({}).action, Action::kRunWindow);
}

// --help beside a valid option prints usage, but beside an unknown one the refusal wins.
TEST(StartRequestTest, HelpWinsOverEverythingButAMistake) {
    const StartRequest help = Read({"--fullscreen", "-help"});
    EXPECT_EQ(help.action, Action::kPrintText);
    // rfind from position 0 can only match at index 0, so this checks that the usage line starts
    // the text.
    EXPECT_EQ(help.text.rfind("Usage: vandrel [options]\n", 0), 0u);
    // Each spelling must appear somewhere in the help; the failure message names the missing one.
    for (const char* option :
         {"--fullscreen", "--preset <WAVE>", "--picture <PICTURE>", "--cycle <SECONDS>", "--root",
          "--window-id <ID>", "--delay <MICROSECONDS>", "--fps", "-v, --version"}) {
        EXPECT_NE(help.text.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(Read({"--help", "--bogus"}).action, Action::kRefuse);
}

}  // namespace
