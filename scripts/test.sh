#!/usr/bin/env bash
# Installs what is missing, checks that no include points upward, builds and
# runs every test; then every test once more under AddressSanitizer (with leak
# detection) and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
bash scripts/check-layers.sh

bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j "$(nproc)"

cmake -S . -B build-sanitize -DZK905_SANITIZE=ON -DZK905_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j "$(nproc)"
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"
