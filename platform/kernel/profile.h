// Profile (INI) files. A file named without a folder lives in the profile
// folder: $VANDREL_PROFILE_DIR when that is an absolute path, else
// $XDG_CONFIG_HOME/vandrel when that is one, else .config/vandrel in the
// home folder ($HOME, or the password database's when that is unset or
// relative). A relative folder is ignored, since it would be the current
// one, wherever that happens to be; with no folder at all, settings read as
// defaults and are not written. Sections and keys match without regard to
// case. A missing, unreadable or oversized file, or anything but a regular
// file, reads as defaults and is never written over; nor is a file whose
// new text would be oversized.
//
// A write keeps the rest of the file and replaces it atomically, so a crash
// never leaves a half-written file: the new text goes to "<file>.tmp" beside
// the file, created afresh and locked while it is written, and is renamed
// over it. A crash leaves at most that one temporary, which the next write
// removes (profile_temporary.h says what else it clears out of its way).
// The file keeps its permissions (a new one is private to the user, 0600),
// and a symbolic link is written through: its target is replaced, in the
// target's own folder, and the link stays. A file with other hard links is
// replaced under this name only: the other names keep the old text, since
// only a write in place could reach them, and that a crash could tear.
//
// A write that fails says so in one line on standard error, naming the key,
// the file and the reason.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "platform/base/win_types.h"

// The value as a decimal integer: an optional sign and the digits up to the
// first other character. The default when the key is missing or its value
// does not start with a number. Values beyond a signed 32-bit integer read
// as the nearest one (a negative value comes back as its two's complement),
// so a caller that stores the result in an int never sees it wrap.
UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName);
// Copies the value (or the default) into buffer, cut to fit with its
// terminating zero; returns the number of characters copied.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR fileName);
// A null value removes the key; a null key removes the whole section.
// FALSE when the file could not be written, or exists but could not be read
// (it is then left as it is rather than replaced by what little we know).
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
// The same on the user's "WIN.INI".
BOOL WriteProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value);

namespace vandrel::profile {

// Files larger than this are not settings files: they read as defaults.
inline constexpr std::size_t kLargestProfile = 256 * 1024;

// Where a profile file of that name lives; nothing when no folder is usable.
std::optional<std::string> PathFor(const std::string& fileName);

// Adds one to the key's value as GetPrivateProfileIntA reads it (0 when
// missing), up to INT_MAX, all in one locked rewrite: another process
// counting in the same file at the same time loses nothing. False when the
// file could not be written.
bool IncrementInt(LPCSTR section, LPCSTR key, LPCSTR fileName);

}  // namespace vandrel::profile
