#!/usr/bin/env bash
# Installs the build into an empty folder, as "cmake --install" does for a user.
#   stage.sh BUILD_DIR PREFIX [CONFIG]
set -euo pipefail
build=$1
prefix=$2
config=${3:-}

rm -rf "$prefix"
args=(--install "$build" --prefix "$prefix")
[ -n "$config" ] && args+=(--config "$config")
cmake "${args[@]}"
