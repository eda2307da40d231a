#!/usr/bin/env bash
# scripts/run.sh as a newcomer meets it: without a display it says how to
# start on a virtual one before building anything; with one it builds the
# program alone and starts it; CI builds it with the same scripts/build.sh,
# whose cache options reach the configure step. Installs, cmake and the
# program are stand-ins that record what they are asked.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/tree/scripts" "$work/tree/build/mainwindow" "$work/bin"
cp "$source_dir/scripts/run.sh" "$source_dir/scripts/build.sh" "$work/tree/scripts/"
calls="$work/calls"
cat >"$work/tree/scripts/install-deps.sh" <<STUB
echo "install-deps \$*" >>"$calls"
STUB
cat >"$work/bin/cmake" <<STUB
#!/bin/sh
echo "cmake \$*" >>"$calls"
STUB
cat >"$work/tree/build/mainwindow/zk905-tuning" <<STUB
#!/bin/sh
echo "started \$*" >>"$calls"
STUB
chmod +x "$work/bin/cmake" "$work/tree/build/mainwindow/zk905-tuning"

run() {
    : >"$calls"
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" "$@" \
        bash "$work/tree/scripts/run.sh" --flag >"$work/out" 2>&1 || status=$?
}

# Without a display: the hint, the virtual display's packages, nothing built.
run
[ "$status" -eq 1 ] || fail "no display: exit status $status, expected 1"
grep -q "xvfb-run -a scripts/run.sh" "$work/out" || fail "no display: no xvfb-run hint in: $(cat "$work/out")"
[ "$(cat "$calls")" = "install-deps display" ] || fail "no display: expected only the display packages, got: $(cat "$calls")"

# With a display: the run packages, one configure, a build of the program alone, the program.
run DISPLAY=:99
[ "$status" -eq 0 ] || fail "display: exit status $status: $(cat "$work/out")"
expected="install-deps run
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j $(nproc) --target zk905-tuning
started --flag"
[ "$(cat "$calls")" = "$expected" ] || fail "display: expected
$expected
got
$(cat "$calls")"

# CI's build of the program: the same configure with its option added, the program alone.
: >"$calls"
PATH="$work/bin:$PATH" bash "$work/tree/scripts/build.sh" build-program zk905-tuning \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$work/out" 2>&1 || fail "build.sh with an option: $(cat "$work/out")"
expected="cmake -S . -B build-program -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build-program -j $(nproc) --target zk905-tuning"
[ "$(cat "$calls")" = "$expected" ] || fail "build.sh with an option: expected
$expected
got
$(cat "$calls")"

# What the hint names is there once the packages are.
command -v xvfb-run >/dev/null || fail "xvfb-run is not installed"
echo "PASS"
