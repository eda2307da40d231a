#include "platform/HidrawBackend.h"

#include "platform/HidReportDescriptor.h"

#include <QDebug>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <fcntl.h>
#include <libudev.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <memory>

namespace {

struct UdevDeleter
{
    void operator()(udev* u) const { udev_unref(u); }
    void operator()(udev_enumerate* e) const { udev_enumerate_unref(e); }
    void operator()(udev_device* d) const { udev_device_unref(d); }
};

// HID_ID of the parent HID device reads "bus:vendor:product" in hex.
bool parseHidId(const char* hidId, quint16* vendor, quint16* product)
{
    const QList<QByteArray> parts = QByteArray(hidId).split(':');
    if (parts.size() != 3)
        return false;
    bool okVendor = false;
    bool okProduct = false;
    *vendor = quint16(parts.at(1).toUInt(&okVendor, 16));
    *product = quint16(parts.at(2).toUInt(&okProduct, 16));
    return okVendor && okProduct;
}

bool describe(udev_device* hidraw, HidInterfaceInfo* info)
{
    const char* node = udev_device_get_devnode(hidraw);
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(hidraw, "hid", nullptr);
    if (!node || !hid)
        return false;
    const char* hidId = udev_device_get_property_value(hid, "HID_ID");
    if (!hidId || !parseHidId(hidId, &info->vendorId, &info->productId))
        return false;
    info->path = QString::fromLocal8Bit(node);
    // The sysfs copy of the descriptor is readable without access to the node.
    QFile descriptor(QString::fromLocal8Bit(udev_device_get_syspath(hid)) + "/report_descriptor");
    if (descriptor.open(QIODevice::ReadOnly)) {
        const HidReportDescriptor usage = HidReportDescriptor::parse(descriptor.readAll());
        info->usagePage = usage.usagePage;
        info->usage = usage.usage;
    }
    return true;
}

// With a null buffer a kernel that knows the report ioctls fails with EFAULT
// before anything reaches the device; one from before 5.11 rejects the
// request itself with EINVAL (ENOTTY where the node is no hidraw node).
bool acceptsReportRequests(int fd)
{
    for (const unsigned long request : {HIDIOCSOUTPUT(2), HIDIOCGINPUT(2)}) {
        if (::ioctl(fd, request, nullptr) < 0 && (errno == EINVAL || errno == ENOTTY))
            return false;
    }
    return true;
}

void warnReportRequestsMissing(const QString& path)
{
    qWarning().noquote() << QStringLiteral("%1: the kernel (%2) refuses the hidraw report requests HIDIOCSOUTPUT "
                                           "and HIDIOCGINPUT; the amplifier needs Linux 5.11 or later.")
                                .arg(path, QSysInfo::kernelVersion());
}

}  // namespace

QList<HidInterfaceInfo> HidrawBackend::enumerate()
{
    QList<HidInterfaceInfo> result;
    std::unique_ptr<udev, UdevDeleter> context(udev_new());
    if (!context)
        return result;
    std::unique_ptr<udev_enumerate, UdevDeleter> scan(udev_enumerate_new(context.get()));
    udev_enumerate_add_match_subsystem(scan.get(), "hidraw");
    udev_enumerate_scan_devices(scan.get());
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(scan.get()))
    {
        std::unique_ptr<udev_device, UdevDeleter> device(
            udev_device_new_from_syspath(context.get(), udev_list_entry_get_name(entry)));
        HidInterfaceInfo info;
        if (device && describe(device.get(), &info))
            result.append(info);
    }
    return result;
}

HidBackend::Handle HidrawBackend::open(const QString& path, bool readWrite)
{
    const int fd = ::open(QFile::encodeName(path).constData(), (readWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return InvalidHandle;
    // Only read-write handles exchange reports; a read-only probe still lists the device.
    if (readWrite && !acceptsReportRequests(fd)) {
        warnReportRequestsMissing(path);
        ::close(fd);
        return InvalidHandle;
    }
    return Handle(fd);
}

bool HidrawBackend::setOutputReport(Handle handle, const QByteArray& report)
{
    QByteArray buffer = report;
    return ::ioctl(int(handle), HIDIOCSOUTPUT(buffer.size()), buffer.data()) >= 0;
}

bool HidrawBackend::getInputReport(Handle handle, QByteArray* report)
{
    QByteArray buffer(ReportSize, '\0');  // byte 0 names report ID 0
    const int received = ::ioctl(int(handle), HIDIOCGINPUT(ReportSize), buffer.data());
    if (received < 0)
        return false;
    *report = buffer;
    return true;
}

bool HidrawBackend::setFeature(Handle handle, const QByteArray& report)
{
    QByteArray buffer = report;
    return ::ioctl(int(handle), HIDIOCSFEATURE(buffer.size()), buffer.data()) >= 0;
}

void HidrawBackend::cancel(Handle)
{
}

void HidrawBackend::close(Handle handle)
{
    if (handle != InvalidHandle)
        ::close(int(handle));
}
