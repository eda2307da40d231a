#include "platform/HidrawBackend.h"

#include "platform/HidReportDescriptor.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The KEY=value lines of a sysfs uevent file.
QHash<QByteArray, QByteArray> ueventOf(const QString& path)
{
    QHash<QByteArray, QByteArray> properties;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return properties;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int equals = line.indexOf('=');
        if (equals > 0)
            properties.insert(line.left(equals), line.mid(equals + 1));
    }
    return properties;
}

bool parseHexId(const QByteArray& text, quint16* id)
{
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    *id = quint16(value);
    return ok && value <= 0xFFFF;
}

// HID_ID of the parent HID device reads "bus:vendor:product" in hex.
bool parseHidId(const QByteArray& hidId, quint16* vendor, quint16* product)
{
    const QList<QByteArray> parts = hidId.split(':');
    return parts.size() == 3 && parseHexId(parts.at(1), vendor) && parseHexId(parts.at(2), product);
}

// hidraw2 before hidraw10.
bool byNodeNumber(const QString& a, const QString& b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

void warnReportRequestsMissing(const QString& path)
{
    qWarning().noquote() << QStringLiteral("%1: the kernel (%2) refuses the hidraw report requests HIDIOCSOUTPUT "
                                           "and HIDIOCGINPUT; the amplifier needs Linux 5.11 or later.")
                                .arg(path, QSysInfo::kernelVersion());
}

}  // namespace

HidrawBackend::HidrawBackend(const QString& sysfsRoot, const QString& devRoot)
    : m_sysfsRoot(sysfsRoot)
    , m_devRoot(devRoot)
{
}

QList<HidInterfaceInfo> HidrawBackend::enumerate()
{
    const QDir nodes(m_sysfsRoot + QStringLiteral("/class/hidraw"));
    QStringList names = nodes.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    std::sort(names.begin(), names.end(), byNodeNumber);
    QList<HidInterfaceInfo> result;
    for (const QString& name : names) {
        HidInterfaceInfo info;
        if (describe(nodes.filePath(name), &info))
            result.append(info);
    }
    return result;
}

// A node without a device name or without a HID parent is not listed; one
// whose descriptor cannot be read is, with usage page and usage 0.
bool HidrawBackend::describe(const QString& classEntry, HidInterfaceInfo* info) const
{
    const QByteArray deviceName = ueventOf(classEntry + QStringLiteral("/uevent")).value("DEVNAME");
    const QString hid = classEntry + QStringLiteral("/device");
    const QByteArray hidId = ueventOf(hid + QStringLiteral("/uevent")).value("HID_ID");
    if (deviceName.isEmpty() || !parseHidId(hidId, &info->vendorId, &info->productId))
        return false;
    info->path = m_devRoot + QLatin1Char('/') + QString::fromLocal8Bit(deviceName);
    // The sysfs copy of the descriptor is readable without access to the node.
    QFile descriptor(hid + QStringLiteral("/report_descriptor"));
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
bool HidrawBackend::acceptsReportRequests(int fd)
{
    for (const unsigned long request : {HIDIOCSOUTPUT(2), HIDIOCGINPUT(2)}) {
        if (deviceControl(fd, request, nullptr) < 0 && (errno == EINVAL || errno == ENOTTY))
            return false;
    }
    return true;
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
    return deviceControl(int(handle), HIDIOCSOUTPUT(buffer.size()), buffer.data()) >= 0;
}

bool HidrawBackend::getInputReport(Handle handle, QByteArray* report)
{
    QByteArray buffer(ReportSize, '\0');  // byte 0 names report ID 0
    const int received = deviceControl(int(handle), HIDIOCGINPUT(ReportSize), buffer.data());
    if (received < 0)
        return false;
    *report = buffer;
    return true;
}

bool HidrawBackend::setFeature(Handle handle, const QByteArray& report)
{
    QByteArray buffer = report;
    return deviceControl(int(handle), HIDIOCSFEATURE(buffer.size()), buffer.data()) >= 0;
}

int HidrawBackend::deviceControl(int fd, unsigned long request, void* argument)
{
    return ::ioctl(fd, request, argument);
}

void HidrawBackend::cancel(Handle)
{
}

void HidrawBackend::close(Handle handle)
{
    if (handle != InvalidHandle)
        ::close(int(handle));
}
