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
    : mNormal(std::make_shared<SimulatedZK905Interface>())
{
    mPresent.append(mNormal);
}

QList<HidInterfaceInfo> SimulatedAmplifier::enumerate()
{
    QMutexLocker lock(&mLock);
    QList<HidInterfaceInfo> result;
    for (const auto& iface : mPresent)
        result.append(iface->info());
    return result;
}

HidBackend::Handle SimulatedAmplifier::open(const QString& path, bool)
{
    QMutexLocker lock(&mLock);
    for (const auto& iface : mPresent) {
        if (iface->info().path == path) {
            mOpen.insert(++mLastHandle, OpenInterface{iface, {}});
            return mLastHandle;
        }
    }
    return InvalidHandle;
}

bool SimulatedAmplifier::setOutputReport(Handle handle, const QByteArray& report)
{
    QMutexLocker lock(&mLock);
    auto it = mOpen.find(handle);
    if (it == mOpen.end() || report.size() != ReportSize)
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
    for (int i = 0; i < mFaults.size(); ++i) {
        SimulatedFault& fault = mFaults[i];
        if (fault.kind != kind || !fault.matches(frame))
            continue;
        if (taken)
            *taken = fault;
        if (--fault.times <= 0)
            mFaults.removeAt(i);
        return true;
    }
    return false;
}

bool SimulatedAmplifier::getInputReport(Handle handle, QByteArray* report)
{
    QMutexLocker lock(&mLock);
    auto it = mOpen.find(handle);
    if (it == mOpen.end() || it->replies.isEmpty())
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
    if (!mOpen.contains(handle))
        return false;  // pulled out while the reply was on its way
    *report = iface->inputReport(reply.data);
    return true;
}

bool SimulatedAmplifier::setFeature(Handle handle, const QByteArray& report)
{
    QMutexLocker lock(&mLock);
    auto it = mOpen.find(handle);
    if (it == mOpen.end())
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
    QMutexLocker lock(&mLock);
    mOpen.remove(handle);
}

QList<SimulatedFrame> SimulatedAmplifier::frames() const
{
    QMutexLocker lock(&mLock);
    return mNormal->frames();
}

void SimulatedAmplifier::clearFrames()
{
    QMutexLocker lock(&mLock);
    mNormal->clearFrames();
}

void SimulatedAmplifier::addFault(const SimulatedFault& fault)
{
    QMutexLocker lock(&mLock);
    mFaults.append(fault);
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
    QMutexLocker lock(&mLock);
    if (!mPresent.contains(iface))
        mPresent.append(iface);
}

void SimulatedAmplifier::removeInterface(const SimulatedHidInterface* iface)
{
    QMutexLocker lock(&mLock);
    for (int i = mPresent.size() - 1; i >= 0; --i) {
        if (mPresent.at(i).get() == iface)
            mPresent.removeAt(i);
    }
    forgetHandlesOf(iface);
}

void SimulatedAmplifier::forgetHandlesOf(const SimulatedHidInterface* iface)
{
    for (auto it = mOpen.begin(); it != mOpen.end();) {
        if (it->iface.get() == iface)
            it = mOpen.erase(it);
        else
            ++it;
    }
}

void SimulatedAmplifier::unplug()
{
    QMutexLocker lock(&mLock);
    mPresent.clear();
    mOpen.clear();
}

void SimulatedAmplifier::plugIn()
{
    addInterface(mNormal);
}

int SimulatedAmplifier::openHandles() const
{
    QMutexLocker lock(&mLock);
    return mOpen.size();
}
