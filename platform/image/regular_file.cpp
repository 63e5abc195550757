/*
 * Opens a picture path without blocking and accepts it only as a non-empty regular file within a
 * byte limit, keeping its descriptor and size in a move-only RegularFile. Type and size come from
 * fstat on the same descriptor that is returned. Reads use pread at explicit offsets, so the
 * descriptor's shared position is never used.
 */
#include "platform/image/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vandrel::image {
namespace {

std::string OpenFailure(int error) {
    switch (error) {
        case ENOENT:
            return "no such file";
        case EACCES:
        case EPERM:
            return "permission denied";
        default:
            return std::strerror(error);
    }
}

std::string Mebibytes(std::uint64_t bytes) {
    // Rounds up to whole mebibytes: 1 byte gives "1 MiB", and 1048577 bytes gives "2 MiB".
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MiB";
}

}  // namespace

std::optional<RegularFile> RegularFile::Open(const std::string& path, std::uint64_t largestBytes,
                                             std::string* reason) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer that may never come. A regular file reads as usual with it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *reason = OpenFailure(errno);
        return std::nullopt;
    }
    struct stat status {};
    std::string refusal;
    // Uses fstat on the open descriptor rather than stat on the path, so the file that was checked
    // is the one later read.
    if (::fstat(fd, &status) != 0) {
        refusal = std::strerror(errno);
    } else if (S_ISDIR(status.st_mode)) {
        refusal = "a folder, not a picture file";
    } else if (!S_ISREG(status.st_mode)) {
        // FIFOs, sockets and devices have no size to check and may never end.
        refusal = "not a regular file";
    } else if (status.st_size == 0) {
        refusal = "the file is empty";
    } else if (static_cast<std::uint64_t>(status.st_size) > largestBytes) {
        refusal = "the file is " + Mebibytes(static_cast<std::uint64_t>(status.st_size)) +
                  ", larger than the " + Mebibytes(largestBytes) + " a picture file may have";
    }
    // Every refusal closes the descriptor here; only an accepted file hands it over, and the
    // RegularFile's destructor then closes it.
    if (!refusal.empty()) {
        ::close(fd);
        *reason = refusal;
        return std::nullopt;
    }
    return RegularFile(fd, static_cast<std::uint64_t>(status.st_size));
}

RegularFile::RegularFile(RegularFile&& other) noexcept : m_fd(other.m_fd), m_size(other.m_size) {
    other.m_fd = -1;
}

RegularFile::~RegularFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

std::string RegularFile::BytesAt(std::uint64_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n =
            ::pread(m_fd, bytes.data() + got, count - got, static_cast<off_t>(offset + got));
        // A read cut short by a signal is retried. An error or end of file (0) stops the loop, and
        // the string is cut to what arrived, so a failing read gives fewer bytes rather than an
        // error.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

}  // namespace vandrel::image
