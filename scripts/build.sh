#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1): every target,
# or only the targets named after the folder.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
targets=()
[ $# -eq 0 ] || targets=(--target "$@")
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
