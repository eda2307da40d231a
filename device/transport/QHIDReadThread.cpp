#include "device/transport/QHIDReadThread.h"

#include "device/transport/QHID.h"

QHIDReadThread::QHIDReadThread(QHID* target)
    : m_target(target)
{
}

void QHIDReadThread::mPrepareRun(HidBackend::Handle handle, quint64 writeSerial, int pauseMs)
{
    m_handle = handle;
    m_writeSerial = writeSerial;
    m_pauseMs = pauseMs;
}

void QHIDReadThread::run()
{
    if (m_pauseMs > 0)
        msleep(static_cast<unsigned long>(m_pauseMs));
    QByteArray report(HidBackend::ReportSize, '\0');
    if (!hidBackend()->getInputReport(m_handle, &report))
        return;  // a failed request is silent: the engine's reply timer decides
    m_target->mStoreInputReport(report, m_writeSerial);
    m_target->mAnnounceInputReport();
}
