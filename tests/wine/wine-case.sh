# Sourced by the Wine test scripts, after they set $case and moved into their work folder:
# what every case needs to report and to make and judge its photos.

fail() {
    echo "FAIL ($case): $*" >&2
    for f in out.txt err.txt; do
        [ -f "$f" ] && { echo "--- $f"; cat "$f"; } >&2
    done
    exit 1
}
skip() {
    echo "SKIP ($case): $*"
    exit 77
}

# A JPEG that tells who took it and where.
make_photo() {
    convert -size 32x32 "xc:${2:-red}" "$1" || fail "convert could not make $1"
    exiftool -q -overwrite_original -Artist="${3:-Jane Roe}" -GPSLatitude=48.8 -GPSLatitudeRef=N \
        -GPSLongitude=2.3 -GPSLongitudeRef=E -- "$1" || fail "exiftool could not tag $1"
}

# True when the file holds none of the tags make_photo wrote and is still a JPEG ExifTool reads.
is_clean_jpeg() {
    local tags
    tags=$(exiftool -s -s -s -FileType -Artist -GPSLatitude -- "$1") || return 1
    [ "$tags" = "JPEG" ]
}

sum() { sha256sum -- "$1" | cut -d' ' -f1; }
