// Internal: profile files on disk, read whole and replaced atomically.
#pragma once

#include <functional>
#include <string>

#include "platform/kernel/ini_document.h"

namespace vandrel::profile {

enum class ReadResult {
    kRead,
    kMissing,
    kNotRegular,  // a folder, a FIFO, a device...
    kTooLarge,    // more than kLargestProfile bytes
    kUnreadable,  // errno says why
};

// Reads a regular file of at most kLargestProfile bytes into *text.
ReadResult ReadFile(const std::string& path, std::string* text);

// Reads the file, lets `edit` change it, and replaces it with the result
// through "<file>.tmp", as profile.h describes. A file that exists but
// cannot be read is left as it is, and so is one whose new text would be
// larger than kLargestProfile, since it would read as defaults from then
// on. False, with *failure saying why in words for the user, when the file
// was not replaced.
bool RewriteFile(const std::string& path, const std::function<void(IniDocument&)>& edit,
                 std::string* failure);

}  // namespace vandrel::profile
