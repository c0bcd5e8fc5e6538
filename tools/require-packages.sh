# Sourced by tools/play, tools/test and tools/package: installs the Debian packages a
# command needs.
# As root, or through sudo where it needs no password, it runs apt-get; otherwise it prints
# the line to run as root and stops.

require_packages() {
    local missing=()
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local update=(apt-get update -qq)
    local install=(apt-get install -y --no-install-recommends "${missing[@]}")
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        DEBIAN_FRONTEND=noninteractive "${update[@]}" &&
            DEBIAN_FRONTEND=noninteractive "${install[@]}"
    elif command -v sudo >/dev/null 2>&1 && sudo -n -l apt-get >/dev/null 2>&1; then
        echo "Installing with sudo: ${missing[*]}"
        sudo -n "${update[@]}" && sudo -n DEBIAN_FRONTEND=noninteractive "${install[@]}"
    else
        # No root, no sudo, or a sudo that wants a password: -n refuses to ask for one, as a
        # prompt would stop a run with no input; the line says what to run instead.
        echo "Morlisk needs these Debian packages. Install them as root, then run this again:" >&2
        echo "    apt-get update && ${install[*]}" >&2
        exit 1
    fi
}

# Packages to build and run the game; a TrueType face draws the labels.
BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev fonts-dejavu-core)
# Qt's own texts (its dialogs') in the player's language, and lrelease for the game's own.
BUILD_PACKAGES+=(qt6-translations-l10n qt6-l10n-tools)
# And to run the whole test suite: the end-to-end tests on a virtual X server, clang for the
# sanitizer builds and fuzz targets, and llvm-symbolizer to name the frames of their reports
# (clang only recommends it, and the leak suppressions go by those names).
TEST_PACKAGES=(file clang libclang-rt-14-dev llvm-14 libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool imagemagick libx11-dev)
# The icon's PNG sizes are rendered from its drawing when the game is built.
BUILD_PACKAGES+=(librsvg2-bin)
# To build the Debian package and check it: tools/package, and the test that runs it.
PACKAGE_PACKAGES=(build-essential debhelper dpkg-dev lintian)
# The validators of the installed desktop files (tests/app/install_check.sh), and the
# package tools for the package test.
TEST_PACKAGES+=(desktop-file-utils appstream libxml2-utils shared-mime-info xdg-utils
    libfile-mimeinfo-perl man-db "${PACKAGE_PACKAGES[@]}")
# Qt's private Gui headers to switch its accessibility layer on in offscreen tests, and a
# session bus, the AT-SPI bus and Python's AT-SPI bindings to read the real window as a
# screen reader does.
TEST_PACKAGES+=(qt6-base-private-dev dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0)
# The game on Wayland: Qt's Wayland plugin, and a headless Weston with its screenshooter.
TEST_PACKAGES+=(qt6-wayland weston)
# The desktop's own file dialogs: Qt's portal platform theme, before a stand-in portal.
TEST_PACKAGES+=(qt6-xdgdesktopportal-platformtheme)
# The layout and lint checks of the dev preset.
TEST_PACKAGES+=(clang-format clang-tidy)
