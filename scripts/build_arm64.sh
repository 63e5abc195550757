#!/usr/bin/env bash
# Installs what is missing, then builds the program, its WinG component, the
# tests and the benchmarks for 64-bit ARM (arm64) into build-arm64/, on this
# x86-64 machine: Debian's cross compilers, the arm64 libraries installed
# beside this machine's own, and qemu's user-mode emulator for what the build
# runs (the generators of the pictures, tunes and icons) and what CTest runs.
# Options given to it go to CMake after these; the endurance run's lengths
# suit the emulator, which runs a frame many times slower than the board.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

vandrel_add_architecture arm64
vandrel_install_packages "${VANDREL_BUILD_PACKAGES[@]}" "${VANDREL_ARM64_PACKAGES[@]}"
vandrel_build "$VANDREL_ROOT/build-arm64" \
    -DCMAKE_TOOLCHAIN_FILE="$VANDREL_ROOT/cmake/toolchains/aarch64-linux-gnu.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANDREL_WERROR=ON \
    -DVANDREL_SOAK=ON -DVANDREL_SOAK_FRAMES=10000 -DVANDREL_SOAK_GDI_FRAMES=4000 "$@"
