#include "shell/start_request.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/wave_presets.h"
#include "platform/cmdline/command_line.h"

using vandrel::cmdline::GivenOptions;
using vandrel::cmdline::OptionDeclaration;
using vandrel::present::PresentOptions;

namespace {

// The longest wait between changes: a day.
constexpr int kLongestCycle = 24 * 60 * 60;

const std::vector<OptionDeclaration>& Options() {
    static const std::vector<OptionDeclaration> options{
        {{"h", "help"}, "", "Show this help and exit."},
        {{"v", "version"}, "", "Show the version and exit."},
        {{"fullscreen"},
         "",
         "Show only the moving picture, full screen on the screen the pointer is on. Esc, Q, a "
         "click or closing it ends it."},
        {{"preset"},
         "WAVE",
         "The wave to show: subtle, ripples, wavy (the default), typhoon or random."},
        {{"picture"},
         "PICTURE",
         "The picture to show: 1 to 4 as on the File menu (1 is the default), 5 or 6 for the "
         "hidden ones, or a picture file (written ./7 for a file named 7)."},
        {{"cycle"},
         "SECONDS",
         "Move on to another wave and picture every SECONDS seconds (0, the default: never)."},
    };
    return options;
}

// The options that only mean something while presenting.
constexpr std::array kPresentOnly{"preset", "picture", "cycle"};

std::string HelpText() {
    return "Usage: vandrel [options]\n"
           "Animates 8-bit pictures with a real-time sine-wave distortion.\n"
           "Without options it opens its window, with menus, toolbar and tunes;\n"
           "--fullscreen shows the moving picture alone.\n"
           "\n" +
           vandrel::cmdline::DescribeOptions(Options());
}

// A whole number made of digits only, no sign, no spaces, within `most`.
std::optional<int> ReadCount(const std::string& text, int most) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || value < 0 || value > most) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ReadPreset(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static constexpr std::pair<const char*, int> kNames[] = {
        {"subtle", vandrel::engine::kWavePresetSubtle},
        {"ripples", vandrel::engine::kWavePresetRipples},
        {"wavy", vandrel::engine::kWavePresetWavy},
        {"typhoon", vandrel::engine::kWavePresetTyphoon},
        {"random", vandrel::engine::kWavePresetRandom},
    };
    for (const auto& [known, preset] : kNames) {
        if (name == known) {
            return preset;
        }
    }
    return std::nullopt;
}

// Digits name a built-in picture, anything else a file; a number out of
// range is a mistake rather than a file nobody meant.
std::optional<vandrel::present::PictureChoice> ReadPicture(const std::string& value) {
    if (value.empty()) {
        return std::nullopt;
    }
    if (std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); })) {
        const auto number = ReadCount(value, vandrel::present::kBuiltInPictures);
        if (!number || *number < 1) {
            return std::nullopt;
        }
        return vandrel::present::PictureChoice{*number, {}};
    }
    return vandrel::present::PictureChoice{0, value};
}

StartRequest Refuse(std::string why) {
    return {StartRequest::Action::kRefuse, std::move(why), {}};
}

StartRequest BadValue(const GivenOptions& given, const std::string& option,
                      const std::string& expected) {
    return Refuse("bad value '" + given.values.at(option) + "' for --" + option + " (" + expected +
                  ")");
}

StartRequest ReadPresentation(const GivenOptions& given) {
    PresentOptions present;
    if (given.Has("preset")) {
        const auto preset = ReadPreset(given.values.at("preset"));
        if (!preset) {
            return BadValue(given, "preset", "subtle, ripples, wavy, typhoon or random");
        }
        present.preset = *preset;
    }
    if (given.Has("picture")) {
        const auto picture = ReadPicture(given.values.at("picture"));
        if (!picture) {
            return BadValue(given, "picture", "1 to 6, or a picture file");
        }
        present.picture = *picture;
    }
    if (given.Has("cycle")) {
        const auto seconds = ReadCount(given.values.at("cycle"), kLongestCycle);
        if (!seconds) {
            return BadValue(given, "cycle", "seconds, 0 to 86400");
        }
        present.cycleSeconds = *seconds;
    }
    return {StartRequest::Action::kPresent, {}, present};
}

}  // namespace

StartRequest ReadCommandLine(int argc, char* const* argv) {
    const auto read = vandrel::cmdline::ParseCommandLine(
        std::span<char* const>(argv, static_cast<std::size_t>(argc)), Options());
    if (!read.given) {
        return Refuse(read.error);
    }
    const GivenOptions& given = *read.given;
    if (given.Has("h")) {
        return {StartRequest::Action::kPrintText, HelpText(), {}};
    }
    if (given.Has("v")) {
        return {StartRequest::Action::kPrintText, "vandrel (Vandrel 95) " VANDREL_VERSION "\n", {}};
    }
    if (given.Has("fullscreen")) {
        return ReadPresentation(given);
    }
    for (const char* option : kPresentOnly) {
        if (given.Has(option)) {
            return Refuse(std::string("--") + option + " needs --fullscreen");
        }
    }
    return {};
}
