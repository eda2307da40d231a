#include "device/transport/QHIDReadThread.h"

#include "device/transport/QHID.h"

#include <QScopeGuard>

#if defined(__SANITIZE_THREAD__)
#define ZK905_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZK905_THREAD_SANITIZER 1
#endif
#endif

#ifdef ZK905_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// QThread::wait() orders a run before what follows it, but Debian's Qt is not
// built with ThreadSanitizer, which therefore cannot see that: it is told here.
void runEnds(QHIDReadThread* reader)
{
#ifdef ZK905_THREAD_SANITIZER
    __tsan_release(reader);
#else
    Q_UNUSED(reader);
#endif
}

void runWaitedFor(QHIDReadThread* reader)
{
#ifdef ZK905_THREAD_SANITIZER
    __tsan_acquire(reader);
#else
    Q_UNUSED(reader);
#endif
}

}  // namespace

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

void QHIDReadThread::mWaitForRun()
{
    wait();
    runWaitedFor(this);
}

void QHIDReadThread::run()
{
    const auto ended = qScopeGuard([this] { runEnds(this); });
    if (m_pauseMs > 0)
        msleep(static_cast<unsigned long>(m_pauseMs));
    QByteArray report(HidBackend::ReportSize, '\0');
    if (!hidBackend()->getInputReport(m_handle, &report))
        return;  // a failed request is silent: the engine's reply timer decides
    m_target->mStoreInputReport(report, m_writeSerial);
    m_target->mAnnounceInputReport();
}
