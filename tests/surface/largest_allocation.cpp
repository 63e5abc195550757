// The global allocation functions of a test executable, replaced so that a
// watch can see the size of every block asked for. Kept out of the tests'
// own sources: inlined into them, a new paired with free looks mismatched.
#include "tests/surface/largest_allocation.h"

#include <cstdlib>
#include <new>

namespace {

void* WatchedAllocate(std::size_t bytes) {
    using vandrel::testing::g_largestAllocation;
    if (vandrel::testing::g_watchingAllocations) {
        std::size_t largest = g_largestAllocation;
        while (bytes > largest && !g_largestAllocation.compare_exchange_weak(largest, bytes)) {
        }
    }
    // malloc(0) may return null, which `new` never does.
    return std::malloc(bytes != 0 ? bytes : 1);
}

}  // namespace

// Every plain form, so that all of them pair with std::free and the
// sanitizers see one consistent allocator. The aligned forms stay the
// library's own; they allocate and free among themselves.
void* operator new(std::size_t bytes) {
    if (void* block = WatchedAllocate(bytes)) {
        return block;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) {
    return operator new(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return WatchedAllocate(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
    return WatchedAllocate(bytes);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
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
