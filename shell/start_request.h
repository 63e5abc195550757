// What the command line asks the program to do. Without arguments it opens
// its window as it always has; the options only add to that.
#pragma once

#include <string>

#include "present/present_options.h"

struct StartRequest {
    enum class Action {
        // The window with its menus, as without any option.
        kRunWindow,
        // The moving picture alone, as `present` says.
        kPresent,
        // Help or the version: `text` goes to standard output, status 0.
        kPrintText,
        // A command line the program cannot follow: `text` says why, in one
        // line, and the status is kBadCommandLine.
        kRefuse,
    };
    Action action = Action::kRunWindow;
    std::string text;
    vandrel::present::PresentOptions present;
};

// The status of a command line the program refused, as command-line tools
// have it.
inline constexpr int kBadCommandLine = 2;

// Reads the arguments main() was given, the program's name first.
StartRequest ReadCommandLine(int argc, char* const* argv);
