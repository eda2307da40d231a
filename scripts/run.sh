#!/usr/bin/env bash
# Installs what is missing, builds and starts the tuning tool.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display to open the window on: run this from a desktop session, under xvfb-run," >&2
    echo "or with QT_QPA_PLATFORM=offscreen." >&2
    exit 1
fi
exec ./build/mainwindow/zk905-tuning "$@"
