/*
 * Finds the boot loader's HID interface and exchanges fixed-size records with it through the HID
 * backend. mFindBootLoader has to succeed before mOpen, which needs its path, and reads and writes
 * return false until mOpen has succeeded. The handle alone tells whether the port is open.
 */
#include "firmware/RawHidPort.h"

#include <QDebug>

#include <algorithm>

RawHidPort::~RawHidPort()
{
    mClose();
}

bool RawHidPort::mFindBootLoader()
{
    m_devicePath.clear();
    HidBackend* backend = hidBackend();
    if (!backend)
        return false;
    for (const HidInterfaceInfo& info : backend->enumerate()) {
        qDebug().noquote() << QString::asprintf("UsagePage:%04X %04X", info.usagePage, info.usage);
        if (info.usagePage == HidUsagePage_Vendor && info.usage == HidUsage_BootLoader) {
            m_devicePath = info.path;
            return true;
        }
    }
    return false;
}

QString RawHidPort::mDevicePath() const
{
    return m_devicePath;
}

bool RawHidPort::mOpen()
{
    mClose();
    // Fetched only after mClose, which has to close an old handle through the backend that opened
    // it.
    m_backend = hidBackend();
    if (m_devicePath.isEmpty() || !m_backend)
        return false;
    m_handle = m_backend->open(m_devicePath, true);
    return m_handle != HidBackend::InvalidHandle;
}

void RawHidPort::mClose()
{
    if (m_handle == HidBackend::InvalidHandle)
        return;
    m_backend->cancel(m_handle);
    m_backend->close(m_handle);
    // Marks the port closed, so a further mClose, such as the destructor's, does nothing.
    m_handle = HidBackend::InvalidHandle;
}

bool RawHidPort::mWriteReport(const FirmwareReport& report)
{
    if (m_handle == HidBackend::InvalidHandle)
        return false;
    QByteArray wire(HidBackend::ReportSize, '\0');
    // Byte 0 stays zero for the report ID, so record byte 8 travels as wire byte 9.
    std::copy(report.begin(), report.end(), wire.begin() + 1);
    return m_backend->setOutputReport(m_handle, wire);
}

bool RawHidPort::mReadReport(FirmwareReport& report)
{
    report.fill(0);
    if (m_handle == HidBackend::InvalidHandle)
        return false;
    QByteArray wire(HidBackend::ReportSize, '\0');
    if (!m_backend->getInputReport(m_handle, &wire))
        return false;
    // A short report leaves the rest of the record zero.
    const int count = std::clamp(wire.size() - 1, 0, int(report.size()));
    // Drops the ID byte: a report of 9 wire bytes fills record bytes 0 to 7 and leaves byte 8
    // zero.
    std::copy_n(wire.constBegin() + 1, count, report.begin());
    return true;
}
