#!/usr/bin/env bash
# Installs the build into a scratch root the way a package does (DESTDIR,
# prefix /usr), then checks that exactly the expected files land where the
# desktop looks for them, that the desktop entry and the software centres'
# metadata are valid, that the manual page renders cleanly, and that the
# installed program resolves its libraries inside the installed tree, and
# only there, and starts: with no display it must get as far as saying so,
# which a missing library (the loader's status 127) would prevent. A build
# for another processor names its emulator, which then runs the program and
# its loader.
# The screensaver hack is a link to the program, in xscreensaver's folder of
# hacks, and starts it.
# Usage: installed_tree.sh CMAKE BUILD_DIR WORK_DIR BINDIR LIBDIR DATADIR LIBEXECDIR [EMULATOR...]
set -uo pipefail

cmake=$1 build=$2 work=$3 bindir=$4 libdir=$5 datadir=$6 libexecdir=$7
emulator=("${@:8}")
root=$work/root
app=org.korvanth.Vandrel
failed=0

fail() {
    echo "FAIL: $*"
    failed=1
}

rm -rf "$work"
mkdir -p "$work"
if ! DESTDIR=$root "$cmake" --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

expected=$(sort <<LIST
usr/$bindir/vandrel
usr/$libdir/vandrel/libvandrel-platform.so
usr/$libdir/vandrel/libwing32.so
usr/$datadir/applications/$app.desktop
usr/$datadir/icons/hicolor/32x32/apps/$app.png
usr/$datadir/icons/hicolor/64x64/apps/$app.png
usr/$datadir/icons/hicolor/128x128/apps/$app.png
usr/$datadir/metainfo/$app.metainfo.xml
usr/$datadir/man/man6/vandrel.6.gz
usr/$datadir/doc/vandrel/copyright
usr/$datadir/doc/vandrel/changelog.gz
usr/$libexecdir/xscreensaver/vandrel
usr/$datadir/xscreensaver/config/vandrel.xml
LIST
)
installed=$(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)
if [[ "$installed" != "$expected" ]]; then
    diff <(echo "$expected") <(echo "$installed")
    fail "the installed files differ from the expected ones (< expected, > installed)"
fi

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/$datadir/applications/$app.desktop" ||
        fail "desktop-file-validate rejects the desktop entry"
else
    echo "desktop-file-validate is not installed: not validating the desktop entry"
fi

# Software centres list the program only from metadata that validates; the
# screenshot's address is not fetched (--no-net), as the tests run offline;
# --strict fails on infos too, where software centres would mark it down.
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --strict --pedantic "$root/usr/$datadir/metainfo/$app.metainfo.xml" ||
        fail "appstreamcli rejects the metadata"
else
    echo "appstreamcli is not installed: not validating the metadata"
fi

# groff's warnings (a macro misused, a line that cannot be set) go to stderr.
if command -v man >/dev/null; then
    page=$root/usr/$datadir/man/man6/vandrel.6.gz
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    if [[ -n "$warnings" ]]; then
        echo "$warnings"
        fail "the manual page renders with warnings"
    fi
else
    echo "man is not installed: not rendering the manual page"
fi

# Each binary must find the platform layer in the installed library folder,
# never in the build tree it came from. The loader the program names lists
# what it finds, as ldd has it do, also for a program of another processor.
platform=$root/usr/$libdir/vandrel/libvandrel-platform.so
loader=$(readelf -l "$root/usr/$bindir/vandrel" |
    sed -n 's/.*Requesting program interpreter: \(.*\)]$/\1/p')
for binary in "$root/usr/$bindir/vandrel" "$root/usr/$libdir/vandrel/libwing32.so"; do
    resolved=$(env -u LD_LIBRARY_PATH "${emulator[@]}" "$loader" --list "$binary" |
        awk '$1 == "libvandrel-platform.so" { print $3 }')
    if [[ -z "$resolved" || "$(realpath -m "$resolved")" != "$(realpath "$platform")" ]]; then
        fail "${binary#"$root"/} finds libvandrel-platform.so at '${resolved:-nowhere}', not in the installed library folder"
    fi
done

# And nothing in the installed tree may search outside it, least of all in
# the folder the program is started from.
"$(dirname "${BASH_SOURCE[0]}")/search_paths.sh" "$root" ||
    fail "a binary in the installed tree searches for libraries outside it"

hack=$root/usr/$libexecdir/xscreensaver/vandrel
if [[ ! -L "$hack" || "$(realpath "$hack")" != "$(realpath "$root/usr/$bindir/vandrel")" ]]; then
    fail "the screensaver hack is not a link to the installed program"
fi
version=$(env -u LD_LIBRARY_PATH "${emulator[@]}" "$hack" --version 2>&1)
[[ "$version" == "vandrel (Vandrel 95) "* ]] || fail "the screensaver hack does not run: $version"

stderr=$(env -u LD_LIBRARY_PATH -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "${emulator[@]}" "$root/usr/$bindir/vandrel" 2>&1 >/dev/null)
status=$?
echo "installed vandrel without a display: status $status: $stderr"
if ((status != 1)) || [[ "$stderr" != "vandrel: cannot open the display"* ]]; then
    fail "the installed program did not start as far as looking for the display"
fi

exit $failed
