// Internal: the temporary "<file>.tmp" beside a profile file. The new text
// is written to it and it is renamed over the file; while it exists it is
// also the lock that keeps two writers of the file apart, since its creator
// holds it locked (flock) until it is renamed or removed.
//
// A writer writes only into a temporary it has just created, never into one
// it found there: a crash may have left that one behind and a hard-link
// backup (cp -al, rsync --link-dest) linked it to a file of its own, so that
// writing into it would write into the backup.
#pragma once

#include <optional>
#include <string>

#include "platform/kernel/file_descriptor.h"

namespace vandrel::profile {

// Creates `temporary` in `folder` afresh and returns it open for writing and
// locked. What it finds at that name is another writer's temporary while
// that one is locked (it waits, two seconds at most), and stale otherwise: a
// regular file nobody holds locked, or anything else (a folder, FIFO,
// symbolic link, socket). A stale one the user owns is removed, an empty
// folder included; it is never opened for writing. Nothing, with *failure
// saying why in words for the user, when no temporary could be made.
std::optional<FileDescriptor> CreateLockedTemporary(const std::string& folder,
                                                    const std::string& temporary,
                                                    std::string* failure);

}  // namespace vandrel::profile
