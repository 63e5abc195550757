// The size of the largest single block the program asks `new` for while a
// watch is running. A test executable that uses it links
// largest_allocation.cpp, which replaces the global allocation functions.
#pragma once

#include <atomic>
#include <cstddef>

namespace vandrel::testing {

inline std::atomic<bool> g_watchingAllocations{false};
inline std::atomic<std::size_t> g_largestAllocation{0};

// Watches allocations for as long as it lives.
class LargestAllocationWatch {
public:
    LargestAllocationWatch() {
        g_largestAllocation = 0;
        g_watchingAllocations = true;
    }
    ~LargestAllocationWatch() { g_watchingAllocations = false; }
    LargestAllocationWatch(const LargestAllocationWatch&) = delete;
    LargestAllocationWatch& operator=(const LargestAllocationWatch&) = delete;

    std::size_t Largest() const { return g_largestAllocation; }
};

}  // namespace vandrel::testing
