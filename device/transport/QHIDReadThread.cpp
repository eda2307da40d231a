#include "device/transport/QHIDReadThread.h"

#include "device/transport/QHID.h"

QHIDReadThread::QHIDReadThread(QHID* target)
    : mTarget(target)
{
}

void QHIDReadThread::mPrepareRun(HidBackend::Handle handle, quint64 writeSerial, int pauseMs)
{
    mHandle = handle;
    mWriteSerial = writeSerial;
    mPauseMs = pauseMs;
}

void QHIDReadThread::run()
{
    if (mPauseMs > 0)
        msleep(static_cast<unsigned long>(mPauseMs));
    QByteArray report(QHID::ReportSize, '\0');
    if (!hidBackend()->getInputReport(mHandle, &report))
        return;  // a failed request is silent: the engine's reply timer decides
    mTarget->mStoreInputReport(report, mWriteSerial);
    mTarget->mAnnounceInputReport();
}
