// Loads one picture file the way the program will, for measuring a load
// from outside (peak memory, time) and for looking at the result:
//   vandrel_load_picture FILE [OUT.bmp]
// Prints the refusal on standard error and exits with 1 when the file is
// refused; writes the loaded picture as a BMP file, as the program stores
// it (mirrored), when OUT is given. Built without the address sanitizer, it
// also prints the largest block allocated on the way.
#include <cstdint>
#include <fstream>
#include <iostream>

#include "surface/picture_file.h"
#ifdef VANDREL_WATCH_MALLOC
#include "tests/surface/largest_malloc.h"
#endif

namespace {

void ReportLargestAllocation() {
#ifdef VANDREL_WATCH_MALLOC
    std::cout << "largest allocation: " << vandrel::testing::LargestMallocSoFar() << " bytes\n";
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: vandrel_load_picture FILE [OUT.bmp]\n";
        return 2;
    }
    std::string error;
    const auto dib = vandrel::pictures::LoadPictureFile(argv[1], &error);
    ReportLargestAllocation();
    if (!dib) {
        std::cerr << error << '\n';
        return 1;
    }
    if (argc == 3) {
        const std::uint32_t fileBytes = 14 + static_cast<std::uint32_t>(dib->size());
        const std::uint32_t pixelsAt = 14 + 40 + 1024;
        const char header[14] = {'B',
                                 'M',
                                 static_cast<char>(fileBytes),
                                 static_cast<char>(fileBytes >> 8),
                                 static_cast<char>(fileBytes >> 16),
                                 static_cast<char>(fileBytes >> 24),
                                 0,
                                 0,
                                 0,
                                 0,
                                 static_cast<char>(pixelsAt),
                                 static_cast<char>(pixelsAt >> 8),
                                 0,
                                 0};
        std::ofstream out(argv[2], std::ios::binary);
        out.write(header, sizeof header);
        out.write(reinterpret_cast<const char*>(dib->data()),
                  static_cast<std::streamsize>(dib->size()));
        if (!out) {
            std::cerr << argv[2] << ": cannot be written\n";
            return 1;
        }
    }
    return 0;
}
