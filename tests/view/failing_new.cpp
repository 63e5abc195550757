// Replaces the process's `new` and `delete` (every form the sanitizers'
// runtime would otherwise pair up with its own) so that one allocation can be
// made to fail; all others go to malloc and free.
#include "tests/view/failing_new.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> g_failingSize{0};
std::atomic<int> g_failed{0};
// The size of the last block deleted with its size known, until the next
// allocation of any kind.
thread_local std::size_t t_justDeleted = 0;

void* Allocate(std::size_t bytes) {
    const std::size_t justDeleted = t_justDeleted;
    t_justDeleted = 0;
    std::size_t armed = bytes;
    if (bytes != 0 && bytes == justDeleted && g_failingSize.compare_exchange_strong(armed, 0)) {
        ++g_failed;
        throw std::bad_alloc();
    }
    if (void* block = std::malloc(bytes != 0 ? bytes : 1)) {
        return block;
    }
    throw std::bad_alloc();
}

void* AllocateOrNull(std::size_t bytes) noexcept {
    try {
        return Allocate(bytes);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

namespace vandrel::testing {

void FailNextReplacementOfSize(std::size_t bytes) {
    g_failingSize = bytes;
}

int FailedReplacements() {
    return g_failed;
}

}  // namespace vandrel::testing

void* operator new(std::size_t bytes) {
    return Allocate(bytes);
}
void* operator new[](std::size_t bytes) {
    return Allocate(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return AllocateOrNull(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return AllocateOrNull(bytes);
}
void operator delete(void* block) noexcept {
    std::free(block);
    t_justDeleted = 0;
}
void operator delete[](void* block) noexcept {
    std::free(block);
    t_justDeleted = 0;
}
void operator delete(void* block, std::size_t bytes) noexcept {
    std::free(block);
    t_justDeleted = bytes;
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
