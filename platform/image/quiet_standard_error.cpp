/*
 * Points descriptor 2 at /dev/null for the lifetime of a QuietStandardError, under a process-wide
 * mutex, and keeps a close-on-exec copy of the old descriptor to put back. When the swap fails or
 * never starts, m_saved stays -1 and the destructor does nothing.
 */
#include "platform/image/quiet_standard_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define VANDREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANDREL_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef VANDREL_ADDRESS_SANITIZER
#include <sanitizer/common_interface_defs.h>
#endif

namespace vandrel::image {
namespace {

// A function-local static, so the mutex exists before any constructor locks it, whatever the order
// of static initialisation.
std::mutex& Turns() {
    static std::mutex turns;
    return turns;
}

void SendSanitizerReportsTo(int fd) {
#ifdef VANDREL_ADDRESS_SANITIZER
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(fd)));
#else
    (void)fd;
#endif
}

// dup2 onto an open descriptor can be interrupted; it is tried again.
bool Replace(int from, int onto) {
    int result = -1;
    do {
        result = ::dup2(from, onto);
    } while (result < 0 && errno == EINTR);
    return result >= 0;
}

}  // namespace

QuietStandardError::QuietStandardError() : m_turn(Turns()) {
    // Whatever the program has buffered for standard error is its own.
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) {
        return;
    }
    // Takes the lowest free descriptor from 3 up, so the copy is never 0, 1 or 2.
    m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    if (m_saved >= 0) {
        SendSanitizerReportsTo(m_saved);
        if (!Replace(nowhere, STDERR_FILENO)) {
            SendSanitizerReportsTo(STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
        }
    }
    ::close(nowhere);
}

QuietStandardError::~QuietStandardError() {
    if (m_saved < 0) {
        return;
    }
    // What stdio buffered while quiet is flushed into /dev/null here, not written out after the
    // restore.
    std::fflush(stderr);
    Replace(m_saved, STDERR_FILENO);
    SendSanitizerReportsTo(STDERR_FILENO);
    ::close(m_saved);
}

}  // namespace vandrel::image
