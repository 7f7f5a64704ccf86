#!/usr/bin/env bash
# The window (Pelaro.exe) and the portable launcher under Wine, with the Windows ExifTool beside
# them: one case per call, as CTest runs them (label "wine").
#
#   window-under-wine.sh TOP_DIR CASE [SCREENSHOT_DIR]
#
# TOP_DIR is the portable installation tools/windows.sh lays out (Launcher.exe, and app\ with
# Pelaro.exe, its DLLs and plugins, exiftool.exe); screenshots are kept in SCREENSHOT_DIR for a
# person to look at. Exit 0: passed; 77: skipped (the reason is printed); other: failed.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/wine-case.sh"

top=$1
case=$2
shots=${3:-}

work=$(mktemp -d)
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1

# A portable copy of the installation whose settings.ini puts cleaned copies beside the
# originals as stored_<name>; the copy keeps the tests from writing into the one CI packs.
portable_copy() {
    cp -al "$top" pelaro 2>/dev/null || cp -R "$top" pelaro
    [ -f pelaro/app/PORTABLE ] || fail "the portable folder has no app\\PORTABLE"
    printf '[Pelaro]\r\noptOutputMode=2\r\ntxtPrefix=stored_\r\n' >pelaro/app/settings.ini
}

# A folder of photos to clean, with a name in UTF-8, and their checksums.
declare -A sums
photos() {
    mkdir in
    make_photo in/one.jpg red
    make_photo 'in/Zoë 東京.jpg' blue
    local f
    for f in in/*; do sums[$f]=$(sum "$f"); done
}

check_cleaned() {
    local f
    for f in "${!sums[@]}"; do
        [ "$(sum "$f")" = "${sums[$f]}" ] || fail "the original $f changed"
        is_clean_jpeg "in/stored_$(basename "$f")" || fail "in/stored_$(basename "$f") is missing or not clean"
    done
}

case $case in
auto)
    # "-auto <folder>": the window cleans the folder with the stored options and ends by itself,
    # here without a screen (the offscreen platform plugin).
    portable_copy
    photos
    QT_QPA_PLATFORM=offscreen timeout 300 wine pelaro/app/Pelaro.exe -auto "$work/in" >out.raw 2>err.raw
    rc=$?
    tr -d '\r' <out.raw >out.txt
    tr -d '\r' <err.raw >err.txt
    [ $rc -ne 124 ] || fail "Pelaro.exe -auto did not end within 300 s"
    [ $rc -eq 0 ] || fail "exit code $rc, expected 0"
    check_cleaned
    ;;
auto-missing)
    # A folder that is not there: said on the error output, exit code 2, no window left open.
    portable_copy
    QT_QPA_PLATFORM=offscreen timeout 300 wine pelaro/app/Pelaro.exe -auto "$work/nothing" >out.raw 2>err.raw
    rc=$?
    tr -d '\r' <err.raw >err.txt
    [ $rc -eq 2 ] || fail "exit code $rc, expected 2"
    grep -q 'The folder to clean does not exist: .*nothing' err.txt || fail "the missing folder is not reported"
    ;;
launcher)
    # Launcher.exe in the top folder starts app\Pelaro.exe with its own arguments and does not
    # wait for it: the unattended run it hands on cleans the folder.
    portable_copy
    photos
    (cd pelaro && QT_QPA_PLATFORM=offscreen timeout 300 wine Launcher.exe -auto "$work/in" >../out.raw 2>../err.raw)
    rc=$?
    tr -d '\r' <err.raw >err.txt
    [ $rc -eq 0 ] || fail "Launcher.exe ended with $rc, expected 0"
    for _ in $(seq 1 1200); do
        [ -f in/stored_one.jpg ] && [ -f 'in/stored_Zoë 東京.jpg' ] && break
        sleep 0.1
    done
    # Cleaned copies appear whole (they are staged, then renamed); the program ends by itself
    # once the run is over. Wine names the process by its Windows path, in this folder.
    for _ in $(seq 1 600); do
        pgrep -f "$(basename "$work").pelaro.app.Pelaro\.exe" >/dev/null 2>&1 || break
        sleep 0.1
    done
    check_cleaned
    ;;
screenshot)
    # The window on a virtual screen with Windows' own platform plugin (through Wine's X11
    # driver): the first page is drawn; the picture is kept for a person to look at.
    command -v Xvfb >/dev/null || skip "Xvfb is not installed: no screen to show the window on"
    command -v xwininfo >/dev/null || skip "xwininfo is not installed (x11-utils)"
    portable_copy
    display=
    for n in $(seq 91 120); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        pids+=($!)
        for _ in $(seq 1 100); do
            [ -e "/tmp/.X11-unix/X$n" ] && break
            sleep 0.1
        done
        if [ -e "/tmp/.X11-unix/X$n" ] && kill -0 "${pids[-1]}" 2>/dev/null; then
            display=":$n"
            break
        fi
    done
    [ -n "$display" ] || skip "no virtual screen could be started"
    export DISPLAY=$display
    # A Wine prefix of its own: the desktop of the shared one was made by tests without a screen,
    # and windows there have no display driver.
    export WINEPREFIX=$work/prefix
    wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix"
    wine pelaro/app/Pelaro.exe >out.raw 2>err.raw &
    pids+=($!)
    shown=
    for _ in $(seq 1 600); do
        if xwininfo -root -tree 2>/dev/null | grep -q '"Pelaro'; then
            shown=yes
            break
        fi
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    tr -d '\r' <err.raw >err.txt
    [ -n "$shown" ] || fail "no window titled Pelaro appeared"
    sleep 3 # the first page is painted after the window is mapped
    import -window root shot.png || fail "import could not take the screenshot"
    if [ -n "$shots" ]; then
        mkdir -p "$shots"
        cp shot.png "$shots/window-first-page.png"
    fi
    # The first page shows the artwork (drawn into PNGs at build time) beside its text: strong
    # colours over a good part of the screen, where text and controls alone are grey.
    coloured=$(convert shot.png -colorspace HSL -channel G -separate +channel -threshold 40% -format '%[fx:mean]' info:)
    echo "screenshot: ${coloured} of the screen in strong colours"
    awk -v c="$coloured" 'BEGIN { exit !(c >= 0.02) }' || fail "no artwork on the first page ($coloured of the screen coloured)"
    wineserver -k 2>/dev/null
    ;;
*)
    fail "no case $case"
    ;;
esac
echo "PASS ($case)"
