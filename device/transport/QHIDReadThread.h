#pragma once

#include "platform/HidBackend.h"

#include <QThread>

class QHID;

// Fetches one input report after each output report of its transport, so the
// GUI thread never blocks on the device.
class QHIDReadThread : public QThread
{
    Q_OBJECT

public:
    explicit QHIDReadThread(QHID* target);

    // Set by the transport before each start (the reader is not running then).
    void mPrepareRun(HidBackend::Handle handle, quint64 writeSerial, int pauseMs);
    // QThread::wait(), after which everything the last run did is visible.
    void mWaitForRun();

protected:
    void run() override;

private:
    QHID* m_target;
    HidBackend::Handle m_handle = HidBackend::InvalidHandle;
    quint64 m_writeSerial = 0;
    int m_pauseMs = 0;
};
