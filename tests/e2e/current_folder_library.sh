#!/usr/bin/env bash
# Started from a folder that holds a library of the same name as one it
# needs, the program must still load the system's: the folder a user happens
# to be in is not ours to trust. The stand-in leaves a mark when loaded; to
# show that it would, it is first loaded on purpose.
# Usage: current_folder_library.sh VANDREL PROBE_LIBRARY NAME
set -uo pipefail

vandrel=$1 probe=$2 name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$probe" "$work/$name"
cd "$work" || exit 1
mark=current-folder-library-ran

run_without_display() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$vandrel" 2>&1 >/dev/null
}

run_without_display LD_LIBRARY_PATH="$work" >/dev/null
if [[ ! -e $mark ]]; then
    echo "FAIL: the stand-in $name left no mark even when loaded on purpose"
    exit 1
fi
rm -f "$mark"

stderr=$(run_without_display -u LD_LIBRARY_PATH)
status=$?
echo "started from a folder holding $name: status $status: $stderr"
if [[ -e $mark ]]; then
    echo "FAIL: the program loaded $name from the current folder"
    exit 1
fi
if ((status != 1)) || [[ $(printf '%s\n' "$stderr" | wc -l) -ne 1 ||
    "$stderr" != "vandrel: cannot open the display"* ]]; then
    echo "FAIL: the program did not start as far as looking for the display"
    exit 1
fi
