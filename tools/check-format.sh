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
bad=()
for file in "${files[@]}"; do
    "$format" --dry-run --Werror "$file" >/dev/null 2>&1 || bad+=("${file#"$top"/}")
done
if [ ${#bad[@]} -gt 0 ]; then
    echo "check-format: not formatted as .clang-format says:" >&2
    printf '  %s\n' "${bad[@]}" >&2
    exit 1
fi
echo "check-format: ${#files[@]} files formatted"
