#pragma once

#include "platform/BootLoaderUsage.h"
#include "platform/HidBackend.h"

#include <QString>

#include <array>

// One record exchanged with the boot loader (report ID 0 goes in front on the wire).
using FirmwareReport = std::array<quint8, HidBackend::ReportDataSize>;

// Raw access to the amplifier's boot loader, which enumerates as a HID
// interface of its own. Used as a local object for one update run.
class RawHidPort
{
public:
    // The udev helper knows the boot loader by the same usage.
    static constexpr quint16 HidUsagePage_Vendor = BootLoaderUsage::UsagePage;
    static constexpr quint16 HidUsage_BootLoader = BootLoaderUsage::Usage;

    RawHidPort() = default;
    ~RawHidPort();
    RawHidPort(const RawHidPort&) = delete;
    RawHidPort& operator=(const RawHidPort&) = delete;

    // Takes the first boot-loader interface in enumeration order; a search
    // that finds none forgets the one found before.
    bool mFindBootLoader();
    QString mDevicePath() const;

    bool mOpen();
    void mClose();
    bool mWriteReport(const FirmwareReport& report);
    // Without a report the record is all zeros, so it never reads as an acknowledgement.
    bool mReadReport(FirmwareReport& report);

private:
    QString m_devicePath;
    HidBackend* m_backend = nullptr; // the backend the handle belongs to
    HidBackend::Handle m_handle = HidBackend::InvalidHandle;
};
