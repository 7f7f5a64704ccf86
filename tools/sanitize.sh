#!/usr/bin/env bash
# What a sanitizer sees and the normal build does not: the tests of everything that parses what
# users bring (JPEG, PNG and WebP cleaners, orientation, trailers, settings files, ExifTool's
# output) under AddressSanitizer and UBSan, then the two libFuzzer targets for a bounded time
# each. Debian 12, as root; tools/bootstrap.sh test runs it after the suite.
#   PELARO_FUZZ_SECONDS  how long each fuzz target runs (60)
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${PELARO_FUZZ_SECONDS:-60}
asan=${PELARO_ASAN_BUILD_DIR:-$here/build-asan}
fuzz=${PELARO_FUZZ_BUILD_DIR:-$here/build-fuzz}

. "$here/tools/install-missing.sh"
install_missing clang libclang-rt-14-dev

extra=()
[ "${CI:-}" = "true" ] && extra+=(-DPELARO_WERROR=ON)

tests=(tst_JpegTrailer tst_Orientation tst_NativeJpeg tst_NativePng tst_NativeWebp tst_CleaningPlan tst_WhatIsLeft
       tst_SettingsStore tst_clsListEmu tst_ExifToolStream tst_PathSpelling)
cmake -S "$here" -B "$asan" -G Ninja -DPELARO_SANITIZE=ON -DPELARO_BUILD_BENCH=OFF "${extra[@]}"
cmake --build "$asan" --parallel "$(nproc)" --target "${tests[@]}"
# A report stops the test at once, so a finding is a failed test and not a line in a long log.
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
pattern=$(IFS='|'; echo "^(${tests[*]})\$")
ctest --test-dir "$asan" --output-on-failure --parallel "$(nproc)" -R "$pattern"

# Without -Werror: clang warns about other things than the compiler the builds above are held
# to, and this build is here to fuzz.
CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz" -G Ninja -DPELARO_FUZZ=ON -DPELARO_BUILD_BENCH=OFF
cmake --build "$fuzz" --parallel "$(nproc)" --target fuzz_JpegCleaner fuzz_SettingsIni

# Seeds: a JPEG as a camera writes it (Exif with GPS, XMP, a thumbnail) and a settings file; the
# fuzzer mutates from there. Findings and the grown corpus stay in the build folder.
work="$fuzz/fuzz-work"
rm -rf "$work"
mkdir -p "$work/jpeg" "$work/ini" "$work/findings"
convert -size 32x24 xc:gray -quality 80 "$work/jpeg/seed.jpg"
exiftool -q -overwrite_original -Make=Seed -GPSLatitude=1 -GPSLatitudeRef=N -XMP-dc:Title=Seed \
    -Orientation#=6 "$work/jpeg/seed.jpg"
# The settings target reads a file, a key and a value, separated by NUL bytes.
printf '[Pelaro]\nchkCleanAll=1\ntxtSuffix=_cleaned\n\0txtPrefix\0clean_' > "$work/ini/seed.ini"
for target in fuzz_JpegCleaner:jpeg fuzz_SettingsIni:ini; do
    name=${target%%:*}
    corpus=$work/${target##*:}
    echo "== $name for ${seconds}s"
    "$fuzz/bin/$name" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/findings/" \
        "$corpus"
done
