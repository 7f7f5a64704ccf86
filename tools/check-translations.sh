#!/usr/bin/env bash
# Fails when a text of the programs has no translation in one of translations/*.ts: runs lupdate
# on a copy of each file, so the sources' texts as they are now are compared, and lists the
# texts still waiting. "cmake --build build --target update_translations" updates the files
# themselves.
#
#   tools/check-translations.sh LUPDATE [SOURCE ROOT]
set -euo pipefail
lupdate=$1
top=${2:-$(cd "$(dirname "$0")/.." && pwd)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$top"/translations/pelaro_*.ts; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -no-obsolete -locations none "$top/src" -ts "$copy" >/dev/null
    # The source line (its first line, for texts of several lines) before each unfinished
    # translation, with its context.
    waiting=$(awk '
        /<name>/ { sub(/.*<name>/, ""); sub(/<\/name>.*/, ""); context = $0 }
        /<source>/ { sub(/.*<source>/, ""); sub(/<\/source>.*/, ""); source = $0 }
        /type="unfinished"/ { print "  " context ": " substr(source, 1, 100) }
    ' "$copy")
    if [ -n "$waiting" ]; then
        echo "check-translations: $(basename "$ts") has no translation for:" >&2
        echo "$waiting" >&2
        status=1
    fi
done
[ $status -eq 0 ] && echo "check-translations: every text is translated"
exit $status
