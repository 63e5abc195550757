#!/usr/bin/env bash
# Installs the Debian packages that building and running, or testing, need,
# when any is missing. Sourced by run.sh and test.sh; safe to run again.
set -euo pipefail

# What building the program and its component needs, and running them.
VANDREL_BUILD_PACKAGES=(cmake g++ ninja-build qt6-base-dev libsdl2-dev libleptonica-dev libasound2-dev
    libxcb1-dev)
# What the tests, benchmarks, fuzzers and package checks need on top.
VANDREL_TEST_PACKAGES=(
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format xvfb xauth xdotool x11-apps imagemagick sox
    openbox dbus libglib2.0-bin desktop-file-utils dpkg-dev lintian appstream man-db
    weston qt6-wayland time xscreensaver xscreensaver-data
)

# What building for 64-bit ARM needs on top, beside this machine's own: the
# cross compilers, the arm64 builds of the libraries (Debian's multiarch, so
# `dpkg --add-architecture arm64` first: vandrel_add_architecture), and qemu's
# user-mode emulator, which runs the build's generators and the tests.
# Leptonica's development package cannot be installed for both at once: its
# run-time library for arm64, with this machine's headers, does instead.
VANDREL_ARM64_PACKAGES=(
    crossbuild-essential-arm64 qemu-user-static
    qt6-base-dev:arm64 libsdl2-dev:arm64 liblept5:arm64 libgtest-dev:arm64 libbenchmark-dev:arm64
)

# vandrel_as_root COMMAND...: runs it as root, through sudo when needed.
vandrel_as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        # A fresh Debian has no sudo: say what to do rather than fail on it.
        echo "Run this as root ($*), or run this script as root, then run it again."
        exit 1
    fi
}

# vandrel_add_architecture ARCH: lets dpkg install ARCH's packages beside
# this machine's own, if it does not yet.
vandrel_add_architecture() {
    if ! dpkg --print-foreign-architectures | grep -qx "$1"; then
        echo "Adding the $1 architecture to dpkg"
        # Its package lists come with the update that vandrel_install_packages
        # runs before it installs the first of its packages.
        vandrel_as_root dpkg --add-architecture "$1"
    fi
}

# vandrel_install_packages PACKAGE...: installs those that are missing.
vandrel_install_packages() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=()
    if ((EUID != 0)); then
        # A fresh Debian has no sudo: say what to do rather than fail on it.
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}. Install them as root" \
                "(apt-get install ${missing[*]}), or run this as root, then run it again."
            exit 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# vandrel_build DIR [cmake options...]: configures and builds into DIR.
vandrel_build() {
    local dir="$1"
    shift
    cmake -S "$VANDREL_ROOT" -B "$dir" -G Ninja "$@"
    cmake --build "$dir" --parallel "$(nproc)"
}

VANDREL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
