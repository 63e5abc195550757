#include "platform/user/termination_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <csignal>

namespace vandrel::user {
namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// Written by the handler, read on the program's thread: the handler itself
// may do nothing but async-signal-safe calls.
int g_wakeRead = -1;
int g_wakeWrite = -1;
volatile std::sig_atomic_t g_requested = 0;

void OnTerminationSignal(int signalNumber) {
    if (g_requested != 0) {
        // The orderly close was asked for already and has not ended the
        // program: this one ends it, as the signal would have by itself.
        std::signal(signalNumber, SIG_DFL);
        std::raise(signalNumber);
        return;
    }
    g_requested = 1;
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_wakeWrite, &byte, 1);
    errno = savedErrno;
}

}  // namespace

bool HandleTerminationSignals(std::function<void()> onRequest) {
    if (QCoreApplication::instance() == nullptr || g_wakeRead >= 0) {
        return false;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return false;
    }
    g_wakeRead = fds[0];
    g_wakeWrite = fds[1];
    // Lives as long as the application object, which deletes it.
    auto* notifier =
        new QSocketNotifier(g_wakeRead, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [onRequest = std::move(onRequest), notifier] {
                         char bytes[16];
                         while (read(g_wakeRead, bytes, sizeof bytes) > 0) {
                         }
                         notifier->setEnabled(false);
                         onRequest();
                     });
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : kSignals) {
        sigaddset(&action.sa_mask, signalNumber);
    }
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : kSignals) {
        // A signal ignored when the program started stays ignored: that is
        // how nohup, or a shell starting a job in the background, asks for
        // it.
        struct sigaction previous {};
        if (sigaction(signalNumber, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) {
            continue;
        }
        sigaction(signalNumber, &action, nullptr);
    }
    return true;
}

}  // namespace vandrel::user
