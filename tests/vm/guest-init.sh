#!/bin/busybox sh
# /init of the guest that run-guest.sh boots. Set up as a user's machine is
# after the README's steps: the HID modules with usbhid's shipped option, and
# udevd with Debian's rules and ours. As logind would, it records uid 1000 as
# the user of the active session on seat0, which udev's "uaccess" gives the
# nodes tagged so. Then it runs /opt/zk905/command as root, says how that
# ended on the console ("zk905-guest: exit status N") and powers off.
/bin/busybox --install -s /bin
export PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin
# Libraries that run-guest.sh found outside /usr and /lib on the host.
export LD_LIBRARY_PATH=/opt/zk905/lib

uptime() {
    cut -d' ' -f1 /proc/uptime
}
give_up() {
    echo "zk905-guest: $*"
    echo "zk905-guest: exit status 125"
    poweroff -f
}

mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mount -t tmpfs tmpfs /run
mount -t tmpfs tmpfs /tmp
echo "zk905-guest: up after $(uptime) s"

modprobe -a hid-generic uhid usbhid || give_up "the HID modules do not load"
mkdir -p /run/systemd/seats
printf 'ACTIVE=c1\nACTIVE_UID=1000\n' >/run/systemd/seats/seat0
/usr/lib/systemd/systemd-udevd --daemon --resolve-names=never || give_up "udevd does not start"
udevadm trigger --action=add && udevadm settle || give_up "udev does not settle"
echo "zk905-guest: ready after $(uptime) s (usbhid quirks $(cat /sys/module/usbhid/parameters/quirks))"

cd /tmp
HOME=/tmp LC_ALL=C.UTF-8 sh /opt/zk905/command
status=$?
echo "zk905-guest: exit status $status after $(uptime) s"
poweroff -f
