#!/usr/bin/env bash
# The NSIS installer under Wine, as an administrator's script uses it: a silent install into a
# folder of Program Files (/S /D=), the installed pelaro-cli.exe working with the ExifTool
# beside it, the Start menu entry and the uninstall registration, and a silent uninstall that
# removes what it installed and nothing else.
#
#   installer-under-wine.sh SETUP.exe
#
# Exit 0: passed; other: failed. Runs in the Wine prefix CTest names (WINEPREFIX).
set -uo pipefail
# No menu entries or file associations on the host for what the installer registers in Wine.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}winemenubuilder.exe=d"

setup=$1
fail() {
    echo "FAIL (installer): $*" >&2
    exit 1
}
[ -f "$setup" ] || fail "no installer at $setup"
[ -n "${WINEPREFIX:-}" ] || fail "WINEPREFIX is not set"

# A folder of its own in Program Files, so tests running beside this one never meet it; it
# already holds a file of the user's, which the uninstaller must leave.
name="Pelaro Test $$"
folder="$WINEPREFIX/drive_c/Program Files/$name"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Pelaro.lnk"
mkdir -p "$folder"
echo "mine" >"$folder/notes.txt"
trap 'rm -rf "$folder"' EXIT

# NSIS takes /D= only as written, unquoted, at the end of its command line, where Wine would
# quote an argument with blanks: cmd passes the line on as it is. The installer is copied to a
# folder whose name has no blanks for the same reason (the build folder's might).
work=$(mktemp -d)
trap 'rm -rf "$folder" "$work"' EXIT
cp "$setup" "$work/"
timeout 300 wine cmd /c "$(winepath -w "$work/$(basename "$setup")") /S /D=C:\\Program Files\\$name"
rc=$?
[ $rc -eq 0 ] || fail "the silent install ended with $rc"
for f in Pelaro.exe pelaro-cli.exe exiftool.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
    platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qjpeg.dll Uninstall.exe; do
    [ -f "$folder/$f" ] || fail "$f was not installed"
done
[ ! -e "$folder/PORTABLE" ] || fail "the installed program is marked portable"
[ -f "$menu" ] || fail "no Start menu entry"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelaro' /v UninstallString \
    2>/dev/null | tr -d '\r' | grep -qF "C:\\Program Files\\$name\\Uninstall.exe" ||
    fail "the uninstaller is not registered with Windows"

out=$(timeout 300 wine "C:\\Program Files\\$name\\pelaro-cli.exe" --version 2>&1 | tr -d '\r')
rc=$?
echo "$out"
[ $rc -eq 0 ] || fail "the installed pelaro-cli.exe --version ended with $rc"
grep -qF "ExifTool 13.64 at C:\\Program Files\\$name\\exiftool.exe" <<<"$out" ||
    fail "the installed pelaro-cli.exe does not use the ExifTool installed beside it"

# The uninstaller copies itself away and returns at once; the files go a moment later.
timeout 300 wine "C:\\Program Files\\$name\\Uninstall.exe" /S
for _ in $(seq 1 600); do
    [ ! -e "$folder/Uninstall.exe" ] && break
    sleep 0.1
done
for _ in $(seq 1 300); do
    [ -z "$(cd "$folder" && find . -mindepth 1 ! -name notes.txt | head -1)" ] && break
    sleep 0.1
done
left=$(cd "$folder" && find . -mindepth 1 ! -name notes.txt)
[ -z "$left" ] || fail "the uninstaller left: $(head -5 <<<"$left")"
[ "$(cat "$folder/notes.txt")" = "mine" ] || fail "the uninstaller removed or changed a file it had not installed"
[ ! -e "$menu" ] || fail "the Start menu entry is still there"
! wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelaro' >/dev/null 2>&1 ||
    fail "the uninstall registration is still there"
echo "PASS (installer)"
