#!/usr/bin/env bash
# Installs the Debian packages a task needs, only those missing:
#   install-deps.sh display     a virtual display (Xvfb) to start the program without a desktop
#   install-deps.sh run         building and starting the program
#   install-deps.sh screenshot  that and the window lister that scripts/screenshot.sh needs
#   install-deps.sh [all]       everything: the tests and the fuzzers too
set -euo pipefail

display_packages=(xvfb xauth)
run_packages=(
    build-essential cmake pkg-config
    qtbase5-dev qttools5-dev qttools5-dev-tools qt5-qmake
    libudev-dev libbenchmark-dev
    fonts-noto-cjk fonts-dejavu-core fonts-liberation fonts-wqy-microhei
    "${display_packages[@]}"
)
# xwininfo, to find the program's window on the virtual display
screenshot_packages=("${run_packages[@]}" x11-utils)
all_packages=(
    "${screenshot_packages[@]}"
    clang libclang-rt-14-dev
    # LLVM's linker, much faster at linking the hundred test programs, and
    # Ninja, which keeps the cores busy where make waits for whole libraries
    lld ninja-build
    # the qemu guest in which the hidraw tests meet a real kernel (tests/vm)
    qemu-system-x86 busybox-static udev cpio xz-utils
)

case "${1:-all}" in
    display) packages=("${display_packages[@]}") ;;
    run) packages=("${run_packages[@]}") ;;
    screenshot) packages=("${screenshot_packages[@]}") ;;
    all) packages=("${all_packages[@]}") ;;
    *) echo "usage: $0 [display|run|screenshot|all]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update -q
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
