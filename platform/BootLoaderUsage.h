#pragma once

#include <QByteArray>
#include <QtGlobal>

// The usage by which the amplifier's boot loader is known, whatever vendor and
// product IDs it enumerates with. The udev helper zk905-hid-usage asks this
// to give the logged-in user access to the boot loader's hidraw node.
struct BootLoaderUsage
{
    static constexpr quint16 UsagePage = 0xFF00;
    static constexpr quint16 Usage = 0xAA55;

    // Judged by the same top-level usage that the enumeration reports, so the
    // user gets access to exactly the interface the firmware update takes.
    static bool isBootLoader(const QByteArray& reportDescriptor);
};
