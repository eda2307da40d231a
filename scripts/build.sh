#!/usr/bin/env bash
# build.sh [folder] [targets...] [-Doption...]: configures and builds into
# build/ (or the folder given): every target, or only the targets named.
# Arguments that start with -D go to the configure step: CI builds the
# program with this script as scripts/run.sh does, adding only
# -DCMAKE_COMPILE_WARNING_AS_ERROR=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
options=()
targets=()
for arg in "$@"; do
    case "$arg" in
        -D*) options+=("$arg") ;;
        *) targets+=("$arg") ;;
    esac
done
[ ${#targets[@]} -eq 0 ] || targets=(--target "${targets[@]}")
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
cmake --build "$dir" -j "$(nproc)" "${targets[@]}"
