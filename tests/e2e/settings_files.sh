#!/usr/bin/env bash
# The real program against settings files a user (or something else) left in
# its profile folder: each run starts it on the offscreen display with a
# session bus of its own, ends it with the exit command over the bus, and
# checks what became of KORVANTH.INI. Peak resident memory comes from GNU
# time; a hostile file may cost only a little more than an ordinary one.
# Usage: settings_files.sh VANDREL
# Exits 77 (skipped) when dbus-run-session, gdbus or GNU time is missing.
set -euo pipefail

export VANDREL="$1"
for tool in dbus-run-session gdbus /usr/bin/time cmp stat; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY VANDREL_DISPLAY

# The allowance over an ordinary run's peak for the hostile files, in KiB.
readonly kExtraMemory=$((30 * 1024))

# run_program NAME: one run with the profile folder $work/NAME/profile;
# sets $peak_kib and $seconds. Fails unless the program ends with status 0.
run_program() {
    local dir="$work/$1"
    VANDREL_PROFILE_DIR="$dir/profile" dbus-run-session -- bash -c '
        /usr/bin/time -f "%M %e" -o "$1/time" "$VANDREL" >"$1/output" 2>&1 &
        program=$!
        for _ in $(seq 300); do
            gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
                --method org.freedesktop.DBus.NameHasOwner org.korvanth.Vandrel 2>/dev/null |
                grep -q true && break
            kill -0 "$program" 2>/dev/null || break
            sleep 0.1
        done
        gdbus call --session --dest org.korvanth.Vandrel --object-path /org/korvanth/Vandrel \
            --method org.korvanth.Vandrel.PostCommand 57665 >/dev/null || true
        wait "$program"
    ' run "$dir" 2>/dev/null || {
        echo "$1: the program did not end with status 0:"
        cat "$dir/output" "$dir/time"
        return 1
    }
    read -r peak_kib seconds <"$dir/time"
    echo "$1: peak ${peak_kib} KiB, ${seconds} s"
}

fail() {
    echo "$1"
    exit 1
}

# No temporary file may stay beside a settings file.
no_leftovers() {
    local extra
    extra=$(find "$1" -name '*.tmp*')
    [[ -z "$extra" ]] || fail "left behind: $extra"
}

# An ordinary run first, for the memory it takes.
mkdir -p "$work/plain/profile"
run_program plain
plain_peak=$peak_kib
grep -qx "Num Runs=1" "$work/plain/profile/KORVANTH.INI" || fail "plain: not counted"

# One section header of 50,000 characters over 50,000 lines (100 KB): read
# in bounded memory, and kept whole with the run counted after it.
mkdir -p "$work/long-section/profile"
hostile="$work/long-section/profile/KORVANTH.INI"
{
    printf '['
    head -c 50000 /dev/zero | tr '\0' 'S'
    printf ']'
    head -c 50000 /dev/zero | tr '\0' '\n'
} >"$hostile"
cp "$hostile" "$work/long-section/original"
run_program long-section
((peak_kib < plain_peak + kExtraMemory)) ||
    fail "long-section: peak ${peak_kib} KiB against ${plain_peak} KiB for an ordinary run"
cmp -s -n "$(stat -c %s "$work/long-section/original")" "$work/long-section/original" "$hostile" ||
    fail "long-section: the file's own text was changed"
[[ "$(tail -n 2 "$hostile")" == $'[Vandrel]\nNum Runs=1' ]] || fail "long-section: not counted"

# Too large to be a settings file: read as defaults and left exactly as it was,
# although the run would write its count.
mkdir -p "$work/oversized/profile"
oversized="$work/oversized/profile/KORVANTH.INI"
{
    printf '[Vandrel]\nNum Runs=8\n'
    head -c 400000 /dev/zero | tr '\0' ';'
} >"$oversized"
cp "$oversized" "$work/oversized/original"
run_program oversized
((peak_kib < plain_peak + kExtraMemory)) || fail "oversized: peak ${peak_kib} KiB"
cmp -s "$work/oversized/original" "$oversized" || fail "oversized: the file was changed"

# A private file stays private, and the largest count stays where it is
# rather than wrapping back to a first run. The temporary a crash between
# write and rename would leave is taken over, not added to.
mkdir -p "$work/private/profile"
printf '[Vandrel]\nNum Runs=2147483647\n' >"$work/private/profile/KORVANTH.INI"
printf '[Vandrel]\nNum Ru' >"$work/private/profile/KORVANTH.INI.tmp"
chmod 0600 "$work/private/profile/KORVANTH.INI"
run_program private
[[ "$(stat -c %a "$work/private/profile/KORVANTH.INI")" == 600 ]] || fail "private: mode changed"
grep -qx "Num Runs=2147483647" "$work/private/profile/KORVANTH.INI" ||
    fail "private: count $(cat "$work/private/profile/KORVANTH.INI")"

# A link to a file kept elsewhere stays a link; its target gets the count.
mkdir -p "$work/linked/profile" "$work/linked/dotfiles"
printf '; mine\n[Vandrel]\nNum Runs=9\n' >"$work/linked/dotfiles/korvanth.ini"
ln -s ../dotfiles/korvanth.ini "$work/linked/profile/KORVANTH.INI"
run_program linked
[[ -L "$work/linked/profile/KORVANTH.INI" ]] || fail "linked: the link was replaced"
[[ "$(cat "$work/linked/dotfiles/korvanth.ini")" == $'; mine\n[Vandrel]\nNum Runs=10' ]] ||
    fail "linked: target holds $(cat "$work/linked/dotfiles/korvanth.ini")"

no_leftovers "$work"
echo "every settings file kept"
