// Standard error closed to the decoders behind Qt's image readers while a
// picture file is read. They report a damaged file there on their own, in
// words of their own: libpng's default error handler, which Qt's PNG reader
// leaves in place, prints with fprintf ("libpng error: Read Error"), and
// libjpeg's and Qt's warnings ("Corrupt JPEG data: ...") reach it through
// Qt's default message handler. A refused file is named by the program in
// one line of its own, written after this has ended.
#pragma once

#include <mutex>

namespace vandrel::image {

// While one lives, descriptor 2 is /dev/null; the old one comes back when it
// ends, however the scope is left. Descriptor 2 is the process's, not the
// thread's: this suits a caller with no other thread that writes there. The
// program reads its picture file once, at start, before it makes a window,
// a thread or a signal handler; two loads at once are made to take turns,
// so that neither restores the other's descriptor. If /dev/null cannot be
// opened or the old descriptor kept, nothing is changed: a library's line
// may show, but nothing is lost. A sanitizer's report goes to the old
// standard error all the same, so that a crash in a decoder is still seen.
class QuietStandardError {
public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    std::unique_lock<std::mutex> m_turn;
    int m_saved = -1;
};

}  // namespace vandrel::image
