#include "platform/kernel/profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/kernel/ini_document.h"

namespace vandrel::profile {
namespace {

// A symbolic link chain longer than this is taken for a loop.
constexpr int kMostLinks = 40;
// How long a write waits for another process writing the same file.
constexpr int kLockAttempts = 200;
constexpr std::chrono::milliseconds kLockPause{10};

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

// The home folder: $HOME when it is an absolute path, else the password
// database's entry for this user.
std::optional<std::string> HomeFolder() {
    if (const char* home = std::getenv("HOME"); IsAbsolute(home)) {
        return home;
    }
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (1u << 20)) {
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || !IsAbsolute(found->pw_dir)) {
        return std::nullopt;
    }
    return std::string(found->pw_dir);
}

std::optional<std::string> ProfileFolder() {
    if (const char* dir = std::getenv("VANDREL_PROFILE_DIR"); dir != nullptr && *dir != '\0') {
        return dir;
    }
    // A relative XDG_CONFIG_HOME is invalid by its own rules: ignored.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); IsAbsolute(config)) {
        return std::string(config) + "/vandrel";
    }
    if (const auto home = HomeFolder()) {
        return *home + "/.config/vandrel";
    }
    return std::nullopt;
}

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

enum class ReadResult { kRead, kMissing, kUnreadable };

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

std::optional<std::string> ReadValue(LPCSTR section, LPCSTR key, LPCSTR fileName) {
    if (section == nullptr || key == nullptr || fileName == nullptr) {
        return std::nullopt;
    }
    const auto path = PathFor(fileName);
    std::string text;
    if (!path || ReadFile(*path, &text) != ReadResult::kRead) {
        return std::nullopt;
    }
    return IniDocument::Parse(text).Get(section, key);
}

// A name or value that would break the file's line structure.
bool BreaksTheFormat(LPCSTR text) {
    return text != nullptr && std::strpbrk(text, "\r\n") != nullptr;
}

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

// Reads the file, lets edit change it, and replaces it with the result.
// A file that exists but cannot be read is left as it is.
template <typename Edit>
bool RewriteFile(const std::string& path, Edit edit) {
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

}  // namespace

std::optional<std::string> PathFor(const std::string& fileName) {
    if (fileName.find('/') != std::string::npos) {
        return fileName;
    }
    const auto folder = ProfileFolder();
    if (!folder) {
        return std::nullopt;
    }
    return *folder + "/" + fileName;
}

}  // namespace vandrel::profile

UINT GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue, LPCSTR fileName) {
    const auto value = vandrel::profile::ReadValue(section, key, fileName);
    if (!value) {
        return static_cast<UINT>(defaultValue);
    }
    std::string_view text = *value;
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        text.remove_prefix(1);
    }
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    if (text.empty() || !isDigit(text.front())) {
        return static_cast<UINT>(defaultValue);
    }
    // Counted in the negative range, which holds one more value.
    const long long limit = negative ? static_cast<long long>(INT_MIN) : -INT_MAX;
    long long number = 0;
    for (const char ch : text) {
        if (!isDigit(ch)) {
            break;
        }
        number = std::max(number * 10 - (ch - '0'), limit);
    }
    const INT result = static_cast<INT>(negative ? number : -number);
    return static_cast<UINT>(result);
}

DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               DWORD size, LPCSTR fileName) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    const auto value = vandrel::profile::ReadValue(section, key, fileName);
    const std::string text = value ? *value : (defaultValue != nullptr ? defaultValue : "");
    const std::size_t copied = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<DWORD>(copied);
}

BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName) {
    using vandrel::profile::IniDocument;
    if (section == nullptr || fileName == nullptr || vandrel::profile::BreaksTheFormat(section) ||
        vandrel::profile::BreaksTheFormat(key) || vandrel::profile::BreaksTheFormat(value) ||
        (key != nullptr && std::strchr(key, '=') != nullptr)) {
        return FALSE;
    }
    const auto path = vandrel::profile::PathFor(fileName);
    if (!path) {
        return FALSE;
    }
    const bool written = vandrel::profile::RewriteFile(*path, [&](IniDocument& document) {
        if (key == nullptr) {
            document.RemoveSection(section);
        } else if (value == nullptr) {
            document.RemoveKey(section, key);
        } else {
            document.Set(section, key, value);
        }
    });
    return written ? TRUE : FALSE;
}

BOOL WriteProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value) {
    return WritePrivateProfileStringA(section, key, value, "WIN.INI");
}
