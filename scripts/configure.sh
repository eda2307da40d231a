#!/usr/bin/env bash
# configure.sh <build folder> [cmake options...]: configures a build folder
# for Ninja, which compiles a program's sources as soon as their generated
# headers exist rather than after every library it links, so all cores stay
# busy. A folder configured for another generator is configured afresh.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"
shift
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi
cmake -G Ninja -S . -B "$dir" "$@" >/dev/null
