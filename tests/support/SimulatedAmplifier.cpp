#include "tests/support/SimulatedAmplifier.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QThread>

namespace {

constexpr int ReportSize = 257;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace

SimulatedAmplifier::SimulatedAmplifier()
    : m_normal(std::make_shared<SimulatedZK905Interface>())
{
    m_present.append(m_normal);
}

QList<HidInterfaceInfo> SimulatedAmplifier::enumerate()
{
    QMutexLocker lock(&m_lock);
    QList<HidInterfaceInfo> result;
    for (const auto& iface : m_present)
        result.append(iface->info());
    return result;
}

HidBackend::Handle SimulatedAmplifier::open(const QString& path, bool)
{
    QMutexLocker lock(&m_lock);
    for (const auto& iface : m_present) {
        if (iface->info().path == path) {
            m_open.insert(++m_lastHandle, OpenInterface{iface, {}});
            return m_lastHandle;
        }
    }
    return InvalidHandle;
}

bool SimulatedAmplifier::setOutputReport(Handle handle, const QByteArray& report)
{
    QMutexLocker lock(&m_lock);
    auto it = m_open.find(handle);
    if (it == m_open.end() || report.size() != ReportSize)
        return false;
    const QByteArray data = report.mid(1);
    const SimulatedFrame frame = SimulatedFrame::parse(data);
    if (takeFault(frame, SimulatedFault::Vanish)) {
        lock.unlock();
        unplug();
        return false;
    }
    const QByteArray answer = it->iface->answer(data);
    if (!answer.isEmpty())
        it->replies.append(makeReply(frame, answer));
    return true;
}

SimulatedAmplifier::Reply SimulatedAmplifier::makeReply(const SimulatedFrame& frame, QByteArray data)
{
    Reply reply;
    reply.readyAtMs = nowMs();
    SimulatedFault fault;
    if (takeFault(frame, SimulatedFault::Delay, &fault))
        reply.readyAtMs += fault.delayMs;
    if (takeFault(frame, SimulatedFault::Drop))
        reply.dropped = true;
    if (takeFault(frame, SimulatedFault::Refuse))
        data = SimulatedZK905Interface::refused();
    if (takeFault(frame, SimulatedFault::CorruptChecksum))
        data[data.size() - 1] = char(~quint8(data.at(data.size() - 1)));
    reply.data = data;
    return reply;
}

bool SimulatedAmplifier::takeFault(const SimulatedFrame& frame, SimulatedFault::Kind kind,
                                   SimulatedFault* taken)
{
    for (int i = 0; i < m_faults.size(); ++i) {
        SimulatedFault& fault = m_faults[i];
        if (fault.kind != kind || !fault.matches(frame))
            continue;
        if (taken)
            *taken = fault;
        if (--fault.times <= 0)
            m_faults.removeAt(i);
        return true;
    }
    return false;
}

bool SimulatedAmplifier::getInputReport(Handle handle, QByteArray* report)
{
    QMutexLocker lock(&m_lock);
    auto it = m_open.find(handle);
    if (it == m_open.end() || it->replies.isEmpty())
        return false;
    const Reply reply = it->replies.takeFirst();
    const std::shared_ptr<SimulatedHidInterface> iface = it->iface;
    lock.unlock();
    if (reply.dropped)
        return false;
    const qint64 wait = reply.readyAtMs - nowMs();
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait));
    lock.relock();
    if (!m_open.contains(handle))
        return false;  // pulled out while the reply was on its way
    *report = iface->inputReport(reply.data);
    return true;
}

bool SimulatedAmplifier::setFeature(Handle handle, const QByteArray& report)
{
    QMutexLocker lock(&m_lock);
    auto it = m_open.find(handle);
    if (it == m_open.end())
        return false;
    const std::shared_ptr<SimulatedHidInterface> target = it->iface;
    return onFeatureReport(target.get(), report);
}

bool SimulatedAmplifier::onFeatureReport(SimulatedHidInterface* target, const QByteArray& report)
{
    return target->feature(report);
}

void SimulatedAmplifier::cancel(Handle)
{
}

void SimulatedAmplifier::close(Handle handle)
{
    QMutexLocker lock(&m_lock);
    m_open.remove(handle);
}

QList<SimulatedFrame> SimulatedAmplifier::frames() const
{
    QMutexLocker lock(&m_lock);
    return m_normal->frames();
}

void SimulatedAmplifier::clearFrames()
{
    QMutexLocker lock(&m_lock);
    m_normal->clearFrames();
}

void SimulatedAmplifier::addFault(const SimulatedFault& fault)
{
    QMutexLocker lock(&m_lock);
    m_faults.append(fault);
}

void SimulatedAmplifier::delayReply(int ms, const SimulatedFrame::Matcher& matches, int times)
{
    addFault({SimulatedFault::Delay, matches, times, ms});
}

void SimulatedAmplifier::dropReply(const SimulatedFrame::Matcher& matches, int times)
{
    addFault({SimulatedFault::Drop, matches, times, 0});
}

void SimulatedAmplifier::corruptChecksum(const SimulatedFrame::Matcher& matches, int times)
{
    addFault({SimulatedFault::CorruptChecksum, matches, times, 0});
}

void SimulatedAmplifier::refuse(const SimulatedFrame::Matcher& matches, int times)
{
    addFault({SimulatedFault::Refuse, matches, times, 0});
}

void SimulatedAmplifier::vanishOn(const SimulatedFrame::Matcher& matches)
{
    addFault({SimulatedFault::Vanish, matches, 1, 0});
}

void SimulatedAmplifier::addInterface(const std::shared_ptr<SimulatedHidInterface>& iface)
{
    QMutexLocker lock(&m_lock);
    if (!m_present.contains(iface))
        m_present.append(iface);
}

void SimulatedAmplifier::removeInterface(const SimulatedHidInterface* iface)
{
    QMutexLocker lock(&m_lock);
    for (int i = m_present.size() - 1; i >= 0; --i) {
        if (m_present.at(i).get() == iface)
            m_present.removeAt(i);
    }
    forgetHandlesOf(iface);
}

void SimulatedAmplifier::forgetHandlesOf(const SimulatedHidInterface* iface)
{
    for (auto it = m_open.begin(); it != m_open.end();) {
        if (it->iface.get() == iface)
            it = m_open.erase(it);
        else
            ++it;
    }
}

void SimulatedAmplifier::unplug()
{
    QMutexLocker lock(&m_lock);
    m_present.clear();
    m_open.clear();
}

void SimulatedAmplifier::plugIn()
{
    addInterface(m_normal);
}

int SimulatedAmplifier::openHandles() const
{
    QMutexLocker lock(&m_lock);
    return m_open.size();
}
