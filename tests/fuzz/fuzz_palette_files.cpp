// The identity palette's own readers of BMP and PCX colour tables, both fed
// the same file: each takes its colours from a different place in it.
#include <cstddef>
#include <cstdint>

#include "palette/pal_id.h"
#include "platform/base/exceptions.h"
#include "tests/fuzz/fuzz_scratch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CString path(vandrel::fuzzing::Scratch::Get().WriteFile("fuzzed.pal", data, size));
    for (const int type : {CPalId::fileBmp, CPalId::filePcx}) {
        CPalId pal;
        try {
            pal.CreateFromFile(path, type, TRUE);
        } catch (const CException&) {
            // A file too short for its colours is refused.
        }
    }
    return 0;
}
