#!/usr/bin/env bash
# Runs a test program as root in a small Linux guest under qemu, where the
# hidraw nodes, uhid and udev are real:
#   tests/vm/run-guest.sh <build dir> <test program> [its arguments]
# The guest is made from Debian's packages only and kept in
# <build dir>/tests/vm/guest: the kernel of linux-image-amd64 (fetched with
# apt-get download once) with its HID modules, a static busybox, udevd with
# Debian's rules, and the program with the libraries ldd names. On top, as
# the README has a user install them: packaging/70-zk905.rules, the rule's
# helper (cmake --install <build dir> --component udev) and
# packaging/zk905-usbhid.conf. Nothing lies in the guest at its path in the
# build tree, which may be under /tmp or /run, where the guest mounts empty
# folders: the program is /opt/zk905/bin/<its name>, and libraries from
# outside /usr and /lib are in /opt/zk905/lib. Software emulation, unless KVM
# shows the guest booting within a few seconds. Fails, saying why, when the
# guest cannot run.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build_dir=$(cd "$1" && pwd)
program=$(realpath "$2")
shift 2
guest_dir=$build_dir/tests/vm/guest
kernel_dir=$guest_dir/kernel
root=$guest_dir/root
log=$guest_dir/console.log
seconds=${ZK905_VM_SECONDS:-180}  # boot and run together
kvm_proof_seconds=15
modules=(drivers/hid/hid.ko drivers/hid/hid-generic.ko drivers/hid/uhid.ko drivers/hid/usbhid/usbhid.ko
         drivers/usb/core/usbcore.ko drivers/usb/common/usb-common.ko)

fail() {
    echo "run-guest: $*" >&2
    exit 1
}

kernel_package() {
    apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-/ {print $2; exit}'
}

# vmlinux, uncompressed, boots straight away: the kernel's own xz
# decompression takes longer than the whole boot under emulation.
unpack_vmlinux() {
    local vmlinuz=$1 offset
    offset=$(LC_ALL=C grep -abo $'\xfd7zXZ' "$vmlinuz" | head -n 1 | cut -d: -f1)
    [ -n "$offset" ] && tail -c +$((offset + 1)) "$vmlinuz" | xz -dc 2>/dev/null >"$kernel_dir.new/vmlinux" || true
    [ "$(head -c 4 "$kernel_dir.new/vmlinux" 2>/dev/null)" = $'\x7fELF' ] || cp "$vmlinuz" "$kernel_dir.new/vmlinux"
}

download_kernel() {
    package=$(kernel_package)
    [ -n "$package" ] && (cd "$kernel_dir.new" && apt-get download -q -o APT::Sandbox::User=root "$package" >/dev/null)
}

fetch_kernel() {
    [ -f "$kernel_dir/vmlinux" ] && return
    rm -rf "$kernel_dir.new" && mkdir -p "$kernel_dir.new"
    # Lists that are missing or old enough to name a kernel no longer served are renewed once.
    download_kernel || { apt-get update -q >/dev/null && download_kernel; } \
        || fail "apt-get download of linux-image-amd64's kernel (${package:-none known}) failed"
    local patterns=('./boot/vmlinuz-*' './lib/modules/*/modules.order' './lib/modules/*/modules.builtin')
    for module in "${modules[@]}"; do
        patterns+=("./lib/modules/*/kernel/$module")
    done
    dpkg-deb --fsys-tarfile "$kernel_dir.new"/*.deb | tar -x -C "$kernel_dir.new" --wildcards "${patterns[@]}" \
        || fail "$package lacks a file the guest needs: ${patterns[*]}"
    rm "$kernel_dir.new"/*.deb
    unpack_vmlinux "$kernel_dir.new"/boot/vmlinuz-*
    rm -rf "$kernel_dir" && mv "$kernel_dir.new" "$kernel_dir"
}

# The libraries that ldd names for a program, one a line.
libraries_of() {
    local found
    found=$(ldd "$1" 2>/dev/null) || return 0  # a script, or static
    ! grep 'not found' <<<"$found" || fail "$1: a library is missing"
    sed -n 's|^\t\(.* => \)\?\(/.*\) (0x[0-9a-f]*)$|\2|p' <<<"$found"
}

# Every library that ldd names for the programs: the system's at their own
# paths (the loader's path is written in every program), any other in
# /opt/zk905/lib, which the guest's LD_LIBRARY_PATH names.
install_libraries() {
    local file libraries library target
    for file in "$@"; do
        libraries=$(libraries_of "$file")
        [ -n "$libraries" ] || continue
        while IFS= read -r library; do
            case $library in
                /usr/* | /lib*) target=$root$library ;;
                *) target=$root/opt/zk905/lib/$(basename "$library") ;;
            esac
            [ -e "$target" ] || { mkdir -p "$(dirname "$target")" && cp -L "$library" "$target"; }
        done <<<"$libraries"
    done
}

# The system's programs at their own paths in the guest, with their libraries.
install_programs() {
    local file
    for file in "$@"; do
        mkdir -p "$root$(dirname "$file")"
        cp -L "$file" "$root$file"
    done
    install_libraries "$@"
}

make_root() {
    rm -rf "$root"
    mkdir -p "$root"/{usr/bin,usr/sbin,usr/lib,usr/lib64,proc,sys,dev,run,tmp,etc/modprobe.d,etc/udev/rules.d,opt/zk905}
    for dir in bin sbin lib lib64; do
        ln -s "usr/$dir" "$root/$dir"
    done
    cp /bin/busybox "$root/usr/bin/busybox"
    cp -r "$kernel_dir/lib/modules" "$root/usr/lib/"
    local version
    version=$(ls "$kernel_dir/lib/modules")
    busybox depmod -b "$root" "$version"

    install_programs /bin/udevadm $(find /lib/udev -maxdepth 1 -type f -perm -u+x)
    mkdir -p "$root/usr/lib/systemd" && ln -s ../../bin/udevadm "$root/usr/lib/systemd/systemd-udevd"
    cp -r /lib/udev/rules.d "$root/usr/lib/udev/"
    [ -f /lib/udev/hwdb.bin ] && cp /lib/udev/hwdb.bin "$root/usr/lib/udev/"

    cp "$source_dir/packaging/70-zk905.rules" "$root/etc/udev/rules.d/"
    cp "$source_dir/packaging/zk905-usbhid.conf" "$root/etc/modprobe.d/"
    cmake --install "$build_dir" --component udev --prefix "$root/usr/local" >/dev/null
    local helpers
    mapfile -d '' -t helpers < <(find "$root/usr/local" -type f -perm -u+x -print0)
    install_libraries "${helpers[@]}"

    local guest_program
    guest_program=/opt/zk905/bin/$(basename "$program")
    mkdir -p "$root/opt/zk905/bin"
    cp -L "$program" "$root$guest_program"
    install_libraries "$program"
    cp "$source_dir/tests/lsan.supp" "$root/opt/zk905/"
    {
        echo "export LSAN_OPTIONS=suppressions=/opt/zk905/lsan.supp UBSAN_OPTIONS=print_stacktrace=1"
        echo "export QTEST_FUNCTION_TIMEOUT=60000"
        printf 'exec timeout %d %q' "$((seconds - 30))" "$guest_program"
        [ $# = 0 ] || printf ' %q' "$@"
        echo
    } >"$root/opt/zk905/command"
    cp "$source_dir/tests/vm/guest-init.sh" "$root/init"
    chmod +x "$root/init"
    (cd "$root" && find . | cpio -o -H newc --quiet) >"$guest_dir/initrd.cpio"
}

now_ms() {
    date +%s%3N
}

# Boots the guest, its console to the log; notes when the tests started and
# when it ended (ms after the start). Returns 1 where qemu cannot start the
# guest with this accelerator, 2 where it does not end in time, and 3 where
# KVM shows nothing of the guest within its proof time.
boot() {
    local accel=$1 start elapsed
    local options=(-accel "$accel")
    [ "$accel" = kvm ] && options+=(-cpu host)
    start=$(now_ms)
    qemu-system-x86_64 "${options[@]}" -m 1024 -smp 1 -nodefaults -no-reboot -display none -serial stdio \
        -kernel "$kernel_dir/vmlinux" -initrd "$guest_dir/initrd.cpio" \
        -append "console=ttyS0 loglevel=4 panic=-1" </dev/null >"$log" 2>&1 &
    local qemu=$!
    ready_ms=0
    while kill -0 "$qemu" 2>/dev/null; do
        elapsed=$(($(now_ms) - start))
        [ "$ready_ms" != 0 ] || ! grep -q 'zk905-guest: ready' "$log" || ready_ms=$elapsed
        if [ "$accel" = kvm ] && [ "$elapsed" -gt $((kvm_proof_seconds * 1000)) ] && ! grep -q 'zk905-guest: up' "$log"; then
            kill "$qemu" && wait "$qemu" || true
            return 3
        fi
        if [ "$elapsed" -gt $((seconds * 1000)) ]; then
            kill "$qemu" && wait "$qemu" || true
            return 2
        fi
        sleep 0.2
    done
    wait "$qemu" || return 1
    ended_ms=$(($(now_ms) - start))
}

fetch_kernel
make_root "$@"
accel=tcg
if [ -r /dev/kvm ] && [ -w /dev/kvm ]; then
    if boot kvm; then
        accel=kvm
    else
        tail -n 5 "$log"
        echo "run-guest: KVM did not show the guest booting within $kvm_proof_seconds s; emulating instead"
    fi
fi
if [ "$accel" = tcg ]; then
    boot tcg || { result=$?; cat "$log"; }
    [ "${result:-0}" != 1 ] || fail "qemu cannot run the guest (its output is above)"
    [ "${result:-0}" != 2 ] || fail "the guest did not end within $seconds s"
fi
cat "$log"
status=$(grep -ao 'zk905-guest: exit status [0-9]*' "$log" | grep -o '[0-9]*$' || true)
[ -n "$status" ] || fail "the guest ended without running the tests"
echo "run-guest: $accel; tests started after $((ready_ms / 1000)).$((ready_ms % 1000 / 100)) s," \
    "guest ended after $((ended_ms / 1000)).$((ended_ms % 1000 / 100)) s; exit status $status"
exit "$status"
