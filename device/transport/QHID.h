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
    static constexpr int ReportSize = 257;
    static constexpr int MaxInputData = 254;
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

    HidInterfaceInfo mChosen;
    QList<HidInterfaceInfo> mInterfaces;
    HidBackend::Handle mHandle = HidBackend::InvalidHandle;
    quint16 mVendorId = 0;
    quint16 mProductId = 0;
    quint8 mReportId = 0;
    mutable QMutex mBufferLock;
    QByteArray mBuffer;
    quint64 mBufferSerial = 0;
    quint64 mWriteSerial = 0;
    int mReadPauseMs = DefaultReadPauseMs;
    QHIDReadThread mReader;
};
