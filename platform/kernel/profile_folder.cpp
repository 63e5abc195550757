#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/kernel/profile.h"

namespace vandrel::profile {
namespace {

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
    // A relative folder would be wherever the program happens to be started
    // from, which is no place for settings: ignored, as a relative
    // XDG_CONFIG_HOME is by its own rules.
    if (const char* dir = std::getenv("VANDREL_PROFILE_DIR"); IsAbsolute(dir)) {
        return dir;
    }
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); IsAbsolute(config)) {
        return std::string(config) + "/vandrel";
    }
    if (const auto home = HomeFolder()) {
        return *home + "/.config/vandrel";
    }
    return std::nullopt;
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
