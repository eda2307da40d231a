#pragma once

#include "device/transport/QHIDReadThread.h"
#include "platform/HidInterfaceInfo.h"

#include <QIODevice>
#include <QList>
#include <QMutex>

// The amplifier's HID interface as a QIODevice: every write goes out as one
// output report, and each write starts one reader run that fetches one input
// report and announces it with readyRead() on the transport's thread. Every input report is tagged
// with the serial number of the write that started its run, so the engine
// can tell a late reply from the reply to its current request.
class QHID : public QIODevice
{
public:
    // An input report's data after the report ID and its 16-bit count.
    static constexpr int MaxInputData = HidBackend::ReportSize - 3;
    static constexpr int DefaultReadPauseMs = 30;

    QHID();
    ~QHID() override;

    QList<HidInterfaceInfo> mEnumerateInterfaces();
    QList<HidInterfaceInfo> mFindDevices(quint16 vendorId, quint16 productId);
    void mSetDeviceInterface(const HidInterfaceInfo& info);

    bool open(OpenMode mode) override;
    // Waits for the reader and closes the handle; the open mode stays
    // recorded, so later writes reach writeData and fail (the engine then
    // times the request out).
    void close() override;

    // Reads the last input report's data directly, bypassing QIODevice's buffer.
    qint64 mRead(char* data, qint64 maxSize);
    // The last input report's data and the serial of the write it answers.
    quint64 mReadReport(QByteArray* data) const;
    // The serial of the last write (0 before the first).
    quint64 mGetWriteSerial() const;

    // The pause before each input report request; tests set it to 0.
    void mSetReadPause(int ms);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    friend class QHIDReadThread;
    void mStoreInputReport(const QByteArray& report, quint64 writeSerial);
    void mAnnounceInputReport();
    void mCloseHandle();

    HidInterfaceInfo m_chosen;
    QList<HidInterfaceInfo> m_interfaces;
    HidBackend::Handle m_handle = HidBackend::InvalidHandle;
    quint16 m_vendorId = 0;
    quint16 m_productId = 0;
    quint8 m_reportId = 0;
    mutable QMutex m_bufferLock;
    QByteArray m_buffer;
    quint64 m_bufferSerial = 0;
    quint64 m_writeSerial = 0;
    int m_readPauseMs = DefaultReadPauseMs;
    QHIDReadThread m_reader;
};
