/*
 * Sends output reports to a HID interface and keeps the latest input report for its readers. A
 * write tags itself with a new serial and starts one run of the reader thread, which stores the
 * reply with that serial and then announces it. The buffer and its serial are shared between
 * threads under m_bufferLock. The handle and the reader's run settings have no lock, so the code
 * waits for the reader before changing them.
 */
#include "device/transport/QHID.h"

#include <QMutexLocker>

#include <algorithm>
#include <cstring>

QHID::QHID()
    : m_reader(this)
{
}

QHID::~QHID()
{
    // The wait comes before the handle is closed, because a run still in progress uses that handle
    // and then writes into this object.
    m_reader.mWaitForRun();
    mCloseHandle();
}

QList<HidInterfaceInfo> QHID::mEnumerateInterfaces()
{
    m_interfaces = hidBackend()->enumerate();
    return m_interfaces;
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
        if (m_vendorId == vendorId && m_productId == productId)
            found.append(info);
        close();
    }
    return found;
}

void QHID::mSetDeviceInterface(const HidInterfaceInfo& info)
{
    m_chosen = info;
}

bool QHID::open(OpenMode mode)
{
    m_reader.mWaitForRun();
    // The old handle is given up before the new interface is tried, so a failed open leaves no
    // handle at all.
    mCloseHandle();
    const bool readWrite = (mode & QIODevice::ReadWrite) == QIODevice::ReadWrite;
    m_handle = m_chosen.path.isEmpty() ? HidBackend::InvalidHandle
                                     : hidBackend()->open(m_chosen.path, readWrite);
    if (m_handle == HidBackend::InvalidHandle)
        return false;
    setOpenMode(mode);
    m_vendorId = m_chosen.vendorId;
    m_productId = m_chosen.productId;
    return true;
}

void QHID::close()
{
    m_reader.mWaitForRun();
    mCloseHandle();
}

void QHID::mCloseHandle()
{
    if (m_handle != HidBackend::InvalidHandle)
        hidBackend()->close(m_handle);
    m_handle = HidBackend::InvalidHandle;
}

qint64 QHID::mRead(char* data, qint64 maxSize)
{
    return readData(data, maxSize);
}

quint64 QHID::mReadReport(QByteArray* data) const
{
    // One lock covers both copies, so the data and the serial belong to the same report.
    QMutexLocker lock(&m_bufferLock);
    *data = m_buffer;
    return m_bufferSerial;
}

quint64 QHID::mGetWriteSerial() const
{
    return m_writeSerial;
}

void QHID::mSetReadPause(int ms)
{
    m_readPauseMs = ms;
}

qint64 QHID::readData(char* data, qint64 maxSize)
{
    QMutexLocker lock(&m_bufferLock);
    // Reading consumes nothing: a second call returns the same bytes from the start.
    const qint64 count = std::min<qint64>(maxSize, m_buffer.size());
    std::memcpy(data, m_buffer.constData(), size_t(count));
    return count;
}

qint64 QHID::writeData(const char* data, qint64 size)
{
    QByteArray report(HidBackend::ReportSize, '\0');
    report[0] = char(m_reportId);
    std::memcpy(report.data() + 1, data, size_t(std::min<qint64>(size, HidBackend::ReportDataSize)));
    const bool sent = m_handle != HidBackend::InvalidHandle
        && hidBackend()->setOutputReport(m_handle, report);

    // run() reads its settings without a lock and start() does nothing on a running thread, so the
    // previous run must end first. A quick second write therefore blocks for the rest of that run,
    // pause included.
    m_reader.mWaitForRun();
    m_reader.mPrepareRun(m_handle, ++m_writeSerial, m_readPauseMs);
    m_reader.start(QThread::InheritPriority);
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
    // Padding or cutting to the full size guarantees that the count bytes exist.
    const QByteArray report = received.leftJustified(HidBackend::ReportSize, '\0', true);
    // The count is low byte first: 0x10 then 0x01 gives 16 + 256 = 272, before the limit is
    // applied.
    const int count = quint8(report.at(1)) | (quint8(report.at(2)) << 8);
    const int taken = std::min(count, MaxInputData);
    QMutexLocker lock(&m_bufferLock);
    m_buffer = report.mid(3, taken);
    m_bufferSerial = writeSerial;
}
