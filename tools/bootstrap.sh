#!/usr/bin/env bash
# Installs what Pelaro needs on Debian 12 (as root), builds it, and then either starts it
# ("run") or runs the whole test suite headless ("test"). "windows" cross-builds the Windows
# programs instead and tests them under Wine (tools/windows.sh).
set -euo pipefail

mode=${1:-run}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "$mode" = windows ]; then
    exec bash "$here/tools/windows.sh" "${@:2}"
fi
build=${PELARO_BUILD_DIR:-$here/build}

# fonts-noto-cjk: Japanese and Chinese users have it, and their captions are measured with it.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins
          qt6-image-formats-plugins libgl-dev libimage-exiftool-perl fonts-dejavu-core fonts-noto-cjk
          clang-format ffmpeg imagemagick curl libjpeg-turbo-progs
          desktop-file-utils appstream shared-mime-info man-db groff-base
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
. "$here/tools/install-missing.sh"
install_missing "${packages[@]}"

extra=()
[ "${CI:-}" = "true" ] && extra+=(-DPELARO_WERROR=ON)
cmake -S "$here" -B "$build" -G Ninja "${extra[@]}"
cmake --build "$build" --parallel "$(nproc)"

case "$mode" in
    run)
        exec "$build/bin/pelaro" "${@:2}"
        ;;
    test)
        export QT_QPA_PLATFORM=offscreen
        ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
        ;;
    *)
        echo "usage: $0 [run|test|windows]" >&2
        exit 2
        ;;
esac
