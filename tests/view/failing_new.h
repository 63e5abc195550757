// Test hook: the language's own `new` running out of memory on demand, where
// the program allocates with it rather than through the platform's memory
// calls.
#pragma once

#include <cstddef>

namespace vandrel::testing {

// The next `new` of exactly `bytes` bytes throws std::bad_alloc; only that
// one.
void FailNextNewOfSize(std::size_t bytes);

}  // namespace vandrel::testing
