// The size of the largest single block asked of malloc, calloc, realloc or
// the aligned allocators since the process started, decoders in system
// libraries included. An executable that uses it links largest_malloc.cpp,
// which puts its own allocation functions in front of the C library's, and
// builds without the address sanitizer, which has its own in front.
#pragma once

#include <cstddef>

namespace vandrel::testing {

std::size_t LargestMallocSoFar();

}  // namespace vandrel::testing
