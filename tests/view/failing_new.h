// Test hook: the language's own `new` running out of memory on demand, where
// the program allocates with it rather than through the platform's memory
// calls.
#pragma once

#include <cstddef>

namespace vandrel::testing {

// Fails, once, the next `new` of `bytes` bytes that comes straight after a
// `delete` of as many: an object replaced by a new one of its kind
// (`delete p; p = new T;`), which other allocations of that size seldom look
// like. Zero disarms it.
void FailNextReplacementOfSize(std::size_t bytes);
// How many allocations the hook has failed since the process started.
int FailedReplacements();

}  // namespace vandrel::testing
