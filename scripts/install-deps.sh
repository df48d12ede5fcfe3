#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Zolvek need.
# Idempotent and quick when everything is present.
set -euo pipefail

packages=(
    # toolchain
    build-essential cmake ninja-build pkg-config clang-format git
    # a second build on the same machine recompiles only what changed
    ccache
    # fuzzing: clang and its libFuzzer runtime
    clang libclang-rt-14-dev
    # Qt 6 and libraries
    qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
    # the screen-reader events test switches the platform's accessibility on itself
    qt6-base-private-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    qt6-httpserver-dev qt6-websockets-dev qcoro-qt6-dev qt6-lottie-dev
    # the JSON parser
    libsimdjson-dev
    # the effects' shaders are baked into .qsb files at build time (qt_add_shaders, qsb)
    qt6-shadertools-dev qt6-shader-baker
    # the QML module the Qt Quick tests import (the program's own are listed in
    # packaging/qml-runtime-packages.txt, read below)
    qml6-module-qttest
    # the desktop's opener of addresses, which the link tests run with no program behind it
    xdg-utils
    # rendering without a display, screenshots
    libgl1-mesa-dri libegl1 libglx-mesa0 xvfb xauth imagemagick x11-utils
    # fonts used at run time for glyphs missing from the bundled faces
    fonts-noto-core
    # time zones, for the daylight-saving test of candle times
    tzdata
    # the screen-reader walk: Orca on the accessibility bus, speaking through speech-dispatcher
    # and espeak-ng into libao's null driver; the session bus, keys and the service's control path
    orca at-spi2-core speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4
    python3-pyatspi dbus-daemon xdotool curl
    # a real notification server and tray watcher for the desktop-notification and tray tests
    dunst haskell-status-notifier-item-utils
    # a real tray that shows the item and its menu, for screenshots
    haskell-gtk-sni-tray-utils
    # the installed files and the Debian package: their validators and lintian
    desktop-file-utils appstream lintian dpkg-dev fakeroot file
)
# The QML modules the program imports and the Qt plugins it loads at run time (the price history's
# SQLite driver among them), the list the Debian package depends on.
root=$(cd "$(dirname "$0")/.." && pwd)
while read -r package; do
    [[ -n $package && $package != \#* ]] && packages+=("$package")
done < "$root/packaging/qml-runtime-packages.txt"

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$p")
    fi
done

if ((${#missing[@]} == 0)); then
    exit 0
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
    sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
echo "(waiting up to 10 minutes for the package manager's lock if another one holds it)"
export DEBIAN_FRONTEND=noninteractive
apt_get=("${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=600)
"${apt_get[@]}" update -qq
"${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
