// The real sound device path, through SDL's file-writing and null drivers.
// CTest runs each case in a process of its own, so each picks its driver
// before SDL starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/play_sound.h"
#include "tests/sound/wave_builder.h"

namespace {

using vandrel::testing::MakeWave;
using vandrel::testing::Ramp;

constexpr UINT kLoopFromMemory = SND_ASYNC | SND_NODEFAULT | SND_MEMORY | SND_LOOP;

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the device played once the tune started. SDL's device thread runs
// from the moment the device opens, and plays silence (128 in unsigned
// 8-bit samples) until it is unpaused; on a loaded machine it gets round to
// that before the tune starts, so the recording may open with silence. The
// ramp starts at 0, so none of it is taken for silence.
std::vector<std::uint8_t> AfterLeadingSilence(std::vector<std::uint8_t> played) {
    const auto sound = std::find_if(played.begin(), played.end(),
                                    [](std::uint8_t sample) { return sample != 128; });
    played.erase(played.begin(), sound);
    return played;
}

TEST(SdlOutputTest, DiskDriverReceivesTheLoopedImage) {
    const auto output = std::filesystem::temp_directory_path() /
                        ("vandrel-sound-" + std::to_string(getpid()) + ".raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);

    const auto image = MakeWave(Ramp(250));
    ASSERT_TRUE(sndPlaySoundA(reinterpret_cast<LPCSTR>(image.data()), kLoopFromMemory));
    // Wait, within a generous bound, until a few loops have been written.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::vector<std::uint8_t> played;
    while ((played = AfterLeadingSilence(ReadAll(output))).size() < 4096 &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(sndPlaySoundA(nullptr, SND_ASYNC | SND_NODEFAULT));
    std::filesystem::remove(output);

    ASSERT_GE(played.size(), 4096u);
    for (std::size_t i = 0; i < 4096; ++i) {
        ASSERT_EQ(played[i], i % 250) << "byte " << i;
    }
}

TEST(SdlOutputTest, NoDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto image = MakeWave(Ramp(16));
    EXPECT_FALSE(sndPlaySoundA(reinterpret_cast<LPCSTR>(image.data()), kLoopFromMemory));
    EXPECT_FALSE(sndPlaySoundA(reinterpret_cast<LPCSTR>(image.data()), kLoopFromMemory));
    EXPECT_TRUE(sndPlaySoundA(nullptr, SND_ASYNC | SND_NODEFAULT));
}

// Without a device the user hears nothing and reads one line saying so, not
// the sound library's own account of its search. Each case is its own
// process, so SDL starts with the driver it names.
struct NoDevice {
    const char* name;
    const char* driver;
    // ALSA opens the device this names; one that does not exist fails as a
    // machine without a sound card does, whatever this machine has.
    const char* alsaDevice;
};

class SdlOutputWithoutDeviceTest : public ::testing::TestWithParam<NoDevice> {};

TEST_P(SdlOutputWithoutDeviceTest, SaysSoInOneLine) {
    setenv("SDL_AUDIODRIVER", GetParam().driver, 1);
    setenv("AUDIODEV", GetParam().alsaDevice, 1);
    const auto image = MakeWave(Ramp(16));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(sndPlaySoundA(reinterpret_cast<LPCSTR>(image.data()), kLoopFromMemory));
    EXPECT_FALSE(sndPlaySoundA(reinterpret_cast<LPCSTR>(image.data()), kLoopFromMemory));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(said.rfind("vandrel: no sound: ", 0), 0u) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, SdlOutputWithoutDeviceTest,
    ::testing::Values(NoDevice{"UnknownDriver", "no-such-driver", "default"},
                      NoDevice{"AlsaWithoutDevice", "alsa", "vandrel-no-such-device"}),
    [](const ::testing::TestParamInfo<NoDevice>& param) { return std::string(param.param.name); });

}  // namespace
