// A file that a picture is read from, opened the way a hostile path asks:
// without blocking, so a FIFO cannot hold the program in open(), and only
// when it is a regular file whose size is known before a byte is read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vandrel::image {

class RegularFile {
public:
    // The file at `path` when it is a regular file of 1 to `largestBytes`
    // bytes; otherwise nothing, with *reason saying why in a few words.
    static std::optional<RegularFile> Open(const std::string& path, std::uint64_t largestBytes,
                                           std::string* reason);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&&) = delete;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    int Descriptor() const { return m_fd; }
    std::uint64_t Size() const { return m_size; }
    // Up to `count` bytes from the start, fewer only for a shorter file;
    // the file's own position is left alone.
    std::string FirstBytes(std::size_t count) const { return BytesAt(0, count); }
    // Up to `count` bytes from `offset` on, fewer only where the file ends.
    std::string BytesAt(std::uint64_t offset, std::size_t count) const;

private:
    RegularFile(int fd, std::uint64_t size) : m_fd(fd), m_size(size) {}

    int m_fd;
    std::uint64_t m_size;
};

}  // namespace vandrel::image
