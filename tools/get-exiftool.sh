#!/usr/bin/env bash
# Puts a pinned, current release of ExifTool beside Pelaro's programs, so Pelaro runs it
# instead of an older one on the PATH (Pelaro looks beside itself first, then PELARO_EXIFTOOL
# for pelaro-cli, then the PATH). Nothing else changes: delete DIR/exiftool and
# DIR/Image-ExifTool-* to go back.
#
#   tools/get-exiftool.sh [DIR]     DIR defaults to build/bin of this tree
#
# The release is the official Image-ExifTool Perl distribution as the npm registry's package
# exiftool-vendored.pl ships it: its bin folder holds the distribution's exiftool and lib
# folder unchanged (versions from 13.59.2 on add patches of their own, so this one is pinned
# before them). The download is checked against the checksum below before anything is put in
# place, and kept in a cache folder (PELARO_CACHE, by default ~/.cache/pelaro), so a later run
# (the test suite's among them) needs no network: without a cached copy and without the
# registry, nothing changes and the script says so. Needs curl or wget, tar, sha256sum and perl.
set -euo pipefail

version=13.59
package=exiftool-vendored.pl-13.59.0.tgz
sha256=1b7e30838d5d6feed926d102b69caf7af7beec062d1fececa3f91abd99180dcc
url=https://registry.npmjs.org/exiftool-vendored.pl/-/$package

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
dir=${1:-$here/build/bin}
folder=Image-ExifTool-$version

fail() {
    echo "get-exiftool: $*" >&2
    exit 1
}

mkdir -p "$dir" || fail "cannot make $dir"
dir=$(cd "$dir" && pwd)
if [ -e "$dir/exiftool" ] && [ ! -L "$dir/exiftool" ]; then
    fail "$dir/exiftool exists and was not put there by this script; move it away first"
fi

# A private work folder, removed whatever happens.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cache=${PELARO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pelaro}
cached=$cache/$package
if [ -f "$cached" ] && echo "$sha256  $cached" | sha256sum -c --status -; then
    cp "$cached" "$work/$package"
else
    if command -v curl >/dev/null 2>&1; then
        curl -fsSL --retry 2 --connect-timeout 20 -o "$work/$package" "$url" || fail "could not download $url"
    elif command -v wget >/dev/null 2>&1; then
        wget -q -T 20 -O "$work/$package" "$url" || fail "could not download $url"
    else
        fail "neither curl nor wget is installed"
    fi
    echo "$sha256  $work/$package" | sha256sum -c --status - ||
        fail "$package does not have the pinned checksum; nothing was changed"
    # Kept for the next time; a cache that cannot be written only costs a download.
    mkdir -p "$cache" 2>/dev/null && cp "$work/$package" "$cached.new" 2>/dev/null &&
        mv -f "$cached.new" "$cached" 2>/dev/null || rm -f "$cached.new" 2>/dev/null || true
fi

tar -xzf "$work/$package" -C "$work" package/bin || fail "could not unpack $package"
got=$(perl "$work/package/bin/exiftool" -ver 2>/dev/null) || fail "the unpacked exiftool does not run (is perl installed?)"
[ "$got" = "$version" ] || fail "the unpacked exiftool says it is $got, not $version"

# The new copy goes in under a temporary name and replaces the old one by renames, so DIR never
# holds a half-copied ExifTool.
rm -rf "$dir/.$folder.new"
mv "$work/package/bin" "$dir/.$folder.new" 2>/dev/null || cp -R "$work/package/bin" "$dir/.$folder.new"
chmod 755 "$dir/.$folder.new/exiftool"
rm -rf "$dir/$folder"
mv "$dir/.$folder.new" "$dir/$folder"
# exiftool finds its lib folder beside the file a link points to.
ln -sfn "$folder/exiftool" "$dir/exiftool"
echo "ExifTool $version is now at $dir/exiftool"
