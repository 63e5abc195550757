// The settings file as the program finds it in the profile folder: read
// through the same calls the program makes at start-up, then written, and
// counted as the exit counts a run, then read again. What was written must
// read back, and a write that is refused must leave the file as it was.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/kernel/profile.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

constexpr const char* kSettingsFile = "KORVANTH.INI";

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Require(bool holds) {
    if (!holds) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vandrel::fuzzing::Scratch::Get().WriteFile(kSettingsFile, data, size);
    const std::string original(reinterpret_cast<const char*>(data), size);

    (void)GetPrivateProfileIntA("WinG", "Do Not Use", 0, kSettingsFile);
    (void)GetPrivateProfileIntA("Vandrel", "Num Runs", 0, kSettingsFile);
    char value[64];
    (void)GetPrivateProfileStringA("WinG", "ProfileMessage", "", value, sizeof value,
                                   kSettingsFile);

    if (WritePrivateProfileStringA("Vandrel", "Num Runs", "4096", kSettingsFile)) {
        Require(GetPrivateProfileIntA("Vandrel", "Num Runs", 0, kSettingsFile) == 4096);
    } else {
        Require(Contents(path) == original);
    }
    const std::string uncounted = Contents(path);
    const auto runs =
        static_cast<INT>(GetPrivateProfileIntA("Vandrel", "Num Runs", 0, kSettingsFile));
    if (vandrel::profile::IncrementInt("Vandrel", "Num Runs", kSettingsFile)) {
        Require(static_cast<INT>(GetPrivateProfileIntA("Vandrel", "Num Runs", 0, kSettingsFile)) ==
                (runs < INT_MAX ? runs + 1 : INT_MAX));
    } else {
        Require(Contents(path) == uncounted);
    }
    if (WritePrivateProfileStringA("WinG", nullptr, nullptr, kSettingsFile)) {
        Require(GetPrivateProfileIntA("WinG", "Do Not Use", 77, kSettingsFile) == 77);
    }
    return 0;
}
