#include "platform/kernel/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <system_error>

#include "platform/kernel/file_descriptor.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/profile_temporary.h"

namespace vandrel::profile {
namespace {

// A symbolic link chain longer than this is taken for a loop.
constexpr int kMostLinks = 40;

}  // namespace

// Only a regular file of reasonable size is read. Opening without blocking
// keeps a FIFO in its place from stalling the program.
ReadResult ReadFile(const std::string& path, std::string* text) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return errno == ENOENT ? ReadResult::kMissing : ReadResult::kUnreadable;
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0) {
        return ReadResult::kUnreadable;
    }
    if (!S_ISREG(status.st_mode)) {
        return ReadResult::kNotRegular;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestProfile) {
        return ReadResult::kTooLarge;
    }
    // The file may grow while it is read: reading goes on to one byte past
    // the limit to notice that.
    std::string contents(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    while (true) {
        if (filled == contents.size()) {
            if (contents.size() > kLargestProfile) {
                break;
            }
            contents.resize(kLargestProfile + 1);
        }
        const ssize_t got = read(file.get(), contents.data() + filled, contents.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return ReadResult::kUnreadable;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > kLargestProfile) {
        return ReadResult::kTooLarge;
    }
    contents.resize(filled);
    *text = std::move(contents);
    return ReadResult::kRead;
}

namespace {

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Creates the folder and any missing parents, private to the user as the
// base-directory rules ask.
bool MakeFolders(const std::string& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            return true;
        }
        errno = ENOTDIR;
        return false;
    }
    if (errno != ENOENT || folder == "/" || folder == ".") {
        return false;
    }
    if (!MakeFolders(FolderOf(folder))) {
        return false;
    }
    return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// The file a write must replace: the path itself, or the end of the chain
// of symbolic links that starts there (which need not exist yet). Nothing,
// with errno saying why, for a loop or a link that cannot be read.
std::optional<std::string> FollowLinks(std::string path) {
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat status {};
        if (lstat(path.c_str(), &status) != 0) {
            return errno == ENOENT ? std::optional(path) : std::nullopt;
        }
        if (!S_ISLNK(status.st_mode)) {
            return path;
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t length = readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(length) >= target.size()) {
            errno = ENAMETOOLONG;
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = write(fd, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool Fail(std::string* failure, std::string why) {
    *failure = std::move(why);
    return false;
}

bool FailWithError(std::string* failure, const std::string& doing) {
    return Fail(failure, doing + std::generic_category().message(errno));
}

const std::string& SizeLimitText() {
    static const std::string text = std::to_string(kLargestProfile / 1024) + " KiB";
    return text;
}

// Writes the edited text of the target into the temporary, with the
// target's permissions (a new file's are the user's alone).
bool FillTemporary(int fd, const std::string& target, const std::function<void(IniDocument&)>& edit,
                   std::string* failure) {
    std::string text;
    const ReadResult read = ReadFile(target, &text);
    switch (read) {
        case ReadResult::kRead:
        case ReadResult::kMissing:
            break;
        case ReadResult::kNotRegular:
            return Fail(failure, "it is not a regular file");
        case ReadResult::kTooLarge:
            return Fail(failure, "it is larger than " + SizeLimitText());
        case ReadResult::kUnreadable:
            return FailWithError(failure, "cannot read it: ");
    }
    mode_t mode = 0600;
    if (struct stat status{}; read == ReadResult::kRead && stat(target.c_str(), &status) == 0) {
        mode = status.st_mode & 0777;
    }
    IniDocument document = IniDocument::Parse(text);
    edit(document);
    const std::string written = document.Text();
    if (written.size() > kLargestProfile) {
        return Fail(failure, "it would grow past " + SizeLimitText());
    }
    if (!WriteAll(fd, written) || fchmod(fd, mode) != 0 || fsync(fd) != 0) {
        return FailWithError(failure, "");
    }
    return true;
}

// Makes the rename itself survive a power cut; a folder that cannot be
// synced costs only that.
void SyncFolder(const std::string& folder) {
    const FileDescriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        fsync(dir.get());
    }
}

}  // namespace

bool RewriteFile(const std::string& path, const std::function<void(IniDocument&)>& edit,
                 std::string* failure) {
    if (!MakeFolders(FolderOf(path))) {
        return FailWithError(failure, "cannot make its folder: ");
    }
    const auto target = FollowLinks(path);
    if (!target) {
        return FailWithError(failure, "cannot follow its link: ");
    }
    const std::string temporary = *target + ".tmp";
    auto locked = CreateLockedTemporary(FolderOf(*target), temporary, failure);
    if (!locked) {
        return false;
    }
    FileDescriptor& file = *locked;
    bool ok = FillTemporary(file.get(), *target, edit, failure);
    if (ok && std::rename(temporary.c_str(), target->c_str()) != 0) {
        ok = FailWithError(failure, "cannot rename its temporary over it: ");
    }
    if (!ok) {
        // Still ours while we hold the lock.
        unlink(temporary.c_str());
    }
    if (!file.Close() && ok) {
        ok = FailWithError(failure, "");
    }
    if (ok) {
        SyncFolder(FolderOf(*target));
    }
    return ok;
}

}  // namespace vandrel::profile
