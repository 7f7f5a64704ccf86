#!/usr/bin/env bash
# pelaro-cli.exe as a Windows user's script runs it, under Wine, with the Windows ExifTool beside
# it: one case per call, as CTest runs them (label "wine").
#
#   cli-under-wine.sh RUN_DIR CASE [HELPERS_DIR]
#
# RUN_DIR is the portable folder tools/windows.sh lays out (pelaro-cli.exe, its DLLs,
# exiftool.exe); HELPERS_DIR holds the test helpers (helper_HoldOpen.exe). The images are made here with the host's ImageMagick and ExifTool. Exit 0:
# passed; 77: skipped (the reason is printed: Wine cannot show that Windows behaviour); other:
# failed.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/wine-case.sh"

run=$1
case=$2
helpers=${3:-}
cli=$run/pelaro-cli.exe

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# pelaro-cli.exe with the arguments; stdout in out.txt, stderr in err.txt (CRLF made LF), the
# exit code in $rc. Relative paths: Wine maps this folder to a drive letter.
cli() {
    timeout 300 wine "$cli" "$@" >out.raw 2>err.raw
    rc=$?
    tr -d '\r' <out.raw >out.txt
    tr -d '\r' <err.raw >err.txt
    [ $rc -ne 124 ] || fail "pelaro-cli.exe $* did not end within 300 s"
}

# True when every file named holds none of those tags and is a JPEG: one ExifTool run for all.
all_clean_jpegs() {
    [ $# -gt 0 ] || return 0
    local table
    table=$(exiftool -q -m -f -T -FileType -Artist -GPSLatitude -- "$@") || return 1
    [ "$(grep -c . <<<"$table")" -eq $# ] && ! grep -qv $'^JPEG\t-\t-$' <<<"$table"
}

expect_rc() {
    [ "$rc" -eq "$1" ] || fail "exit code $rc, expected $1"
}

case $case in
version)
    cli --version
    expect_rc 0
    # The ExifTool beside the program, named with Windows' separators.
    grep -qE '^ExifTool 13\.64 at [A-Z]:\\.*\\exiftool\.exe$' out.txt || fail "no ExifTool line with a native path"
    ! grep -q '/' out.txt || fail "a path with / in the version output"
    ;;
clean)
    make_photo photo.jpg
    before=$(sum photo.jpg)
    cli clean --folder out photo.jpg
    expect_rc 0
    is_clean_jpeg out/photo.jpg || fail "out/photo.jpg is not a clean JPEG"
    [ "$(sum photo.jpg)" = "$before" ] || fail "the original changed"
    grep -qE '^[A-Z]:\\.*\\out\\photo\.jpg$' out.txt || fail "stdout does not name the cleaned copy natively"
    ;;
check)
    make_photo photo.jpg
    cli check photo.jpg
    expect_rc 1
    grep -q 'GPS:GPSLatitude' out.txt || fail "check does not report the position"
    grep -q 'IFD0:Artist = Jane Roe' out.txt || fail "check does not report the artist"
    cli clean --folder out photo.jpg
    expect_rc 0
    cli check out/photo.jpg
    expect_rc 0
    ;;
show)
    make_photo photo.jpg
    cli show photo.jpg
    expect_rc 0
    grep -q 'Jane Roe' out.txt || fail "show does not print the artist"
    ;;
json)
    make_photo photo.jpg
    echo "just some notes" >notes.jpg
    cli --json clean --folder out photo.jpg notes.jpg
    expect_rc 1
    python3 - out.txt <<'EOF' || fail "the JSON lines are not what they should be"
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
files = {r["input"].split("\\")[-1]: r for r in rows if r["type"] == "file"}
assert files["photo.jpg"]["status"] == "cleaned", files["photo.jpg"]
assert files["photo.jpg"]["output"].endswith("\\out\\photo.jpg"), files["photo.jpg"]
assert files["notes.jpg"]["status"] == "failed", files["notes.jpg"]
assert "Not a valid JPG" in files["notes.jpg"]["error"], files["notes.jpg"]
summary = [r for r in rows if r["type"] == "summary"][0]
assert summary["cleaned"] == 1 and summary["failed"] == 1, summary
EOF
    ;;
overwrite)
    make_photo photo.jpg
    echo "just some notes" >notes.jpg
    notes=$(sum notes.jpg)
    cli clean --overwrite photo.jpg notes.jpg
    expect_rc 1
    is_clean_jpeg photo.jpg || fail "photo.jpg was not cleaned in place"
    [ "$(sum notes.jpg)" = "$notes" ] || fail "the file that could not be cleaned changed"
    grep -q 'notes.jpg: .*(ExifTool: Not a valid JPG' err.txt || fail "no ExifTool reason for notes.jpg"
    [ "$(ls -A | grep -vc -e '^out\.' -e '^err\.')" -eq 2 ] || fail "files left beside the originals: $(ls -A)"
    ;;
reasons)
    # ExifTool writes the names in its error lines and -efile lists with "/"; its reason must
    # still reach the file it is about.
    make_photo photo.jpg
    echo "just some notes" >notes.jpg
    head -c 300 photo.jpg >broken.jpg
    printf '\xff\xd8\xff\xe1\x00\x10garbagegarbage' >corrupt.jpg
    cli clean --folder out notes.jpg broken.jpg corrupt.jpg photo.jpg
    expect_rc 1
    grep -q 'notes.jpg: .*(ExifTool: Not a valid JPG (looks more like a TXT))' err.txt || fail "no reason for notes.jpg"
    grep -q 'broken.jpg: .*(ExifTool: Corrupted JPEG image)' err.txt || fail "no reason for broken.jpg"
    grep -q 'corrupt.jpg: .*(ExifTool: Corrupted JPEG image)' err.txt || fail "no reason for corrupt.jpg"
    ! grep -qi 'wrote no cleaned copy' err.txt || fail "a reason was lost"
    is_clean_jpeg out/photo.jpg || fail "out/photo.jpg is not a clean JPEG"
    ;;
unicode)
    name='Zoë 東京.jpg'
    make_photo "$name"
    cli clean --folder out "$name"
    expect_rc 0
    is_clean_jpeg "out/$name" || fail "out/$name is not a clean JPEG"
    # Plain text in UTF-8, not in a Windows code page.
    grep -qF "\\out\\$name" out.txt || fail "stdout does not hold the name in UTF-8"
    cli check "$name"
    expect_rc 1
    grep -qF "$name" out.txt || fail "check does not print the name in UTF-8"
    cli show "$name"
    expect_rc 0
    grep -q 'Jane Roe' out.txt || fail "show cannot read $name"
    ;;
long-name)
    # A path far beyond Windows' old limit of 260 characters.
    deep=$(printf 'folder%.0s' {1..15})/$(printf 'nested%.0s' {1..15})/$(printf 'deeper%.0s' {1..15})
    mkdir -p "$deep"
    name=$(printf 'long%.0s' {1..40}).jpg
    make_photo "$deep/$name"
    before=$(sum "$deep/$name")
    [ $((${#work} + ${#deep} + ${#name})) -gt 260 ] || fail "the test path is not long enough"
    cli clean --suffix _clean "$deep/$name"
    [ "$rc" -eq 0 ] || {
        grep -qi 'exiftool' err.txt && skip "ExifTool for Windows under Wine cannot open a path of more than 260 characters: $(cat err.txt)"
        fail "a long path could not be cleaned"
    }
    is_clean_jpeg "$deep/${name%.jpg}_clean.jpg" || fail "the cleaned copy is missing or not clean"
    [ "$(sum "$deep/$name")" = "$before" ] || fail "the original changed"
    ;;
reserved-names)
    # Names Windows reserves (CON, NUL) or trims (a trailing dot or space): whatever Wine makes of
    # them, pelaro-cli ends, loses no original and writes only complete, clean copies.
    mkdir in
    make_photo in/photo.jpg
    for n in CON.jpg nul.jpg 'dot.jpg.' 'space.jpg '; do cp in/photo.jpg "in/$n"; done
    declare -A sums
    for f in in/*; do sums[$f]=$(sum "$f"); done
    cli clean --folder out in
    [ "$rc" -eq 0 ] || [ "$rc" -eq 1 ] || fail "exit code $rc"
    for f in "${!sums[@]}"; do
        [ -f "$f" ] && [ "$(sum "$f")" = "${sums[$f]}" ] || fail "the original $f changed or went"
    done
    is_clean_jpeg out/photo.jpg || fail "out/photo.jpg is not a clean JPEG"
    for f in out/*; do
        is_clean_jpeg "$f" || fail "$f is not a complete, clean JPEG"
    done
    # Named one by one, each is a name Windows cannot open as that file (a device, or a name
    # trimmed to another): reported, never cleaned, and nothing waits on the console.
    rm -rf out
    cli clean --folder out in/CON.jpg in/nul.jpg 'in/dot.jpg.' 'in/space.jpg ' </dev/null
    expect_rc 1
    for n in CON.jpg nul.jpg 'dot.jpg.' 'space.jpg '; do
        grep -qF "not cleaned: " err.txt && grep -qF "\\in\\$n: " err.txt || fail "$n is not reported"
    done
    [ ! -e out ] || [ -z "$(ls -A out)" ] || fail "something was written for a reserved name: $(ls -A out)"
    for f in "${!sums[@]}"; do
        [ "$(sum "$f")" = "${sums[$f]}" ] || fail "the original $f changed"
    done
    ;;
case-names)
    # Names that differ only in letter case are one name on Windows. Named twice, one file is
    # cleaned once; two files from two folders going into one output folder get two cleaned
    # copies, the second never over the first.
    mkdir in x y
    make_photo in/a.jpg red "Ann"
    make_photo in/A.jpg blue "Bob"
    first=$(sum in/a.jpg)
    second=$(sum in/A.jpg)
    cli --json clean --folder out in/a.jpg in/A.jpg
    expect_rc 0
    [ "$(sum in/a.jpg)" = "$first" ] && [ "$(sum in/A.jpg)" = "$second" ] || fail "an original changed"
    python3 - out.txt <<'EOF' || fail "the two spellings were not taken for one name"
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
files = [r for r in rows if r["type"] == "file"]
assert len(files) == 1 and files[0]["status"] == "cleaned", files
EOF
    cp in/a.jpg x/a.jpg
    cp in/A.jpg y/A.jpg
    cli --json clean --folder both x/a.jpg y/A.jpg
    expect_rc 0
    python3 - out.txt <<'EOF' || fail "one cleaned copy took the other's name"
import json, sys
rows = [json.loads(line) for line in open(sys.argv[1], encoding="utf-8") if line.strip()]
files = [r for r in rows if r["type"] == "file"]
assert [r["status"] for r in files] == ["cleaned", "cleaned"], files
outputs = {r["output"].lower() for r in files}
assert len(outputs) == 2, files
EOF
    [ "$(ls both | wc -l)" -eq 2 ] || fail "not two cleaned copies: $(ls both)"
    for f in out/* both/*; do
        is_clean_jpeg "$f" || fail "$f is not a complete, clean JPEG"
    done
    ;;
portable-settings)
    # A portable copy reads settings.ini beside it (PORTABLE is there) and leaves it as it was.
    cp -al "$run" app 2>/dev/null || cp -R "$run" app
    [ -f app/PORTABLE ] || fail "the portable folder has no PORTABLE"
    printf '[Pelaro]\r\noptOutputMode=2\r\ntxtPrefix=stored_\r\nchkCleanExifGPS=1\r\n' >app/settings.ini
    for box in chkCleanAll chkCleanExif chkCleanThumbnail chkCleanXMP chkCleanIPTC chkCleanICC \
        chkCleanOther chkCleanTiffIdf0 chkCleanPhotoshop chkCleanGeoTiff chkCleanAdobeApp14; do
        printf '%s=0\r\n' "$box" >>app/settings.ini
    done
    ini=$(sum app/settings.ini)
    make_photo photo.jpg
    cli_program=app/pelaro-cli.exe
    timeout 300 wine "$cli_program" clean --settings photo.jpg >out.raw 2>err.raw
    rc=$?
    tr -d '\r' <err.raw >err.txt
    expect_rc 0
    # Only the position went, as the stored boxes say; the artist stays.
    [ "$(exiftool -s -s -s -Artist -GPSLatitude stored_photo.jpg)" = "Jane Roe" ] ||
        fail "stored_photo.jpg was not cleaned with the stored settings"
    [ "$(sum app/settings.ini)" = "$ini" ] || fail "settings.ini changed"
    ;;
ctrl-c)
    # Ctrl-C (SIGINT reaches the console control handler under Wine): the files in hand are
    # finished, no new one is started, the exit code is 130 and nothing half-written is left.
    mkdir in
    make_photo in/p0.jpg
    for i in $(seq 1 400); do cp in/p0.jpg "in/p$i.jpg"; done
    wine "$cli" clean --folder out in >out.raw 2>err.raw &
    pid=$!
    # Stopped once the first cleaned copies are in place, with most files still to do.
    for _ in $(seq 1 600); do
        [ -n "$(ls -A out 2>/dev/null)" ] && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$(ls -A out 2>/dev/null)" ]; then
        kill -KILL $pid 2>/dev/null
        tr -d '\r' <err.raw >err.txt
        fail "no cleaned copy appeared within 60 s"
    fi
    kill -INT $pid
    wait $pid
    rc=$?
    tr -d '\r' <err.raw >err.txt
    tr -d '\r' <out.raw >out.txt
    expect_rc 130
    done_count=$(ls out | wc -l)
    echo "Ctrl-C: $done_count of 401 files were cleaned"
    [ "$done_count" -lt 401 ] || skip "all 401 files were done before Ctrl-C arrived; nothing to show"
    all_clean_jpegs out/* || fail "a file in out is not a complete, clean JPEG"
    [ "$(wc -l <out.txt)" -eq "$done_count" ] || fail "stdout names $(wc -l <out.txt) copies, out holds $done_count"
    ;;
trash)
    # --on-fail trash: an original ExifTool cannot read goes to the recycle bin, whole, or stays.
    echo "just some notes" >notes.jpg
    notes=$(sum notes.jpg)
    export XDG_DATA_HOME=$work/data # where Wine keeps its recycle bin on Linux
    cli clean --folder out --on-fail trash notes.jpg
    expect_rc 1
    if [ -e notes.jpg ]; then
        [ "$(sum notes.jpg)" = "$notes" ] || fail "the original changed"
        skip "Wine refuses QFile::moveToTrash (the shell's move to the recycle bin); the original stayed whole; only a real Windows shows it going to the recycle bin"
    fi
    grep -q 'moved to the trash' err.txt || fail "the move to the recycle bin is not reported"
    ;;
held-open)
    # A file another program holds open, sharing nothing: ExifTool cannot read it and nothing can
    # replace it, so it is reported and stays whole; once let go, it is cleaned.
    make_photo photo.jpg
    before=$(sum photo.jpg)
    mkfifo hold.in
    wine "$helpers/helper_HoldOpen.exe" photo.jpg <hold.in >hold.out &
    holder=$!
    exec 3>hold.in
    for _ in $(seq 1 600); do
        grep -q held hold.out 2>/dev/null && break
        kill -0 $holder 2>/dev/null || break
        sleep 0.1
    done
    grep -q held hold.out || fail "the helper could not hold photo.jpg open"
    cli clean --overwrite photo.jpg
    exec 3>&-
    wait $holder
    expect_rc 1
    grep -q 'not cleaned: .*photo\.jpg: ' err.txt || fail "the held file is not reported"
    # For what it is: held by another program, not moved or deleted.
    grep -q 'photo\.jpg: .*in use by another program' err.txt || fail "the held file is not said to be in use"
    ! grep -q 'moved or deleted' err.txt || fail "the held file is said to be moved or deleted"
    [ "$(sum photo.jpg)" = "$before" ] || fail "the held file changed"
    [ "$(ls -A | grep -vc -e '^out\.' -e '^err\.' -e '^hold\.')" -eq 1 ] || fail "files left beside it: $(ls -A)"
    cli clean --overwrite photo.jpg
    expect_rc 0
    is_clean_jpeg photo.jpg || fail "photo.jpg was not cleaned once let go"
    ;;
too-old)
    # An ExifTool too old to be run safely is refused with advice a Windows user can follow:
    # the Windows ExifTool put in its place, not a Debian package. The ExifTool here is the real
    # one with its version lines set back to 12.10.
    cp -R "$run" app
    sed -i "s/^\$VERSION = '[0-9.]*';/\$VERSION = '12.10';/" app/exiftool_files/lib/Image/ExifTool.pm
    sed -i "s/^my \$version = '[0-9.]*';/my \$version = '12.10';/" app/exiftool_files/exiftool.pl
    make_photo photo.jpg
    before=$(sum photo.jpg)
    timeout 300 wine app/pelaro-cli.exe clean --folder out photo.jpg >out.raw 2>err.raw
    rc=$?
    tr -d '\r' <err.raw >err.txt
    expect_rc 2
    grep -q 'ExifTool 12.10 at [A-Z]:\\.*\\exiftool\.exe is too old' err.txt || fail "the old ExifTool is not refused"
    grep -q 'exiftool_files' err.txt || fail "no Windows advice"
    ! grep -q 'apt-get' err.txt || fail "Debian's advice on Windows"
    [ ! -e out ] || [ -z "$(ls -A out)" ] || fail "something was written with an unsafe ExifTool"
    [ "$(sum photo.jpg)" = "$before" ] || fail "the original changed"
    ;;
killed)
    # pelaro-cli.exe killed mid-run (TerminateProcess, as Task Manager's "End task" does): the
    # ExifTool processes it started end with it. The helper freezes them first, so they cannot
    # end on their own when their input closes. TIFFs, which only ExifTool cleans.
    mkdir in
    convert -size 400x400 xc:red in/p0.tif || fail "convert could not make a TIFF"
    exiftool -q -overwrite_original -Artist="Jane Roe" in/p0.tif || fail "exiftool could not tag the TIFF"
    for i in $(seq 1 200); do cp in/p0.tif "in/p$i.tif"; done
    timeout 300 wine "$helpers/helper_KillMidRun.exe" "$(winepath -w "$cli")" clean --folder out in >out.raw 2>err.raw
    rc=$?
    tr -d '\r' <out.raw >out.txt
    tr -d '\r' <err.raw >err.txt
    cat out.txt
    [ $rc -ne 2 ] || fail "the helper could not kill pelaro-cli.exe mid-run"
    expect_rc 0
    ;;
*)
    fail "no case $case"
    ;;
esac
echo "PASS ($case)"
