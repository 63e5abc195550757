// Interposes the C library's allocation functions: an executable's own
// definitions take the place of libc's for every library it loads. Each
// notes the size asked for and hands the call on to glibc's implementation,
// so blocks are freed by glibc's free as usual.
#include "tests/surface/largest_malloc.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>

extern "C" {
void* __libc_malloc(std::size_t bytes);
void* __libc_calloc(std::size_t count, std::size_t bytes);
void* __libc_realloc(void* block, std::size_t bytes);
void* __libc_memalign(std::size_t alignment, std::size_t bytes);
}

namespace {

std::atomic<std::size_t> g_largest{0};

void Note(std::size_t bytes) {
    std::size_t largest = g_largest;
    while (bytes > largest && !g_largest.compare_exchange_weak(largest, bytes)) {
    }
}

}  // namespace

std::size_t vandrel::testing::LargestMallocSoFar() {
    return g_largest;
}

extern "C" {

void* malloc(std::size_t bytes) noexcept {
    Note(bytes);
    return __libc_malloc(bytes);
}

void* calloc(std::size_t count, std::size_t bytes) noexcept {
    std::size_t total = 0;
    Note(__builtin_mul_overflow(count, bytes, &total) ? SIZE_MAX : total);
    return __libc_calloc(count, bytes);
}

void* realloc(void* block, std::size_t bytes) noexcept {
    Note(bytes);
    return __libc_realloc(block, bytes);
}

void* memalign(std::size_t alignment, std::size_t bytes) noexcept {
    Note(bytes);
    return __libc_memalign(alignment, bytes);
}

void* aligned_alloc(std::size_t alignment, std::size_t bytes) noexcept {
    Note(bytes);
    return __libc_memalign(alignment, bytes);
}

int posix_memalign(void** block, std::size_t alignment, std::size_t bytes) noexcept {
    Note(bytes);
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) {
        return EINVAL;
    }
    void* aligned = __libc_memalign(alignment, bytes);
    if (aligned == nullptr) {
        return ENOMEM;
    }
    *block = aligned;
    return 0;
}

}  // extern "C"
