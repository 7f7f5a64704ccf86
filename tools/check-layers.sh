#!/usr/bin/env bash
# Fails when a source file includes a folder its layer may not use. Each folder of src/ is one
# target; a folder uses only the folders below it:
#   app -> wizard -> window -> settings, engine -> platform;  cli -> settings, engine -> platform
# engine and settings do not know each other, and the launcher needs only the platform.
# The build already refuses such includes (each target sees only the include roots of its own
# layers); this check is the second line, and it also names the forms the include roots cannot
# stop: includes that climb with "..", which the compiler resolves beside the including file,
# includes by an absolute path, and names computed from a macro. Slashes and backslashes count
# alike, as MSVC takes both.
set -euo pipefail
src=${1:-$(dirname "$0")/../src}

declare -A allowed=(
    [platform]="platform"
    [engine]="engine platform"
    [settings]="settings platform"
    [window]="window settings engine platform"
    [wizard]="wizard window settings engine platform"
    [app]="app wizard window settings engine platform"
    [cli]="cli settings engine platform"
    [launcher]="launcher platform"
)

status=0
# A source straight in src/ belongs to no layer, so no rule could judge what it includes.
while IFS= read -r -d '' file; do
    echo "src/${file##*/}: a source outside every layer folder; move it into one" >&2
    status=1
done < <(find "$src" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.h' \) -print0)

for dir in "$src"/*/; do
    layer=$(basename "$dir")
    if [ -z "${allowed[$layer]+x}" ]; then
        echo "src/$layer: a folder no layer rule names; add it to tools/check-layers.sh" >&2
        status=1
        continue
    fi
    # Every include line of the folder (grep -Z ends each file name with a NUL, so no name can
    # be mistaken for the line number after it), whatever its form: quoted or angled, with or
    # without a folder, include_next and import, or a name computed from a macro.
    while IFS= read -r -d '' file && IFS= read -r hit; do
        line=${hit%%:*}
        text=${hit#*:}
        text=${text%$'\r'}
        where="${file#"$src"/}:$line"
        # A name that comes from a macro is known only to the preprocessor; no text check can
        # tell where it leads, so it is not allowed in the first place.
        if ! [[ "$text" =~ (include_next|include|import)[[:space:]]*[\<\"]([^\>\"]*)[\>\"] ]]; then
            echo "$where: $layer may only include a quoted or angled name ($text)" >&2
            status=1
            continue
        fi
        # MSVC takes a backslash for a slash.
        path=${BASH_REMATCH[2]//\\//}
        # A path from the root (or a drive) reaches any folder whatever the include roots are.
        if [[ "$path" == /* || "$path" =~ ^[A-Za-z]: ]]; then
            echo "$where: $layer may not include by an absolute path ($text)" >&2
            status=1
            continue
        fi
        # "." and empty parts lead nowhere; ".." climbs out of the folder the compiler started from.
        parts=()
        climbs=0
        IFS=/ read -r -a split <<<"$path" || true
        for part in "${split[@]}"; do
            case "$part" in
                "" | .) ;;
                ..) climbs=1 ;;
                *) parts+=("$part") ;;
            esac
        done
        if [ $climbs -eq 1 ]; then
            echo "$where: $layer may not climb out of its folder with .. ($text)" >&2
            status=1
            continue
        fi
        # An include without a folder stays in its own; folders that are no layer of Pelaro
        # (<QtCore/QString>, <sys/stat.h>) are not ours to judge.
        [ ${#parts[@]} -gt 1 ] || continue
        target=${parts[0]}
        [ -n "${allowed[$target]+x}" ] || continue
        case " ${allowed[$layer]} " in
            *" $target "*) ;;
            *)
                echo "$where: $layer may not include $target/ ($text)" >&2
                status=1
                ;;
        esac
    done < <(grep -rnZE '^[[:space:]]*#[[:space:]]*(include|include_next|import)([^[:alnum:]_]|$)' "$dir" || true)
done
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
