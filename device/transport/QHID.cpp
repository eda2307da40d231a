#include "device/transport/QHID.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

QHID::QHID()
    : mReader(this)
{
}

QHID::~QHID()
{
    mReader.wait();
    mCloseHandle();
}

QList<HidInterfaceInfo> QHID::mEnumerateInterfaces()
{
    mInterfaces = hidBackend()->enumerate();
    return mInterfaces;
}

// Each interface is probed by opening it, as the device list only offers
// interfaces this program can actually open.
QList<HidInterfaceInfo> QHID::mFindDevices(quint16 vendorId, quint16 productId)
{
    QList<HidInterfaceInfo> found;
    for (const HidInterfaceInfo& info : mEnumerateInterfaces()) {
        mSetDeviceInterface(info);
        if (!open(QIODevice::ReadOnly))
            continue;
        if (mVendorId == vendorId && mProductId == productId)
            found.append(info);
        close();
    }
    return found;
}

void QHID::mSetDeviceInterface(const HidInterfaceInfo& info)
{
    mChosen = info;
}

bool QHID::open(OpenMode mode)
{
    mReader.wait();
    mCloseHandle();
    const bool readWrite = (mode & QIODevice::ReadWrite) == QIODevice::ReadWrite;
    mHandle = mChosen.path.isEmpty() ? HidBackend::InvalidHandle
                                     : hidBackend()->open(mChosen.path, readWrite);
    if (mHandle == HidBackend::InvalidHandle)
        return false;
    setOpenMode(mode);
    mVendorId = mChosen.vendorId;
    mProductId = mChosen.productId;
    return true;
}

void QHID::close()
{
    mReader.wait();
    mCloseHandle();
}

void QHID::mCloseHandle()
{
    if (mHandle != HidBackend::InvalidHandle)
        hidBackend()->close(mHandle);
    mHandle = HidBackend::InvalidHandle;
}

qint64 QHID::mRead(char* data, qint64 maxSize)
{
    return readData(data, maxSize);
}

quint64 QHID::mReadReport(QByteArray* data) const
{
    QMutexLocker lock(&mBufferLock);
    *data = mBuffer;
    return mBufferSerial;
}

quint64 QHID::mGetWriteSerial() const
{
    return mWriteSerial;
}

void QHID::mSetReadPause(int ms)
{
    mReadPauseMs = ms;
}

qint64 QHID::readData(char* data, qint64 maxSize)
{
    QMutexLocker lock(&mBufferLock);
    const qint64 count = std::min<qint64>(maxSize, mBuffer.size());
    std::memcpy(data, mBuffer.constData(), size_t(count));
    return count;
}

qint64 QHID::writeData(const char* data, qint64 size)
{
    QByteArray report(ReportSize, '\0');
    report[0] = char(mReportId);
    std::memcpy(report.data() + 1, data, size_t(std::min<qint64>(size, ReportSize - 1)));
    const bool sent = mHandle != HidBackend::InvalidHandle
        && hidBackend()->setOutputReport(mHandle, report);

    mReader.wait();
    mReader.mPrepareRun(mHandle, ++mWriteSerial, mReadPauseMs);
    mReader.start(QThread::InheritPriority);
    return sent ? size : 0;
}

// Posted to the transport's own thread, as QIODevice listeners expect:
// a direct listener on the GUI thread (a signal spy, say) would otherwise
// race the reader.
void QHID::mAnnounceInputReport()
{
    QMetaObject::invokeMethod(this, [this] { emit readyRead(); }, Qt::QueuedConnection);
}

void QHID::mStoreInputReport(const QByteArray& received, quint64 writeSerial)
{
    const QByteArray report = received.leftJustified(ReportSize, '\0', true);
    const int count = quint8(report.at(1)) | (quint8(report.at(2)) << 8);
    const int taken = std::min(count, MaxInputData);
    QMutexLocker lock(&mBufferLock);
    mBuffer = report.mid(3, taken);
    mBufferSerial = writeSerial;
}
