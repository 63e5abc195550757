/*
 * Turns the arguments into a StartRequest. One option table feeds both the parser and the help
 * text, and ReadCommandLine decides in order: parse errors, help, version, the --fullscreen
 * conflict, then a presentation read by ReadPresentation. That reader checks each value with a
 * small parser and refuses on the first bad one. Presentation-only options given without a
 * presentation mode are refused, and no options at all give the window run.
 */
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
#include "present/window_id.h"

using vandrel::cmdline::GivenOptions;
using vandrel::cmdline::OptionDeclaration;
using vandrel::present::PresentOptions;

namespace {

// The longest wait between changes: a day.
constexpr int kLongestCycle = 24 * 60 * 60;

// Lookups below use the first name of each entry, so "h" and "v" stand for --help and --version.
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
        {{"root"},
         "",
         "As a screensaver: draw into the window named by XSCREENSAVER_WINDOW, else into the "
         "root window."},
        {{"window-id"},
         "ID",
         "As a screensaver's preview: draw into the X11 window ID (0x1e00007 or decimal); it "
         "wins over --root."},
        {{"delay"},
         "MICROSECONDS",
         "The time between frames (0: as fast as they come); without it, one frame for each "
         "refresh of the screen, 60 a second where that is not known."},
        {{"fps"}, "", "Show the frame rate on the picture."},
    };
    // Built once on the first call and kept for the process's life, so the returned reference
    // stays valid.
    return options;
}

// The options that only mean something while presenting.
constexpr std::array kPresentOnly{"preset", "picture", "cycle", "delay", "fps"};

// Ten seconds between frames is as slow as a moving picture gets.
constexpr int kLongestDelay = 10'000'000;

std::string HelpText() {
    return "Usage: vandrel [options]\n"
           "Animates 8-bit pictures with a real-time sine-wave distortion.\n"
           "Without options it opens its window, with menus, toolbar and tunes;\n"
           "--fullscreen shows the moving picture alone, --root and --window-id\n"
           "make it a screensaver for xscreensaver. Every option may also be\n"
           "written with a single dash (-root).\n"
           "\n" +
           vandrel::cmdline::DescribeOptions(Options());
}

// A whole number made of digits only, no sign, no spaces, within `most`.
std::optional<int> ReadCount(const std::string& text, int most) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars skips no spaces, reads no plus sign and accepts leading zeros. "90000" with most
    // 86400 fails the range test, and "99999999999" fails earlier with an out-of-range error.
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
        // ReadCount already rejects numbers above kBuiltInPictures; 0 is refused here, so "0" and
        // "00" fail while "03" reads as 3 when within the limit.
        if (!number || *number < 1) {
            return std::nullopt;
        }
        return vandrel::present::PictureChoice{*number, {}};
    }
    // Any non-digit makes it a file path, kept as written, with number 0; "./7" is how a file
    // named 7 escapes the number branch.
    return vandrel::present::PictureChoice{0, value};
}

StartRequest Refuse(std::string why) {
    // The empty braces leave present at its defaults; main prints text and exits with
    // kBadCommandLine.
    return {StartRequest::Action::kRefuse, std::move(why), {}};
}

StartRequest BadValue(const GivenOptions& given, const std::string& option,
                      const std::string& expected) {
    // Each caller checks given.Has(option) first, since at() throws std::out_of_range for a
    // missing key. For example, --cycle 90000 gives "bad value '90000' for --cycle (seconds, 0 to
    // 86400)".
    return Refuse("bad value '" + given.values.at(option) + "' for --" + option + " (" + expected +
                  ")");
}

StartRequest ReadPresentation(const GivenOptions& given) {
    PresentOptions present;
    // A settings dialog previews a hack with the command it would start, its
    // --root included, and --window-id added: the given window wins, as it
    // does for every screensaver hack.
    if (given.Has("window-id")) {
        const auto id = vandrel::present::ReadWindowId(given.values.at("window-id"));
        if (!id) {
            return BadValue(given, "window-id", "an X11 window id, 0x1e00007 or decimal");
        }
        present.where = vandrel::present::PresentWhere::kGivenWindow;
        present.windowId = *id;
    } else if (given.Has("root")) {
        present.where = vandrel::present::PresentWhere::kScreenSaverWindow;
    }
    // Values are checked in this order and the first bad one refuses the whole line; options not
    // given keep PresentOptions' defaults.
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
    if (given.Has("delay")) {
        const auto delay = ReadCount(given.values.at("delay"), kLongestDelay);
        if (!delay) {
            return BadValue(given, "delay", "microseconds, 0 to 10000000");
        }
        present.frameDelayMicroseconds = *delay;
    }
    // A flag, set to true or false on every call.
    present.showFrameRate = given.Has("fps");
    return {StartRequest::Action::kPresent, {}, present};
}

}  // namespace

StartRequest ReadCommandLine(int argc, char* const* argv) {
    const auto read = vandrel::cmdline::ParseCommandLine(
        std::span<char* const>(argv, static_cast<std::size_t>(argc)), Options());
    // A parse failure carries its own message and is refused as it stands.
    if (!read.given) {
        return Refuse(read.error);
    }
    const GivenOptions& given = *read.given;
    // Help and version come before any value is checked, so "--help --preset foo" still prints
    // help.
    if (given.Has("h")) {
        return {StartRequest::Action::kPrintText, HelpText(), {}};
    }
    if (given.Has("v")) {
        // VANDREL_VERSION is joined to the literals at compile time, so it must expand to a string
        // literal.
        return {StartRequest::Action::kPrintText, "vandrel (Vandrel 95) " VANDREL_VERSION "\n", {}};
    }
    const bool asScreensaver = given.Has("root") || given.Has("window-id");
    // Checked before either path runs, so --fullscreen --root is refused rather than one option
    // winning.
    if (given.Has("fullscreen") && asScreensaver) {
        return Refuse("--fullscreen excludes --root and --window-id");
    }
    if (given.Has("fullscreen") || asScreensaver) {
        return ReadPresentation(given);
    }
    // Reached only for a window run: "--preset wavy" alone is refused with "--preset needs
    // --fullscreen, --root or --window-id".
    for (const char* option : kPresentOnly) {
        if (given.Has(option)) {
            return Refuse(std::string("--") + option +
                          " needs --fullscreen, --root or --window-id");
        }
    }
    // Default-constructed: action kRunWindow and empty text.
    return {};
}
