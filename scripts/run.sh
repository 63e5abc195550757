#!/usr/bin/env bash
# Installs what building and running need, when it is missing, builds the
# program and its WinG component (nothing of the tests or benchmarks: test.sh
# builds those), and starts it.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

vandrel_install_packages "${VANDREL_BUILD_PACKAGES[@]}"
cmake -S "$VANDREL_ROOT" -B "$VANDREL_ROOT/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVANDREL_BUILD_TESTS=OFF -DVANDREL_BUILD_BENCH=OFF
cmake --build "$VANDREL_ROOT/build" --parallel "$(nproc)" --target vandrel wing32
exec "$VANDREL_ROOT/build/bin/vandrel" "$@"
