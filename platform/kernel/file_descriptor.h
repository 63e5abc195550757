// Internal to the profile files: an open file descriptor, closed when it
// goes out of scope.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace vandrel::profile {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (m_fd >= 0) {
            // Closing on the way out of a failed call must not change the
            // error that says why it failed.
            const int error = errno;
            close(m_fd);
            errno = error;
        }
    }
    int get() const { return m_fd; }
    // Closes now, for the caller that must know whether it worked.
    bool Close() { return close(std::exchange(m_fd, -1)) == 0; }

private:
    int m_fd;
};

}  // namespace vandrel::profile
