#!/usr/bin/env bash
# Runs the freedesktop validator for one installed file. A missing validator is a failure,
# never a pass: the check would otherwise prove nothing.
#   validate.sh desktop FILE.desktop       desktop-file-validate; any remark fails
#   validate.sh metainfo FILE.metainfo.xml appstreamcli validate --no-net; errors and warnings fail
set -euo pipefail
kind=$1
file=$2

case "$kind" in
    desktop) tool=desktop-file-validate package=desktop-file-utils ;;
    metainfo) tool=appstreamcli package=appstream ;;
    *)
        echo "usage: $0 desktop|metainfo FILE" >&2
        exit 2
        ;;
esac
if ! command -v "$tool" >/dev/null; then
    echo "validate: $tool is not installed, so $file cannot be checked" >&2
    echo "validate: apt-get install $package (tools/bootstrap.sh installs it)" >&2
    exit 1
fi
if [ ! -f "$file" ]; then
    echo "validate: $file is not installed" >&2
    exit 1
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
