#!/usr/bin/env bash
# Fails when a source file includes a folder its layer may not use. Each folder of src/ is one
# target; a folder uses only the folders below it:
#   app -> wizard -> window -> settings, engine -> platform;  cli -> settings, engine -> platform
# engine and settings do not know each other, and the launcher needs only the platform.
# The build already refuses such includes (each target sees only the include roots of its own
# layers); this check is the second line, and it also names the forms the include roots cannot
# stop: includes that climb with "..", which the compiler resolves beside the including file,
# and includes by an absolute path.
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
for dir in "$src"/*/; do
    layer=$(basename "$dir")
    if [ -z "${allowed[$layer]+x}" ]; then
        echo "src/$layer: a folder no layer rule names; add it to tools/check-layers.sh" >&2
        status=1
        continue
    fi
    # Both forms, "dir/File.h" and <dir/File.h>; an include without a folder stays in its own.
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        line=${rest%%:*}
        text=${rest#*:}
        [[ "$text" =~ include[[:space:]]*[\<\"]([^\>\"]*) ]] || continue
        path=${BASH_REMATCH[1]}
        where="${file#"$src"/}:$line"
        # A path from the root (or a drive) reaches any folder whatever the include roots are.
        if [[ "$path" == /* || "$path" == \\* || "$path" =~ ^[A-Za-z]: ]]; then
            echo "$where: $layer may not include by an absolute path ($text)" >&2
            status=1
            continue
        fi
        if [[ "/$path/" == */../* ]]; then
            echo "$where: $layer may not climb out of its folder with .. ($text)" >&2
            status=1
            continue
        fi
        target=${path%%/*}
        # Folders that are no layer of Pelaro (<QtCore/QString>, <sys/stat.h>) are not ours to judge.
        [ -n "$target" ] && [ -n "${allowed[$target]+x}" ] || continue
        case " ${allowed[$layer]} " in
            *" $target "*) ;;
            *)
                echo "$where: $layer may not include $target/ ($text)" >&2
                status=1
                ;;
        esac
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]*/' "$dir" || true)
done
[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
