// The command line, read with Qt's parser. The program names its options and
// gets back what was given as plain strings: what the values mean is the
// program's business, and no Qt type reaches it.
//
// Every option may be spelt with one dash or two (`-root`, `--root`): hosts
// of screensavers pass whole words after a single dash, everyone else uses
// two, and both mean the same long option here. One-letter names are the
// short forms (`-h`).
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vandrel::cmdline {

struct OptionDeclaration {
    // The first name is the option's key in GivenOptions.
    std::vector<std::string> names;
    // What the help calls the value; empty for an option that takes none.
    std::string valueName;
    std::string description;
};

struct GivenOptions {
    // Each option given, by its first name: the last value given for it, or
    // an empty string for an option without a value.
    std::map<std::string, std::string> values;

    bool Has(const std::string& name) const { return values.contains(name); }
};

struct ParseResult {
    // Nothing when the command line could not be read.
    std::optional<GivenOptions> given;
    // Why not, in one line that names the offending argument as it was typed.
    std::string error;
};

// Reads `arguments` (the first is the program's own name) against `options`.
// An unknown option, a missing or unexpected value, or any argument that is
// not an option is an error.
ParseResult ParseCommandLine(std::span<char* const> arguments,
                             std::span<const OptionDeclaration> options);

// The options' part of a help text: one option a line, names and value
// first, descriptions aligned and wrapped as Qt's parser does it.
std::string DescribeOptions(std::span<const OptionDeclaration> options);

}  // namespace vandrel::cmdline
