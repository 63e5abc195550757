# Pictures from files: Qt Gui's image readers, the scaling to the program's
# square, and the colour reduction over leptonica (found without pkg-config,
# which a build machine need not have; Debian ships no CMake files for it).
find_package(Qt6 REQUIRED COMPONENTS Gui)
find_path(LEPTONICA_INCLUDE_DIR leptonica/allheaders.h REQUIRED)
# Debian's development package of leptonica is for one architecture at a
# time, so a cross build uses the build machine's headers (the arm64
# package's are the same bytes) and links the target's library by the name
# its run-time package installs.
find_library(LEPTONICA_LIBRARY NAMES leptonica lept liblept.so.5 REQUIRED)
target_include_directories(vandrel_platform SYSTEM PRIVATE ${LEPTONICA_INCLUDE_DIR})
target_link_libraries(vandrel_platform PRIVATE Qt6::Gui ${LEPTONICA_LIBRARY})
target_sources(vandrel_platform PRIVATE
    image/colour_reduction.cpp
    image/cut_short.cpp
    image/gif_first_image.cpp
    image/jpeg_coefficients.cpp
    image/qt_image_square.cpp
    image/quiet_standard_error.cpp
    image/regular_file.cpp
    image/square_scaler.cpp)
# The scaler's and the colour reduction's loops run over every pixel of the
# fixed 256 x 256 square: their comparisons lead a fuzzer to nothing new in
# a file, and tracing them made each input many times slower.
if(VANDREL_FUZZ)
    set_source_files_properties(image/colour_reduction.cpp image/square_scaler.cpp
        PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)
endif()
