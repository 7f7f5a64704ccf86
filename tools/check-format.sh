#!/usr/bin/env bash
# Fails when a C++ source of the project is not formatted as .clang-format says; prints the
# files to run "cmake --build build --target format" (or clang-format -i) on.
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
    echo "check-format: $format is not installed (apt-get install clang-format)" >&2
    exit 1
fi
mapfile -d '' files < <(find "$top/src" "$top/tests" "$top/bench" "$top/tools" \( -name '*.cpp' -o -name '*.h' \) -print0)
# One clang-format for all files (xargs splits only past the system's argument limit): starting
# it once per file costs far more than the formatting itself. Each misformatted place is
# reported as "<file>:<line>:<column>: error: code should be clang-formatted"; the file names
# are taken from those lines, and a clang-format that fails without naming a file fails here.
report=$(printf '%s\0' "${files[@]}" | xargs -0 "$format" --dry-run --Werror 2>&1 >/dev/null) && status=0 || status=$?
mapfile -t bad < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$report" | sort -u)
if [ ${#bad[@]} -gt 0 ]; then
    echo "check-format: not formatted as .clang-format says:" >&2
    printf '  %s\n' "${bad[@]#"$top"/}" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "check-format: $format failed:" >&2
    echo "$report" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files formatted"
