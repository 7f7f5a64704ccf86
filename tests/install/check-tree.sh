#!/usr/bin/env bash
# Checks what "cmake --install" put under a prefix: exactly the programs, the desktop entry, the
# metainfo, the icon at each size, the manual pages, and for each translations/pelaro_*.ts of
# the sources a compiled translation and pelaro-cli's page in that language, each of them usable.
#   check-tree.sh PREFIX VERSION WITH_CLI(0|1) [TRANSLATIONS_DIR]
set -euo pipefail
prefix=$1
version=$2
with_cli=$3
translations=${4:-}
id=example.corvane.Pelaro
failures=0

fail() {
    echo "check-tree: $*" >&2
    failures=1
}

need() {
    command -v "$1" >/dev/null && return 0
    echo "check-tree: $1 is not installed: apt-get install $2 (tools/bootstrap.sh installs it)" >&2
    exit 1
}
need man man-db
need groff groff-base

sizes=(16 22 24 32 48 64 128 256)
expected=(bin/pelaro "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
          "share/icons/hicolor/scalable/apps/$id.svg" share/man/man1/pelaro.1
          "share/kio/servicemenus/$id.desktop" "share/nemo/actions/$id.clean.nemo_action"
          "share/nemo/actions/$id.clean-now.nemo_action"
          "share/pelaro/nautilus-scripts/Clean metadata with Pelaro"
          "share/pelaro/nautilus-scripts/Clean now with my settings (Pelaro)")
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
if [ "$with_cli" = 1 ]; then
    expected+=(bin/pelaro-cli share/man/man1/pelaro-cli.1)
fi
# The name a Nemo action of this installation gives itself in language.
nemo_name() {
    sed -n "s/^Name\[$2\]=//p" "$prefix/share/nemo/actions/$id.$1.nemo_action" 2>/dev/null
}

qm_files=()
languages=()
if [ -n "$translations" ]; then
    for ts in "$translations"/pelaro_*.ts; do
        [ -f "$ts" ] || continue
        name=${ts##*/}
        qm_files+=("share/pelaro/translations/${name%.ts}.qm")
        language=${name#pelaro_}
        language=${language%.ts}
        languages+=("$language")
        [ "$with_cli" = 1 ] && expected+=("share/man/$language/man1/pelaro-cli.1")
        # Nautilus's menu entries are file names: a folder of them in each language, named as
        # Nemo names the same two entries.
        for action in clean clean-now; do
            script=$(nemo_name "$action" "$language")
            if [ -z "$script" ]; then
                fail "the Nemo action $action has no name in $language, so Nautilus has none either"
                continue
            fi
            expected+=("share/pelaro/nautilus-scripts-$language/$script")
        done
    done
    expected+=("${qm_files[@]}")
fi

# Exactly these files, nothing missing and nothing more.
if [ ! -d "$prefix" ]; then
    echo "check-tree: nothing is installed in $prefix" >&2
    exit 1
fi
want=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
have=$(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$want" != "$have" ]; then
    fail "the installed files differ from the expected ones (< expected, > installed):"
    diff <(echo "$want") <(echo "$have") >&2 || true
fi

# The programs: executables for this machine that start.
programs=(pelaro)
[ "$with_cli" = 1 ] && programs+=(pelaro-cli)
for program in "${programs[@]}"; do
    file=$prefix/bin/$program
    [ -x "$file" ] || fail "bin/$program is not executable"
    [ "$(od -An -tx1 -N4 "$file" 2>/dev/null | tr -d ' \n')" = 7f454c46 ] || fail "bin/$program is not a program"
done
if [ "$with_cli" = 1 ]; then
    if ! out=$("$prefix/bin/pelaro-cli" --version 2>&1); then
        fail "the installed pelaro-cli --version failed: $out"
    elif [[ "$out" != *"$version"* ]]; then
        fail "the installed pelaro-cli --version does not say $version: $out"
    fi
fi

# The translations: Qt message files.
for qm in "${qm_files[@]}"; do
    [ -f "$prefix/$qm" ] || continue
    [ "$(od -An -tx1 -N16 "$prefix/$qm" | tr -d ' \n')" = 3cb86418caef9c95cd211cbf60a1bddd ] ||
        fail "$qm is not a Qt translation file"
done

# The icons: PNG files of their size, and the SVG.
for size in "${sizes[@]}"; do
    file=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$file" ] || continue
    signature=$(od -An -tx1 -N16 "$file" | tr -d ' \n')
    if [ "$signature" != 89504e470d0a1a0a0000000d49484452 ]; then
        fail "${file#"$prefix"/} is not a PNG image"
        continue
    fi
    read -r -a b < <(od -An -tu1 -j16 -N8 "$file")
    width=$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))
    height=$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))
    [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
        fail "${file#"$prefix"/} is ${width}x${height}, not ${size}x${size}"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
[ -f "$svg" ] && ! grep -q '<svg' "$svg" && fail "${svg#"$prefix"/} is not an SVG image"

# The desktop entry starts the installed program with the files it is given, under the icon
# installed above, for types the shared MIME database knows.
desktop=$prefix/share/applications/$id.desktop
if [ -f "$desktop" ]; then
    # By its full path, as the file managers' actions: the PATH of a session may lead elsewhere.
    grep -qxF "Exec=$prefix/bin/pelaro %F" "$desktop" || fail "the desktop entry does not run '$prefix/bin/pelaro %F'"
    grep -qxF "Exec=$prefix/bin/pelaro --clean-now %F" "$desktop" ||
        fail "the desktop entry has no action '$prefix/bin/pelaro --clean-now %F'"
    grep -qxF "TryExec=$prefix/bin/pelaro" "$desktop" || fail "the desktop entry does not try '$prefix/bin/pelaro'"
    desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
    grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
    grep -qx 'Categories=Graphics;Photography;' "$desktop" || fail "the desktop entry's categories are not Graphics;Photography;"
    mime=/usr/share/mime
    if [ ! -f "$mime/types" ]; then
        fail "$mime/types is missing: apt-get install shared-mime-info (tools/bootstrap.sh installs it)"
    else
        types=$(sed -n 's/^MimeType=//p' "$desktop" | tr ';' '\n' | sed '/^$/d')
        [ -n "$types" ] || fail "the desktop entry names no MIME types"
        for type in $types; do
            grep -qxF "$type" "$mime/types" || awk -v t="$type" '$1 == t { found = 1 } END { exit !found }' "$mime/aliases" ||
                fail "the desktop entry names $type, which the shared MIME database does not know"
        done
    fi
fi

# Every entry the desktop shows in a menu (the desktop entry's action, the Dolphin menu, the Nemo
# actions) is named in every language Pelaro speaks, not only where a translator happened to
# add one. The desktop entry's own Name is the program's name, which no language changes.
for menu in "share/applications/$id.desktop" "share/kio/servicemenus/$id.desktop" \
    "share/nemo/actions/$id.clean.nemo_action" "share/nemo/actions/$id.clean-now.nemo_action"; do
    [ -f "$prefix/$menu" ] || continue
    while IFS=$'\t' read -r group english; do
        for language in "${languages[@]}"; do
            awk -v group="$group" -v key="Name[$language]=" '
                /^\[/ { inside = ($0 == group); next }
                inside && index($0, key) == 1 && length($0) > length(key) { found = 1 }
                END { exit !found }' "$prefix/$menu" ||
                fail "$menu: \"$english\" ($group) has no name in $language"
        done
    done < <(awk '/^\[/ { group = $0; next }
                 /^Name=/ && !(group == "[Desktop Entry]" && $0 == "Name=Pelaro") {
                     print group "\t" substr($0, 6) }' "$prefix/$menu")
done

# The metainfo describes this version and these programs, and launches the desktop entry.
metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $id.desktop"
    grep -q '<binary>pelaro</binary>' "$metainfo" || fail "the metainfo does not provide pelaro"
    if [ "$with_cli" = 1 ]; then
        grep -q '<binary>pelaro-cli</binary>' "$metainfo" || fail "the metainfo does not provide pelaro-cli"
    else
        grep -q '<binary>pelaro-cli</binary>' "$metainfo" && fail "the metainfo provides pelaro-cli, which is not built"
    fi
fi

# The manual pages render without a warning, as lintian has man check them.
for page in "$prefix"/share/man/man1/*.1; do
    [ -f "$page" ] || continue
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "${page#"$prefix"/} renders with warnings: $warnings"
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "${page#"$prefix"/}: groff warns: $warnings"
    grep -q '^\.SH EXIT STATUS' "$page" || fail "${page#"$prefix"/} has no EXIT STATUS section"
done

# The pages in other languages: UTF-8 (preconv reads their coding line), in the language of
# their folder, rendering without a warning.
for page in "$prefix"/share/man/*/man1/*.1; do
    [ -f "$page" ] || continue
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "${page#"$prefix"/} renders with warnings: $warnings"
    warnings=$(groff -k -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "${page#"$prefix"/}: groff warns: $warnings"
    grep -q '^\.SH NAME' "$page" && grep -q '^pelaro\\-cli \\- ' "$page" ||
        fail "${page#"$prefix"/} has no NAME line"
    grep -q '^pelaro\\-cli \\- Removes metadata' "$page" && fail "${page#"$prefix"/} is in English"
done

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "check-tree: ${#expected[@]} files installed as expected in $prefix"
