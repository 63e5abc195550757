#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test three times: in a
# normal build with warnings as errors, the same built by clang, and in an
# address + undefined-behaviour sanitizer build; then builds everything for
# 64-bit ARM and runs its tests under qemu's emulator.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

vandrel_install_packages "${VANDREL_BUILD_PACKAGES[@]}" "${VANDREL_TEST_PACKAGES[@]}"

# Formatting is part of the build: one style, checked on every run.
git -C "$VANDREL_ROOT" ls-files -z '*.cpp' '*.h' |
    (cd "$VANDREL_ROOT" && xargs -0 clang-format --dry-run --Werror)

# Each reader of bytes from outside is fuzzed for a bounded time on every run,
# through the real libraries built with clang, before the suites, so that
# CTest's summary closes the output.
if command -v clang++ >/dev/null; then
    cmake -S "$VANDREL_ROOT" -B "$VANDREL_ROOT/build-fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DVANDREL_FUZZ=ON -DVANDREL_BUILD_TESTS=OFF -DVANDREL_BUILD_BENCH=OFF
    cmake --build "$VANDREL_ROOT/build-fuzz" --parallel "$(nproc)" --target vandrel_fuzzers
    "$VANDREL_ROOT/build-fuzz/run_fuzzers.sh" "${VANDREL_FUZZ_SECONDS:-20}"
fi

# check_suite DIR [ctest options...]: runs the suite built in DIR.
check_suite() {
    local dir="$1"
    shift
    ctest --test-dir "$dir" --output-on-failure --timeout 600 "$@"
    # Every tool the tests use was installed above: a test that skipped for
    # want of one proved nothing, and the run must not pass as if it had.
    # (A skip for another reason, such as a check that root cannot fail,
    # says so in its own words and stands.)
    if grep -E '^skipped: .*not installed' "$dir/Testing/Temporary/LastTest.log"; then
        echo "A test was skipped for a missing tool; the set-up should have installed it."
        exit 1
    fi
}

run_suite() {
    local dir="$1"
    shift
    vandrel_build "$dir" -DVANDREL_WERROR=ON "$@"
    check_suite "$dir"
}

run_suite "$VANDREL_ROOT/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The same suite built by a second compiler, whose warnings catch what GCC's
# do not. Its benchmarks would only repeat the first build's.
run_suite "$VANDREL_ROOT/build-clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DVANDREL_BUILD_BENCH=OFF
# The benchmarks are left out of the sanitizer build: their figures would mean
# nothing there, and the tests already exercise the same code. The endurance
# run belongs there instead: a leak or a memory error that needs thousands of
# frames to show is found only where the sanitizers watch.
run_suite "$VANDREL_ROOT/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DVANDREL_SANITIZE=ON \
    -DVANDREL_BUILD_BENCH=OFF -DVANDREL_SOAK=ON

# The program for 64-bit ARM boards: built by build_arm64.sh with the cross
# compilers, then its whole suite, the shortened endurance run and one
# end-to-end run included, under qemu's emulator.
"$VANDREL_ROOT/scripts/build_arm64.sh"
check_suite "$VANDREL_ROOT/build-arm64"
# Its generators ran on this machine, so it embeds the very pictures, tunes
# and icons that the x86-64 build does, byte for byte.
for asset in "$VANDREL_ROOT"/build-test/res/{pictures,tunes,ui_art}/*; do
    cmp "$asset" "$VANDREL_ROOT/build-arm64/res/${asset#"$VANDREL_ROOT/build-test/res/"}"
done
