#!/usr/bin/env bash
# The command line as a terminal user meets it, with no display at all: help
# and the version go to standard output with status 0; an unknown option, a
# stray argument or a value where none belongs is named in one line on
# standard error, with a pointer to --help, and status 2; a picture file that
# cannot be read, in one line with status 1. None of these opens a window,
# which without a display would end in the display's error instead.
# Usage: command_line.sh VANDREL VERSION
set -uo pipefail

vandrel="$1" version="$2"
failures=0

# run ARGS...: runs the program without a display; sets $status, $out, $err.
run() {
    local dir
    dir=$(mktemp -d)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$vandrel" "$@" >"$dir/out" 2>"$dir/err"
    status=$?
    out=$(<"$dir/out") err=$(<"$dir/err")
    rm -rf "$dir"
}

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

lines() {
    if [[ -z "$1" ]]; then echo 0; else printf '%s\n' "$1" | wc -l; fi
}

# Help, in each spelling: the usage line and the options, nothing on stderr.
for spelling in --help -h -help; do
    run "$spelling"
    [[ $status == 0 && "$out" == "Usage: vandrel [options]"* && "$out" == *"--version"* &&
        -z "$err" ]] || fail "$spelling: status $status, stdout '${out:0:60}...', stderr '$err'"
done

for spelling in --version -v -version; do
    run "$spelling"
    [[ $status == 0 && "$out" == "vandrel (Vandrel 95) $version" && -z "$err" ]] ||
        fail "$spelling: status $status, stdout '$out', stderr '$err'"
done

# Refused command lines: ARGUMENTS|what the one line must name.
while IFS='|' read -r arguments named; do
    read -ra words <<<"$arguments"
    run "${words[@]}"
    [[ $status == 2 && -z "$out" && $(lines "$err") == 1 && "$err" == "vandrel: "*"$named"* &&
        "$err" == *"--help"* ]] || fail "$arguments: status $status, stdout '$out', stderr '$err'"
done <<'CASES'
--frobnicate|unknown option '--frobnicate'
-frobnicate=3|unknown option '-frobnicate'
--help --frobnicate|unknown option '--frobnicate'
picture.bmp|unexpected argument 'picture.bmp'
--version=2|unexpected value after '--version'
CASES

# A picture file that cannot be shown is named with the reason, before any
# display is looked for: status 1 and one line.
run --fullscreen --picture /nonexistent/picture.png
[[ $status == 1 && -z "$out" && $(lines "$err") == 1 &&
    "$err" == "vandrel: /nonexistent/picture.png: "* ]] ||
    fail "a missing picture file: status $status, stdout '$out', stderr '$err'"

# Help that cannot be written is no success.
env -u DISPLAY -u WAYLAND_DISPLAY "$vandrel" --help >/dev/full 2>/dev/null &&
    fail "--help into a full device reported success"

((failures == 0)) && echo "help, version and refused command lines behave"
exit $((failures > 0))
