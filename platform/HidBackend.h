#pragma once

#include "platform/HidInterfaceInfo.h"

#include <QByteArray>
#include <QList>

// The operating system's HID class interface, as the transport and the
// boot-loader port use it. Reports are ReportSize bytes: byte 0 the report ID,
// then ReportDataSize bytes of data. getInputReport() blocks and is called on a reader thread while the GUI
// thread may wait for it, so implementations must allow that.
class HidBackend
{
public:
    using Handle = qintptr;
    static constexpr Handle InvalidHandle = -1;
    // The size of every report of the amplifier and its boot loader.
    static constexpr int ReportSize = 257;
    static constexpr int ReportDataSize = ReportSize - 1;

    virtual ~HidBackend() = default;

    // Present HID interfaces, in a stable order.
    virtual QList<HidInterfaceInfo> enumerate() = 0;
    virtual Handle open(const QString& path, bool readWrite) = 0;
    virtual bool setOutputReport(Handle handle, const QByteArray& report) = 0;
    virtual bool getInputReport(Handle handle, QByteArray* report) = 0;
    virtual bool setFeature(Handle handle, const QByteArray& report) = 0;
    virtual void cancel(Handle handle) = 0;
    virtual void close(Handle handle) = 0;
};

// The process-wide backend: the one installed, else the hidraw backend. Tests
// install a simulated device before the device model is created; the caller
// keeps ownership of what it installs (installing none restores hidraw).
HidBackend* hidBackend();
void setHidBackend(HidBackend* backend);
