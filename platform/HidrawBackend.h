#pragma once

#include "platform/HidBackend.h"

// The Linux HID backend: interfaces are hidraw nodes found through udev; the
// reports go through the hidraw ioctls that issue the same HID class control
// requests as the Windows calls (SET_REPORT Output, GET_REPORT Input,
// SET_REPORT Feature). A handle is the file descriptor.
class HidrawBackend : public HidBackend
{
public:
    QList<HidInterfaceInfo> enumerate() override;
    Handle open(const QString& path, bool readWrite) override;
    bool setOutputReport(Handle handle, const QByteArray& report) override;
    bool getInputReport(Handle handle, QByteArray* report) override;
    bool setFeature(Handle handle, const QByteArray& report) override;
    // hidraw control requests cannot be cancelled; they end by the kernel's
    // own time-out.
    void cancel(Handle handle) override;
    void close(Handle handle) override;
};
