#!/usr/bin/env bash
# configure.sh <build folder> [cmake options...]: configures a build folder
# for Ninja, which compiles a program's sources as soon as their generated
# headers exist rather than after every library it links, so all cores stay
# busy. The compiler is $CXX (c++ when unset). A folder configured for
# another generator or compiler is configured afresh.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"
shift
compiler="$(command -v "${CXX:-c++}")"
cache="$dir/CMakeCache.txt"
if [ -f "$cache" ] && ! { grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$cache" &&
                          grep -qx "CMAKE_CXX_COMPILER:FILEPATH=$compiler" "$cache"; }; then
    rm -rf "$cache" "$dir/CMakeFiles"
fi
cmake -G Ninja -S . -B "$dir" "$@" >/dev/null
