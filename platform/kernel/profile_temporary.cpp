#include "platform/kernel/profile_temporary.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace vandrel::profile {
namespace {

// How long a write waits for another process writing the same file, and how
// often it looks again meanwhile.
constexpr std::chrono::seconds kLongestWait{2};
constexpr std::chrono::milliseconds kPause{10};

enum class Clearing {
    kGone,    // the name is free now, or holds something else than it did
    kInUse,   // another writer has it: wait
    kFailed,  // it stays, and *failure says why
};

std::string BaseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Clearing Fail(std::string* failure, std::string why) {
    *failure = std::move(why);
    return Clearing::kFailed;
}

Clearing FailWithError(std::string* failure, const std::string& doing) {
    return Fail(failure, doing + std::generic_category().message(errno));
}

// Whether the name still means the file open as fd.
bool NamesFile(const std::string& name, int fd) {
    struct stat open {};
    struct stat named {};
    return fstat(fd, &open) == 0 && lstat(name.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

std::string NotOurs(const std::string& temporary) {
    return BaseName(temporary) + " is in the way and belongs to another user";
}

// A regular file is another writer's temporary while it is locked; one that
// nobody holds locked is stale. It is removed holding its lock, once the
// name is seen to still mean it: every writer removes a temporary only that
// way (its own included), so no one can remove a file another has just put
// in its place. Opened only for reading, and only to lock it.
Clearing ClearStaleFile(const std::string& temporary, std::string* failure) {
    const FileDescriptor found(
        open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (found.get() < 0) {
        // Removed, or replaced by a link or a socket, since we looked.
        if (errno == ENOENT || errno == ELOOP || errno == ENXIO) {
            return Clearing::kGone;
        }
        return FailWithError(failure, "cannot open " + BaseName(temporary) + ": ");
    }
    if (flock(found.get(), LOCK_EX | LOCK_NB) != 0) {
        return errno == EWOULDBLOCK
                   ? Clearing::kInUse
                   : FailWithError(failure, "cannot lock " + BaseName(temporary) + ": ");
    }
    struct stat status {};
    if (!NamesFile(temporary, found.get()) || fstat(found.get(), &status) != 0 ||
        !S_ISREG(status.st_mode)) {
        return Clearing::kGone;
    }
    if (status.st_uid != geteuid()) {
        return Fail(failure, NotOurs(temporary));
    }
    if (unlink(temporary.c_str()) != 0) {
        return FailWithError(failure, "cannot remove " + BaseName(temporary) + ": ");
    }
    return Clearing::kGone;
}

// Anything but a regular file is stale: only a regular file can be a
// writer's temporary. Such leftovers are removed holding the folder's lock,
// and looked at again under it: a new temporary can take the name only once
// it is free, and no other writer can free it meanwhile, so what is removed
// is what was looked at, never a temporary another writer has just made.
Clearing ClearStaleOther(const std::string& folder, const std::string& temporary,
                         std::string* failure) {
    const FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0) {
        return FailWithError(failure, "cannot open its folder: ");
    }
    if (flock(directory.get(), LOCK_EX | LOCK_NB) != 0) {
        return errno == EWOULDBLOCK ? Clearing::kInUse
                                    : FailWithError(failure, "cannot lock its folder: ");
    }
    struct stat status {};
    if (lstat(temporary.c_str(), &status) != 0) {
        return errno == ENOENT
                   ? Clearing::kGone
                   : FailWithError(failure, "cannot look at " + BaseName(temporary) + ": ");
    }
    if (S_ISREG(status.st_mode)) {
        return Clearing::kGone;
    }
    if (status.st_uid != geteuid()) {
        return Fail(failure, NotOurs(temporary));
    }
    const int removed =
        S_ISDIR(status.st_mode) ? rmdir(temporary.c_str()) : unlink(temporary.c_str());
    if (removed != 0) {
        return FailWithError(failure, "cannot remove " + BaseName(temporary) + ": ");
    }
    return Clearing::kGone;
}

}  // namespace

std::optional<FileDescriptor> CreateLockedTemporary(const std::string& folder,
                                                    const std::string& temporary,
                                                    std::string* failure) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    do {
        FileDescriptor created(open(temporary.c_str(),
                                    O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                                    0600));
        if (created.get() >= 0) {
            // Between creating and locking it, another writer may have found
            // it unlocked, taken it for stale and removed it: then we start
            // again.
            if (flock(created.get(), LOCK_EX | LOCK_NB) == 0) {
                if (NamesFile(temporary, created.get())) {
                    return created;
                }
                continue;
            }
            if (errno != EWOULDBLOCK) {
                // A file system without locks: ours, and of no use to anyone.
                unlink(temporary.c_str());
                FailWithError(failure, "cannot lock " + BaseName(temporary) + ": ");
                return std::nullopt;
            }
            std::this_thread::sleep_for(kPause);
            continue;
        }
        if (errno != EEXIST) {
            FailWithError(failure, "cannot create " + BaseName(temporary) + ": ");
            return std::nullopt;
        }
        struct stat found {};
        if (lstat(temporary.c_str(), &found) != 0) {
            if (errno == ENOENT) {
                continue;
            }
            FailWithError(failure, "cannot look at " + BaseName(temporary) + ": ");
            return std::nullopt;
        }
        const Clearing clearing = S_ISREG(found.st_mode)
                                      ? ClearStaleFile(temporary, failure)
                                      : ClearStaleOther(folder, temporary, failure);
        if (clearing == Clearing::kFailed) {
            return std::nullopt;
        }
        if (clearing == Clearing::kInUse) {
            std::this_thread::sleep_for(kPause);
        }
    } while (std::chrono::steady_clock::now() < deadline);
    *failure = "another process held " + BaseName(temporary) + " locked for over " +
               std::to_string(kLongestWait.count()) + " seconds";
    return std::nullopt;
}

}  // namespace vandrel::profile
