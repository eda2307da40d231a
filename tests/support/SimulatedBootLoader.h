#pragma once

#include "platform/HidBackend.h"
#include "tests/support/SimulatedBootLoaderInterface.h"

// A HID backend with only the amplifier's boot loader present (and, on
// request, interfaces of other devices before it, which cannot be opened).
// Adds "open", "close", "read", "read (none)" and "unplugged" to the boot
// loader's log, so one log shows the whole exchange. Used on one thread only.
class SimulatedBootLoader : public HidBackend
{
public:
    explicit SimulatedBootLoader(const QString& path = QStringLiteral("/dev/hidraw-zk905-boot"));

    SimulatedBootLoaderInterface& mDevice() { return m_device; }

    void mSetPresent(bool present);
    void mSetOtherInterfaces(const QList<HidInterfaceInfo>& interfaces);
    // The device disappears at the output report after this many.
    void mUnplugAfterWrites(int writes) { m_writesBeforeUnplug = writes; }
    bool mIsOpen() const { return m_openHandle != InvalidHandle; }

    QList<HidInterfaceInfo> enumerate() override;
    Handle open(const QString& path, bool readWrite) override;
    bool setOutputReport(Handle handle, const QByteArray& report) override;
    bool getInputReport(Handle handle, QByteArray* report) override;
    bool setFeature(Handle handle, const QByteArray& report) override;
    void cancel(Handle handle) override;
    void close(Handle handle) override;

private:
    bool mOwnsHandle(Handle handle) const;

    SimulatedBootLoaderInterface m_device;
    QList<HidInterfaceInfo> m_otherInterfaces;
    bool m_present = true;
    int m_writesBeforeUnplug = -1;
    Handle m_openHandle = InvalidHandle;
    Handle m_nextHandle = 0x5000;
    QByteArray m_reply;
};
