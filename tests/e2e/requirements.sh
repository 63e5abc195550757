# Sourced by the end-to-end scripts: a script that needs what this machine
# lacks ends with status 77, which ctest reports as skipped, saying what.

# require_tools TOOL...: each TOOL is a command on PATH, or the path of one.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed"
            exit 77
        fi
    done
}

# require_qt_wayland PROGRAM: the Qt that PROGRAM loads has its Wayland
# platform plugin.
require_qt_wayland() {
    local qt_libs
    qt_libs="$(dirname "$(ldd "$1" | awk '/libQt6Gui/ {print $3}')")"
    if ! compgen -G "$qt_libs/qt6/plugins/platforms/libqwayland*.so" >/dev/null; then
        echo "skipped: Qt's wayland platform plugin is not installed"
        exit 77
    fi
}
