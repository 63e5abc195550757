#include "platform/kernel/profile_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>

#include "platform/kernel/profile.h"

namespace vandrel::profile {
namespace {

// A symbolic link chain longer than this is taken for a loop.
constexpr int kMostLinks = 40;
// How long a write waits for another process writing the same file.
constexpr int kLockAttempts = 200;
constexpr std::chrono::milliseconds kLockPause{10};

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    int get() const { return m_fd; }
    // Closes now, for the caller that must know whether it worked.
    bool Close() {
        const int fd = m_fd;
        m_fd = -1;
        return close(fd) == 0;
    }

private:
    int m_fd;
};

}  // namespace

// Only a regular file of reasonable size is read. Opening without blocking
// keeps a FIFO in its place from stalling the program.
ReadResult ReadFile(const std::string& path, std::string* text) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return errno == ENOENT ? ReadResult::kMissing : ReadResult::kUnreadable;
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > kLargestProfile) {
        return ReadResult::kUnreadable;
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
        return ReadResult::kUnreadable;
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
        return S_ISDIR(status.st_mode);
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
// of symbolic links that starts there (which need not exist yet). Nothing
// for a loop.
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
        if (length < 0 || static_cast<std::size_t>(length) >= target.size()) {
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return std::nullopt;
}

// Opens and locks the temporary beside the target. The one that renames it
// holds the lock, so after taking the lock we check the name still means
// the file we locked; if not, another writer finished with it and we start
// again on a new one.
std::optional<int> LockTemporary(const std::string& temporary) {
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        const int fd =
            open(temporary.c_str(),
                 O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (fd < 0) {
            return std::nullopt;
        }
        struct stat locked {};
        if (fstat(fd, &locked) != 0 || !S_ISREG(locked.st_mode)) {
            close(fd);  // something else has the name: no write can go through it
            return std::nullopt;
        }
        struct stat named {};
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (lstat(temporary.c_str(), &named) == 0 && locked.st_dev == named.st_dev &&
                locked.st_ino == named.st_ino) {
                return fd;
            }
        } else if (errno != EWOULDBLOCK) {
            close(fd);
            return std::nullopt;
        }
        close(fd);
        std::this_thread::sleep_for(kLockPause);
    }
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

// Makes the rename itself survive a power cut; a folder that cannot be
// synced costs only that.
void SyncFolder(const std::string& folder) {
    const FileDescriptor dir(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) {
        fsync(dir.get());
    }
}

}  // namespace

bool RewriteFile(const std::string& path, const std::function<void(IniDocument&)>& edit) {
    if (!MakeFolders(FolderOf(path))) {
        return false;
    }
    const auto target = FollowLinks(path);
    if (!target) {
        return false;
    }
    const std::string temporary = *target + ".tmp";
    const auto locked = LockTemporary(temporary);
    if (!locked) {
        return false;
    }
    FileDescriptor file(*locked);
    std::string text;
    const ReadResult read = ReadFile(*target, &text);
    mode_t mode = 0600;
    if (struct stat status{}; read == ReadResult::kRead && stat(target->c_str(), &status) == 0) {
        mode = status.st_mode & 0777;
    }
    bool ok = read != ReadResult::kUnreadable;
    if (ok) {
        IniDocument document = IniDocument::Parse(text);
        edit(document);
        ok = ftruncate(file.get(), 0) == 0 && WriteAll(file.get(), document.Text()) &&
             fchmod(file.get(), mode) == 0 && fsync(file.get()) == 0;
    }
    ok = ok && std::rename(temporary.c_str(), target->c_str()) == 0;
    if (!ok) {
        // Still ours while we hold the lock.
        unlink(temporary.c_str());
    }
    ok = file.Close() && ok;
    if (ok) {
        SyncFolder(FolderOf(*target));
    }
    return ok;
}

}  // namespace vandrel::profile
