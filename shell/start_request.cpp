#include "shell/start_request.h"

#include <span>
#include <vector>

#include "platform/cmdline/command_line.h"

using vandrel::cmdline::OptionDeclaration;

namespace {

const std::vector<OptionDeclaration>& Options() {
    static const std::vector<OptionDeclaration> options{
        {{"h", "help"}, "", "Show this help and exit."},
        {{"v", "version"}, "", "Show the version and exit."},
    };
    return options;
}

std::string HelpText() {
    return "Usage: vandrel [options]\n"
           "Animates 8-bit pictures with a real-time sine-wave distortion.\n"
           "Without options it opens its window, with menus, toolbar and tunes.\n"
           "\n" +
           vandrel::cmdline::DescribeOptions(Options());
}

}  // namespace

StartRequest ReadCommandLine(int argc, char* const* argv) {
    const auto read = vandrel::cmdline::ParseCommandLine(
        std::span<char* const>(argv, static_cast<std::size_t>(argc)), Options());
    if (!read.given) {
        return {StartRequest::Action::kRefuse, read.error};
    }
    if (read.given->Has("h")) {
        return {StartRequest::Action::kPrintText, HelpText()};
    }
    if (read.given->Has("v")) {
        return {StartRequest::Action::kPrintText, "vandrel (Vandrel 95) " VANDREL_VERSION "\n"};
    }
    return {};
}
