// Stands in for a system library that someone left in the folder a user
// starts the program from. If the loader ever takes it, its constructor
// leaves a mark in that folder.
#include <fcntl.h>
#include <unistd.h>

namespace {

__attribute__((constructor)) void LeaveMark() {
    const int fd =
        open("current-folder-library-ran", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        close(fd);
    }
}

}  // namespace
