#!/usr/bin/env bash
# Builds the Debian package of this build with CPack and checks what a user
# installing it gets: the processor it is for, dependencies that
# dpkg-shlibdeps found (Qt, SDL and the C++ runtime), the program, its WinG
# component in its own library folder, the desktop entry and its icon, the
# manual page, the software centres' metadata, the copyright file and the
# change log, the screensaver hack and its settings for xscreensaver; and that
# lintian finds no error and no warning in it. The package is left unpacked in
# WORK_DIR/root for desktop_entry_launch.sh.
# Usage: debian_package.sh BUILD_DIR WORK_DIR LIBDIR
# Exits 77 (skipped) when the packaging tools are not installed.
set -euo pipefail

build=$1 work=$2 libdir=$3
app=org.korvanth.Vandrel
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-parsechangelog lintian; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done
fail() {
    echo "FAIL: $*"
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
debs=("$work"/package/vandrel_*.deb)
[[ -f "${debs[0]}" ]] || fail "cpack wrote no vandrel_*.deb"
deb=${debs[0]}
echo "package: ${deb##*/}"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The package names alone, one a line.
names=$(tr ',' '\n' <<<"$depends" | sed -e 's/(.*)//' -e 's/[[:space:]]//g')
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6dbus6 libsdl2-2.0-0 liblept5 libstdc++6 libc6; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
for file in usr/bin/vandrel "usr/$libdir/vandrel/libwing32.so" \
    "usr/$libdir/vandrel/libvandrel-platform.so" "usr/share/applications/$app.desktop" \
    "usr/share/icons/hicolor/64x64/apps/$app.png" usr/share/man/man6/vandrel.6.gz \
    "usr/share/metainfo/$app.metainfo.xml" usr/share/doc/vandrel/copyright \
    usr/share/doc/vandrel/changelog.gz usr/libexec/xscreensaver/vandrel \
    usr/share/xscreensaver/config/vandrel.xml; do
    [[ -f "$root/$file" ]] || fail "the package lacks $file"
done

# A package is installed only where its architecture says, so it must name
# the processor its program was built for.
machine=$(readelf -h "$root/usr/bin/vandrel" | sed -n 's/^ *Machine: *//p')
case "$machine" in
"Advanced Micro Devices X86-64") expected=amd64 ;;
AArch64) expected=arm64 ;;
*) fail "no Debian architecture is known here for a program built for $machine" ;;
esac
packaged_for=$(dpkg-deb -f "$deb" Architecture)
echo "Architecture: $packaged_for, the program built for $machine"
[[ "$packaged_for" == "$expected" ]] || fail "the package is for $packaged_for, its program for $expected"

# The change log's latest entry and the software centres' latest release are
# the version being packaged: a release that forgets either is caught here.
version=$(dpkg-deb -f "$deb" Version)
logged=$(zcat "$root/usr/share/doc/vandrel/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[[ "$logged" == "$version" ]] || fail "the change log's latest entry is $logged, the package $version"
released=$(grep -o -m1 '<release version="[^"]*"' "$root/usr/share/metainfo/$app.metainfo.xml")
[[ "$released" == "<release version=\"$version\"" ]] ||
    fail "the metadata's latest release is '$released', the package $version"

# Debian's policy checker: every error and warning fails; infos and pedantic
# notes are shown for the record only.
lintian --display-info --pedantic --tag-display-limit 0 --fail-on error,warning "$deb" ||
    fail "lintian reports errors or warnings"

entry=$root/usr/share/applications/$app.desktop
grep -qx "Icon=$app" "$entry" || fail "the desktop entry names another icon"

