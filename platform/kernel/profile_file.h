// Internal: profile files on disk, read whole and replaced atomically.
#pragma once

#include <functional>
#include <string>

#include "platform/kernel/ini_document.h"

namespace vandrel::profile {

enum class ReadResult { kRead, kMissing, kUnreadable };

// Reads a regular file of at most kLargestProfile bytes into *text.
ReadResult ReadFile(const std::string& path, std::string* text);

// Reads the file, lets `edit` change it, and replaces it with the result
// through "<file>.tmp", as profile.h describes. A file that exists but
// cannot be read is left as it is, and the write fails.
bool RewriteFile(const std::string& path, const std::function<void(IniDocument&)>& edit);

}  // namespace vandrel::profile
