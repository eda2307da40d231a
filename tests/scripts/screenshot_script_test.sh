#!/usr/bin/env bash
# scripts/screenshot.sh installs what the program and the virtual display
# need, not the test tools: the real install-deps.sh runs against an apt-get
# that records what it is asked to install; cmake and xvfb-run are stand-ins.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -p "$work/tree/scripts" "$work/bin"
cp "$source_dir/scripts/screenshot.sh" "$source_dir/scripts/build.sh" "$source_dir/scripts/install-deps.sh" \
    "$work/tree/scripts/"
calls="$work/calls"
stub() {
    printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}
stub dpkg-query 'exit 1' # nothing installed
stub apt-get "echo \"apt-get \$*\" >>\"$calls\""
stub sudo 'exec "$@"'
stub cmake "echo \"cmake \$*\" >>\"$calls\""
stub xvfb-run "echo \"xvfb-run \$*\" >>\"$calls\""

status=0
env -u DISPLAY -u QT_QPA_PLATFORM PATH="$work/bin:$PATH" bash "$work/tree/scripts/screenshot.sh" "$work/shot.png" \
    >"$work/out" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/out")"

installed="$(sed -n 's/^apt-get install -y --no-install-recommends //p' "$calls")"
[ -n "$installed" ] || fail "nothing installed: $(cat "$calls")"
# The program's build, its fonts, the virtual display and the window lister.
for p in cmake qtbase5-dev fonts-noto-cjk xvfb xauth x11-utils; do
    [[ " $installed " == *" $p "* ]] || fail "$p not installed; installed: $installed"
done
# The test and fuzzing tools and the qemu guest's parts stay out.
for p in clang libclang-rt-14-dev lld ninja-build qemu-system-x86 busybox-static udev cpio xz-utils; do
    [[ " $installed " != *" $p "* ]] || fail "$p installed; installed: $installed"
done

# Then the program and the grabber alone, shown on a virtual display.
grep -qx "cmake --build build -j $(nproc) --target zk905-tuning zk905-window-grab" "$calls" ||
    fail "not the program and the grabber alone: $(cat "$calls")"
grep -q "^xvfb-run -a .* --on-display $work/shot.png\$" "$calls" || fail "no virtual display: $(cat "$calls")"
echo "PASS"
