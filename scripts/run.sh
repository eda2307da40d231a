#!/usr/bin/env bash
# Starts the tuning tool: checks for a display first, installs what is
# missing, builds the program alone (not the tests) into build/ with the
# default compiler, GCC, as RelWithDebInfo (scripts/build.sh), and starts it.
# CI builds the program with the same script, compiler and options, a warning
# an error there only.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    bash scripts/install-deps.sh display
    cat >&2 <<'MSG'
No display to open the window on. Run this from a desktop session, or start the
program on a virtual display (Xvfb, which this script installs) where nothing is shown:
    xvfb-run -a scripts/run.sh
To see the window without a desktop, scripts/screenshot.sh writes it to docs/window.png.
MSG
    exit 1
fi
bash scripts/install-deps.sh run
bash scripts/build.sh build zk905-tuning
exec ./build/mainwindow/zk905-tuning "$@"
