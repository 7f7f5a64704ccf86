#!/usr/bin/env bash
# Runs the freedesktop validator for one installed file. A missing validator is a failure,
# never a pass: the check would otherwise prove nothing.
#   validate.sh desktop FILE.desktop       desktop-file-validate; any remark fails
#   validate.sh metainfo FILE.metainfo.xml appstreamcli validate --no-net; errors and warnings fail
#   validate.sh servicemenu FILE PROGRAM   a Dolphin service menu: desktop-file-validate, allowing
#                                          only what KDE's Service type adds, and KDE's own keys
#   validate.sh nemo FILE PROGRAM          a Nemo action: the keys Nemo needs, with valid values
#   validate.sh nautilus FILE PROGRAM      a Nautilus script: executable, parsed by sh
#   validate.sh nautilus FOLDER PROGRAM    each Nautilus script of one language's folder
# PROGRAM is the installed pelaro each action must start.
set -euo pipefail
kind=$1
file=$2
program=${3:-}

case "$kind" in
    desktop) tool=desktop-file-validate package=desktop-file-utils ;;
    metainfo) tool=appstreamcli package=appstream ;;
    servicemenu) tool=desktop-file-validate package=desktop-file-utils ;;
    nemo | nautilus) tool=sh package=dash ;;
    *)
        echo "usage: $0 desktop|metainfo|servicemenu|nemo|nautilus FILE [PROGRAM]" >&2
        exit 2
        ;;
esac
if ! command -v "$tool" >/dev/null; then
    echo "validate: $tool is not installed, so $file cannot be checked" >&2
    echo "validate: apt-get install $package (tools/bootstrap.sh installs it)" >&2
    exit 1
fi
if [ "$kind" = nautilus ] && [ -d "$file" ]; then
    status=0
    count=0
    for script in "$file"/*; do
        [ -e "$script" ] || continue
        count=$((count + 1))
        bash "$0" nautilus "$script" "$program" || status=1
    done
    [ "$count" -gt 0 ] || { echo "validate: $file holds no script" >&2; exit 1; }
    exit "$status"
fi
if [ ! -f "$file" ]; then
    echo "validate: $file is not installed" >&2
    exit 1
fi

failures=0
fail() {
    echo "validate: ${file##*/}: $*" >&2
    failures=1
}

# The value of key in group of a key file ("Key=Value" lines under "[Group]").
value() {
    awk -v group="[$1]" -v key="$2" '
        /^\[/ { inside = ($0 == group); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$file"
}

# Each Exec line starts the installed program itself, which is there and runnable.
check_program() {
    [ -n "$program" ] || { fail "no program path given to check against"; return; }
    [ -x "$program" ] || fail "$program, the program the actions must start, is not installed"
    local count=0 line
    while IFS= read -r line; do
        count=$((count + 1))
        [[ "$line" == "$program "* ]] || fail "runs '$line', not $program"
    done < <(sed -n 's/^Exec=//p' "$file")
    [ "$count" -gt 0 ] || fail "starts nothing (no Exec line)"
}

# Each MIME type is known to the shared MIME database.
check_mime_types() {
    local types type
    types=$(value "$1" "$2" | tr ';' '\n' | sed '/^$/d')
    [ -n "$types" ] || fail "names no MIME types in $2"
    for type in $types; do
        grep -qxF "$type" /usr/share/mime/types ||
            awk -v t="$type" '$1 == t { found = 1 } END { exit !found }' /usr/share/mime/aliases ||
            fail "names $type, which the shared MIME database does not know"
    done
}

case "$kind" in
    servicemenu)
        # The freedesktop validator knows only Application's keys; KDE's Service type takes
        # MimeType and Actions as well. Any other remark fails.
        echo "\$ desktop-file-validate ${file##*/}"
        output=$(desktop-file-validate "$file" 2>&1 || true)
        [ -n "$output" ] && echo "$output"
        remarks=$(grep -v 'key "\(MimeType\|Actions\)" is present in group "Desktop Entry", but the type is "Service"' <<<"$output" || true)
        [ -z "$remarks" ] || fail "desktop-file-validate remarks: $remarks"
        [ "$(value 'Desktop Entry' Type)" = Service ] || fail "is not of type Service"
        [[ ";$(value 'Desktop Entry' X-KDE-ServiceTypes);" == *";KonqPopupMenu/Plugin;"* ]] ||
            fail "is no context-menu plugin (X-KDE-ServiceTypes=KonqPopupMenu/Plugin)"
        check_mime_types 'Desktop Entry' MimeType
        actions=$(value 'Desktop Entry' Actions | tr ';' ' ')
        [ -n "$actions" ] || fail "lists no actions"
        for action in $actions; do
            [ -n "$(value "Desktop Action $action" Name)" ] || fail "action $action has no Name"
            [ -n "$(value "Desktop Action $action" Exec)" ] || fail "action $action has no Exec"
        done
        check_program
        ;;
    nemo)
        [[ "$file" == *.nemo_action ]] || fail "does not end in .nemo_action, so Nemo does not read it"
        [ "$(head -n 1 "$file")" = "[Nemo Action]" ] || fail "does not begin with [Nemo Action]"
        bad=$(grep -vn '^\(\[Nemo Action\]\|[A-Za-z-]\+\(\[[A-Za-z_@]\+\]\)\?=.*\|#.*\|\)$' "$file" || true)
        [ -z "$bad" ] || fail "has lines Nemo cannot read: $bad"
        for key in Name Exec Selection; do
            [ -n "$(value 'Nemo Action' "$key")" ] || fail "has no $key"
        done
        selection=$(value 'Nemo Action' Selection)
        [[ "$selection" =~ ^(s|m|any|notnone|none|[0-9]+)$ ]] || fail "Selection=$selection is not one of s, m, any, notnone, none or a number"
        [ -n "$(value 'Nemo Action' Mimetypes)$(value 'Nemo Action' Extensions)" ] ||
            fail "needs Mimetypes or Extensions"
        [ -z "$(value 'Nemo Action' Mimetypes)" ] || check_mime_types 'Nemo Action' Mimetypes
        for dependency in $(value 'Nemo Action' Dependencies | tr ';' ' '); do
            [ -x "$dependency" ] || command -v "$dependency" >/dev/null || fail "depends on $dependency, which is not there"
        done
        check_program
        ;;
    nautilus)
        [ -x "$file" ] || fail "is not executable, so Nautilus does not offer it"
        [ "$(head -c 2 "$file")" = '#!' ] || fail "names no interpreter"
        sh -n "$file" || fail "is no valid shell script"
        line=$(grep '^exec ' "$file" || true)
        [[ "$line" == "exec '$program' "* ]] || fail "runs '$line', not $program"
        [ -x "$program" ] || fail "$program, the program it must start, is not installed"
        ;;
esac
if [ "$kind" != desktop ] && [ "$kind" != metainfo ]; then
    [ "$failures" -eq 0 ] || exit 1
    echo "validate: ${file##*/} is a valid $kind file that starts $program"
    exit 0
fi

case "$kind" in
    desktop)
        # It ends with 0 after warnings and hints; they count as failures here.
        echo "\$ desktop-file-validate ${file##*/}"
        status=0
        output=$(desktop-file-validate "$file" 2>&1) || status=$?
        [ -n "$output" ] && echo "$output"
        if [ "$status" -ne 0 ] || [ -n "$output" ]; then
            echo "validate: desktop-file-validate does not accept $file" >&2
            exit 1
        fi
        echo "validate: desktop-file-validate accepts ${file##*/} without a remark"
        ;;
    metainfo)
        echo "\$ appstreamcli validate --no-net --explain ${file##*/}"
        if ! appstreamcli validate --no-net --explain "$file"; then
            echo "validate: appstreamcli does not accept $file" >&2
            exit 1
        fi
        ;;
esac
