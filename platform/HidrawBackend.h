#pragma once

#include "platform/HidBackend.h"

#include <QString>

// The Linux HID backend: interfaces are the hidraw nodes that sysfs lists
// under class/hidraw, and a handle is the file descriptor. Input and feature
// reports go as HID class control requests (GET_REPORT Input, SET_REPORT
// Feature), as on Windows. An output report (HIDIOCSOUTPUT, and write() alike)
// goes as SET_REPORT Output only when the interface has no interrupt OUT
// endpoint or usbhid has the quirk NO_OUTPUT_REPORTS_ON_INTR_EP for the device
// (packaging/zk905-usbhid.conf); otherwise it is an interrupt transfer.
// The report ioctls came with Linux 5.11: a read-write open on an older
// kernel fails, with the reason on standard error, so a connect ends at once.
class HidrawBackend : public HidBackend
{
public:
    // Where sysfs and the device nodes are; tests point them at a tree of their own.
    explicit HidrawBackend(const QString& sysfsRoot = QStringLiteral("/sys"),
                           const QString& devRoot = QStringLiteral("/dev"));

    // The nodes in the order of their numbers.
    QList<HidInterfaceInfo> enumerate() override;
    Handle open(const QString& path, bool readWrite) override;
    bool setOutputReport(Handle handle, const QByteArray& report) override;
    bool getInputReport(Handle handle, QByteArray* report) override;
    bool setFeature(Handle handle, const QByteArray& report) override;
    // hidraw control requests cannot be cancelled; they end by the kernel's
    // own time-out.
    void cancel(Handle handle) override;
    void close(Handle handle) override;

protected:
    // One hidraw request on an open node: ioctl(2); tests stand in for the kernel.
    virtual int deviceControl(int fd, unsigned long request, void* argument);

private:
    bool describe(const QString& classEntry, HidInterfaceInfo* info) const;
    bool acceptsReportRequests(int fd);

    QString m_sysfsRoot;
    QString m_devRoot;
};
