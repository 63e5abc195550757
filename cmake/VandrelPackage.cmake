# `cpack -G DEB` in a build folder makes vandrel_<version>_<arch>.deb from the
# install rules. Its dependencies are the ones dpkg-shlibdeps reads off the
# installed binaries (see VandrelDebDepends.cmake), so they follow whatever Qt
# and SDL the build linked; for a cross build, the target's (dpkg-shlibdeps
# reads each binary's processor off it and looks among that architecture's
# libraries).
set(CPACK_PACKAGE_NAME vandrel)
set(CPACK_PACKAGE_VENDOR "Korvanth")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Real-time sine-wave distortion of 8-bit bitmaps")
# Debian shows the long description as written: lines of at most 80
# characters, and a line of a lone full stop between paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
    "Vandrel 95 animates 256 x 256, 8-bit pictures with a separable sine-wave
distortion, as fast as the machine allows, in a window with a menu bar, a
toolbar, a frame-rate status bar and looping background tunes.
.
It offers six pictures, five waves, normal, doubled and window-filling sizes,
three tunes, benchmarks reachable over the session bus, and an emulated
256-colour display.")
set(CPACK_PACKAGE_CONTACT "Vandrel 95 developers <vandrel@korvanth.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME vandrel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# The package is for the processor the build is for. CPack asks dpkg, which
# names the build machine's; a cross build names its target's instead, as
# Debian does for the compiler's target (aarch64-linux-gnu is arm64).
if(CMAKE_CROSSCOMPILING)
    find_program(VANDREL_DPKG_ARCHITECTURE dpkg-architecture REQUIRED)
    execute_process(COMMAND ${VANDREL_DPKG_ARCHITECTURE} -t ${CMAKE_LIBRARY_ARCHITECTURE}
                            -q DEB_HOST_ARCH
                    OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/VandrelDebDepends.cmake
                            ${CMAKE_CURRENT_LIST_DIR}/VandrelDebStrip.cmake)

include(CPack)
