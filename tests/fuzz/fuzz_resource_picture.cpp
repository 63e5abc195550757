// A compiled-in picture, as the view asks for one by name: the block is
// registered as a bitmap resource of the program's module and loaded through
// the surface, so the resource lookup, the packed-DIB reader and the copy
// into the surface all see it.
#include <cstddef>
#include <cstdint>

#include "platform/base/instance.h"
#include "platform/kernel/resources.h"
#include "tests/fuzz/fuzz_surface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const vandrel::resources::Entry entry{nullptr, 2, "FUZZED", 0, data, size};
    HMODULE module = AfxGetInstanceHandle();
    vandrel::resources::Register(module, &entry, 1);
    vandrel::fuzzing::CreateAndReload("FUZZED", CDibG::kSourceResource);
    vandrel::resources::Unregister(module, &entry);
    return 0;
}
