// A private folder for one fuzzing process: the profile folder the program's
// settings go to, and the place where each input is written as the file the
// real reader opens. Made on first use, removed when the process ends.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace vandrel::fuzzing {

class Scratch {
public:
    static Scratch& Get() {
        static Scratch scratch;
        return scratch;
    }

    // Writes the input as `name` in the folder, replacing the last one.
    std::string WriteFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
        const std::filesystem::path path = m_dir / name;
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return path.string();
    }

    const std::filesystem::path& Folder() const { return m_dir; }

private:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vandrel_fuzz_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_dir = pattern;
        // Settings the readers touch (the WinG binding's WIN.INI among them)
        // stay in here, never in the user's own profile.
        ::setenv("VANDREL_PROFILE_DIR", m_dir.c_str(), 1);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    std::filesystem::path m_dir;
};

}  // namespace vandrel::fuzzing
