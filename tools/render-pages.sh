#!/bin/sh
# Renders every page of Pelaro's main window offscreen into review/ as PNG files, at the
# default scale and at 150%, under a dark palette and in German, so the look can be checked
# without a display. Given languages, it renders only those, at 100% ("all": every
# translation in translations/), so a long language can be checked for cut texts.
#
#   tools/render-pages.sh [build folder] [LANGUAGE... | all]     (default: build-render)
#
# review/ is kept out of git.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build-render"}
[ $# -gt 0 ] && shift
languages=$*
if [ "$languages" = all ]; then
    languages=$(for ts in "$root"/translations/pelaro_*.ts; do
        name=$(basename "$ts" .ts)
        echo "${name#pelaro_}"
    done)
fi
out="$root/review"

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja
fi
cmake --build "$build" --target pelaro_render_pages -j2
program="$build/bin/pelaro_render_pages"

mkdir -p "$out"
if [ -n "$languages" ]; then
    for language in $languages; do
        QT_QPA_PLATFORM=offscreen "$program" "$out" "$language-100" "$language"
    done
    echo "Pages written to $out"
    exit 0
fi
QT_QPA_PLATFORM=offscreen "$program" "$out" 100
QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=1.5 "$program" "$out" 150
QT_QPA_PLATFORM=offscreen "$program" "$out" dark-100 dark
QT_QPA_PLATFORM=offscreen "$program" "$out" de-100 de
QT_QPA_PLATFORM=offscreen "$program" "$out" de-dark-100 dark de
echo "Pages written to $out"
