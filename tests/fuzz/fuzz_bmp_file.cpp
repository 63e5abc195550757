// A BMP file as the user opens it: written to disk and loaded through the
// surface, which reads it with the file class.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_scratch.h"
#include "tests/fuzz/fuzz_surface.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = vandrel::fuzzing::Scratch::Get().WriteFile("fuzzed.bmp", data, size);
    vandrel::fuzzing::CreateAndReload(CString(path), CDibG::kSourceBmp);
    return 0;
}
