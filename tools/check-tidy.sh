#!/usr/bin/env bash
# Fails when clang-tidy finds something in src/ with the checks of .clang-tidy. Needs a build
# folder configured with CMAKE_EXPORT_COMPILE_COMMANDS=ON and built (moc's headers are part of
# what is checked):
#   tools/check-tidy.sh [BUILD_DIR]    default: build in the source tree
# PELARO_JOBS sets how many clang-tidy run at once (default: one per core).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
jobs=${PELARO_JOBS:-$(nproc)}
runner=${RUN_CLANG_TIDY:-run-clang-tidy}
if ! command -v "$runner" >/dev/null || ! command -v "${CLANG_TIDY:-clang-tidy}" >/dev/null; then
    echo "check-tidy: clang-tidy is not installed (apt-get install clang-tidy)" >&2
    exit 1
fi
if [ ! -f "$build/compile_commands.json" ]; then
    echo "check-tidy: $build has no compile_commands.json; configure it with -DCMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
    exit 1
fi
# Only the program's sources: the tests, benchmarks and generated files are not judged here.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if "$runner" -quiet -p "$build" -j "$jobs" -clang-tidy-binary "$(command -v "${CLANG_TIDY:-clang-tidy}")" \
    "^$top/src/.*\.cpp\$" >"$log" 2>&1; then
    echo "check-tidy: src/ is clean"
    exit 0
fi
grep -E 'warning:|error:' "$log" | sort -u >&2 || cat "$log" >&2
echo "check-tidy: clang-tidy found the problems above (see .clang-tidy for the checks)" >&2
exit 1
