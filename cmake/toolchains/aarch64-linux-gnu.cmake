# Builds for 64-bit ARM Linux on an x86-64 Debian machine, with Debian's
# cross compilers and the arm64 libraries installed beside the machine's own
# (multiarch: /usr/lib/aarch64-linux-gnu). What the build itself runs (the
# asset generators) and what CTest runs go through qemu's user-mode emulator,
# so nothing needs the kernel to recognise arm64 programs.
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(VANDREL_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${VANDREL_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${VANDREL_CROSS_TRIPLET}-g++)
# Multiarch keeps every architecture's libraries and CMake packages under one
# /usr, each in its own lib/<triplet>; this tells find_package and
# find_library which one is ours.
set(CMAKE_LIBRARY_ARCHITECTURE ${VANDREL_CROSS_TRIPLET})

# Libraries, headers and packages only for the target; programs (the
# emulator, pkg-config, gzip) only from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${VANDREL_CROSS_TRIPLET} /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Debian's wrapper reads the target's .pc files, never the build machine's.
set(PKG_CONFIG_EXECUTABLE ${VANDREL_CROSS_TRIPLET}-pkg-config CACHE FILEPATH
    "pkg-config for the target's libraries")

find_program(VANDREL_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VANDREL_QEMU_AARCH64})
