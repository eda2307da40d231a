// zk905-hid-usage <report descriptor file>
// The udev rule's test for the amplifier's boot loader, which may enumerate
// with any IDs: exit status 0 when the file (a hidraw node's sysfs
// device/report_descriptor) is the boot loader's, 1 when it is not, 2 when it
// cannot be read.

#include "platform/BootLoaderUsage.h"

#include <QFile>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zk905-hid-usage <report descriptor file>\n");
        return 2;
    }
    QFile descriptor(QFile::decodeName(argv[1]));
    if (!descriptor.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zk905-hid-usage: %s: %s\n", argv[1], qPrintable(descriptor.errorString()));
        return 2;
    }
    return BootLoaderUsage::isBootLoader(descriptor.readAll()) ? 0 : 1;
}
