// A picture file of the user's own, as the program loads one it is given:
// written to disk and read by the real LoadPictureFile, through the file
// checks, the program's BMP and PCX readers or Qt's image readers, the
// scaling and the colour reduction.
#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "surface/picture_file.h"
#include "surface/picture_formats.h"
#include "tests/fuzz/fuzz_scratch.h"

namespace {

// A load gives a picture in the built-in form whose pixels keep off the
// static colours' entries.
bool IsBuiltInForm(const std::vector<BYTE>& dib) {
    constexpr std::size_t kBytes = sizeof(BITMAPINFOHEADER) + 1024 + 256 * 256;
    const auto packed = vandrel::pictures::ReadPackedDib(dib.data(), dib.size());
    return dib.size() == kBytes && packed && packed->header.biWidth == 256 &&
           packed->header.biHeight == 256 &&
           std::all_of(packed->pixels, packed->pixels + 256 * 256,
                       [](BYTE index) { return index >= 10 && index <= 245; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The decoders' warnings about damaged data would fill the log.
    static const bool quiet = [] {
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        return true;
    }();
    (void)quiet;
    const std::string path =
        vandrel::fuzzing::Scratch::Get().WriteFile("fuzzed-picture", data, size);
    std::string error;
    const auto dib = vandrel::pictures::LoadPictureFile(path, &error);
    // Either a whole picture, or a refusal in one line that names the file.
    if (dib ? !IsBuiltInForm(*dib)
            : error.rfind(path + ": ", 0) != 0 || error.find('\n') != std::string::npos) {
        __builtin_trap();
    }
    return 0;
}
