#!/usr/bin/env bash
# Renders the window as the program shows it at start, under Xvfb, into
# docs/window.png (or the PNG given): installs what is missing, builds the
# program and the grabber, starts the program on a virtual display and grabs it.
set -euo pipefail
cd "$(dirname "$0")/.."

# On the virtual display: wait for the program's window, let it paint, grab it.
grab_on_display() {
    local out="$1" window="" log
    log="$(mktemp)"
    ./build/mainwindow/zk905-tuning 2>"$log" &
    local program=$!
    for _ in $(seq 1 100); do
        window="$(xwininfo -root -children | awk '/ 1200x700\+/ { print $1; exit }')"
        [ -n "$window" ] && break
        kill -0 "$program" 2>/dev/null || { cat "$log" >&2; echo "the program ended before its window showed" >&2; exit 1; }
        sleep 0.2
    done
    if [ -z "$window" ]; then
        kill "$program"
        echo "no 1200x700 window appeared within 20 s" >&2
        exit 1
    fi
    sleep 2
    local status=0
    ./build/tools/zk905-window-grab "$window" "$out" || status=$?
    kill "$program"
    wait "$program" 2>/dev/null || true
    rm -f "$log"
    return $status
}

if [ "${1:-}" = "--on-display" ]; then
    grab_on_display "$2"
    exit
fi

out="${1:-docs/window.png}"
bash scripts/install-deps.sh screenshot
bash scripts/build.sh build zk905-tuning zk905-window-grab
mkdir -p "$(dirname "$out")"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" --on-display "$out"
echo "wrote $out"
