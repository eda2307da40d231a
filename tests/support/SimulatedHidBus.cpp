/*
 * Acts as a HID bus in memory: it lists and opens simulated interfaces and keeps a queue of
 * replies for each open handle. A write gets its answer at once and queues it; a read takes the
 * oldest reply and waits out its hold or delay. One lock guards the shared state and is given up
 * while a reader waits, so other threads can write, release or unplug meanwhile. Subclasses shape
 * the traffic through the on... hooks, which run with the lock held.
 */
#include "tests/support/SimulatedHidBus.h"

#include <QDateTime>
#include <QScopeGuard>
#include <QThread>

namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace

QList<HidInterfaceInfo> SimulatedHidBus::enumerate()
{
    Locker locker(m_lock);
    QList<HidInterfaceInfo> result = m_foreign;
    for (const auto& iface : m_present)
        result.append(iface->info());
    return result;
}

SimulatedHidBus::Handle SimulatedHidBus::open(const QString& path, bool)
{
    Locker locker(m_lock);
    for (const auto& iface : m_present) {
        if (iface->info().path == path) {
            m_open.insert(++m_lastHandle, OpenInterface{iface, {}});
            iface->noteBusEvent("open");
            return m_lastHandle;
        }
    }
    return InvalidHandle;
}

bool SimulatedHidBus::setOutputReport(Handle handle, const QByteArray& report)
{
    Locker locker(m_lock);
    bool answered = false;
    // Runs on every way out, refused reports included. It is declared after the locker, so the
    // watcher is called while the lock is still held.
    const auto tell = qScopeGuard([this, &answered] {
        if (m_replyWatcher)
            m_replyWatcher(answered);
    });
    auto it = m_open.find(handle);
    if (it == m_open.end() || report.size() != ReportSize || report.at(0) != 0)
        return false;
    // This copy keeps the interface alive when unplugging or a hook erases the handle's entry.
    const std::shared_ptr<SimulatedHidInterface> target = it->iface;
    if (m_writesBeforeUnplug == 0) {
        target->noteBusEvent("unplugged");
        unplug();
        return false;
    }
    if (m_writesBeforeUnplug > 0)
        --m_writesBeforeUnplug;
    const QByteArray data = report.mid(1);
    if (!onOutputReport(target.get(), data))
        return false;
    const QByteArray answer = target->answer(data);
    // The hook or the answer may have changed the open handles, so the old iterator cannot be used
    // any more.
    it = m_open.find(handle);
    if (!answer.isEmpty() && it != m_open.end()) {
        Reply reply = onAnswer(target.get(), data, answer);
        // Only a release after this write frees a held reply: written after 3 releases, it waits
        // for the 4th.
        reply.heldUntil = m_releases + 1;
        it->replies.append(reply);
        answered = !reply.dropped;
    }
    return true;
}

bool SimulatedHidBus::onOutputReport(SimulatedHidInterface*, const QByteArray&)
{
    return true;
}

SimulatedHidBus::Reply SimulatedHidBus::onAnswer(SimulatedHidInterface*, const QByteArray&, const QByteArray& answer)
{
    return Reply{answer, false, nowMs()};
}

bool SimulatedHidBus::getInputReport(Handle handle, QByteArray* report)
{
    Locker locker(m_lock);
    auto it = m_open.find(handle);
    if (it == m_open.end())
        return false;
    const std::shared_ptr<SimulatedHidInterface> iface = it->iface;
    if (it->replies.isEmpty()) {
        iface->noteBusEvent("read (none)");
        return false;
    }
    const Reply reply = it->replies.takeFirst();
    if (reply.held && !waitForRelease(locker, reply, handle))
        return false;
    locker.unlock();
    if (reply.dropped)
        return false;
    // The delay runs from the write, not from the read: a reply due at 500 ms and read at 480 ms
    // sleeps 20 ms, and one already due does not sleep.
    const qint64 wait = reply.readyAtMs - nowMs();
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait));
    // The handle may have gone during the sleep, so it is looked up again under the lock.
    locker.lock();
    if (!m_open.contains(handle))
        return false;  // pulled out while the reply was on its way
    iface->noteBusEvent("read");
    *report = iface->inputReport(reply.data);
    return true;
}

// A reply never released stops the test program rather than hang it: the
// transport waits for its reader before it closes.
bool SimulatedHidBus::waitForRelease(Locker& locker, const Reply& reply, Handle handle)
{
    const bool woken = m_released.wait_for(locker, std::chrono::seconds(60), [&] {
        return m_releases >= reply.heldUntil || !m_open.contains(handle);
    });
    if (!woken)
        qFatal("SimulatedHidBus: a held reply was never released");
    // Closing or unplugging ends the wait too, so the handle decides the result.
    return m_open.contains(handle);
}

void SimulatedHidBus::watchReplies(ReplyWatcher watcher)
{
    Locker locker(m_lock);
    m_replyWatcher = std::move(watcher);
}

void SimulatedHidBus::releaseHeldReplies()
{
    Locker locker(m_lock);
    // Counting releases, rather than only waking readers, lets a release count that comes before
    // the reader starts to wait.
    ++m_releases;
    m_released.notify_all();
}

bool SimulatedHidBus::setFeature(Handle handle, const QByteArray& report)
{
    Locker locker(m_lock);
    auto it = m_open.find(handle);
    if (it == m_open.end())
        return false;
    // The copy keeps the interface alive if the hook takes it off the bus.
    const std::shared_ptr<SimulatedHidInterface> target = it->iface;
    return onFeatureReport(target.get(), report);
}

bool SimulatedHidBus::onFeatureReport(SimulatedHidInterface* target, const QByteArray& report)
{
    return target->feature(report);
}

void SimulatedHidBus::cancel(Handle)
{
}

void SimulatedHidBus::close(Handle handle)
{
    Locker locker(m_lock);
    auto it = m_open.find(handle);
    if (it == m_open.end())
        return;
    it->iface->noteBusEvent("close");
    m_open.erase(it);
    // A reader may be waiting for a held reply on this handle and must find it gone.
    m_released.notify_all();
}

void SimulatedHidBus::addInterface(const std::shared_ptr<SimulatedHidInterface>& iface)
{
    Locker locker(m_lock);
    if (!m_present.contains(iface))
        m_present.append(iface);
}

void SimulatedHidBus::removeInterface(const SimulatedHidInterface* iface)
{
    Locker locker(m_lock);
    // Going backwards keeps the remaining indexes right after a removal.
    for (int i = m_present.size() - 1; i >= 0; --i) {
        if (m_present.at(i).get() == iface)
            m_present.removeAt(i);
    }
    forgetHandlesOf(iface);
    m_released.notify_all();
}

void SimulatedHidBus::setForeignInterfaces(const QList<HidInterfaceInfo>& interfaces)
{
    Locker locker(m_lock);
    m_foreign = interfaces;
}

// The caller must hold the lock.
void SimulatedHidBus::forgetHandlesOf(const SimulatedHidInterface* iface)
{
    for (auto it = m_open.begin(); it != m_open.end();) {
        if (it->iface.get() == iface)
            it = m_open.erase(it);
        else
            ++it;
    }
}

void SimulatedHidBus::unplug()
{
    // setOutputReport calls this with the lock already held, so m_lock has to be recursive.
    // Foreign interfaces stay listed.
    Locker locker(m_lock);
    m_present.clear();
    m_open.clear();
    m_released.notify_all();
}

void SimulatedHidBus::unplugAfterWrites(int writes)
{
    Locker locker(m_lock);
    m_writesBeforeUnplug = writes;
}

bool SimulatedHidBus::isOpen(const SimulatedHidInterface* iface) const
{
    Locker locker(m_lock);
    for (const OpenInterface& open : m_open) {
        if (open.iface.get() == iface)
            return true;
    }
    return false;
}

int SimulatedHidBus::openHandles() const
{
    Locker locker(m_lock);
    return m_open.size();
}
