#!/usr/bin/env bash
# Builds Pelaro's Debian package from scratch: a Release build in a clean folder, without the
# tests and benchmarks, then "cpack -G DEB". The path of the .deb is the only thing printed on
# standard output; the build's own output goes to standard error.
#   tools/package.sh [BUILD_DIR]    default: build-package in the source tree
# PELARO_JOBS sets how many compiler jobs run at once (default: one per core). SOURCE_DATE_EPOCH
# (default: the last commit's time) dates every file in the package.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$here/build-package}
jobs=${PELARO_JOBS:-$(nproc)}

missing=()
for tool in cmake:cmake cpack:cmake dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev gzip:gzip; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "package: missing tools; install them with: apt-get install ${missing[*]}" >&2
    exit 1
fi

# Only a build folder (or an empty one) is removed, never a folder that merely shares its name.
if [ -e "$build" ]; then
    if [ -f "$build/CMakeCache.txt" ] || [ -z "$(ls -A "$build")" ]; then
        rm -rf "$build"
    else
        echo "package: $build exists and is not a build folder; give another folder" >&2
        exit 1
    fi
fi

# The same sources give the same package, byte for byte: every time stamp that goes into it
# (the files in the archive, Qt's compiled-in resources) is the last commit's time instead of
# the build's, unless the caller chose one. Outside a git checkout the build's times stay.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$here" log -1 --format=%ct 2>/dev/null || true)
fi
if [ -n "$SOURCE_DATE_EPOCH" ]; then
    export SOURCE_DATE_EPOCH
    export QT_RCC_SOURCE_DATE_OVERRIDE=$SOURCE_DATE_EPOCH
fi

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
{
    cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DPELARO_BUILD_TESTS=OFF -DPELARO_BUILD_BENCH=OFF
    cmake --build "$build" --parallel "$jobs"
    (cd "$build" && cpack -G DEB -B "$build/package")
} >&2

shopt -s nullglob
debs=("$build"/package/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
    echo "package: expected one .deb in $build/package, found ${#debs[@]}" >&2
    exit 1
fi
echo "${debs[0]}"
