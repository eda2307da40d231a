#include "tests/support/SimulatedDeviceFixture.h"

#include "device/model/ZrExeResult.h"
#include "device/parameters/ZrMetaTypes.h"
#include "device/protocol/CommunicationRuleZK905.h"
#include "device/transport/QHID.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

SimulatedDeviceFixture::SimulatedDeviceFixture()
{
    zrRegisterMetaTypes();
    setHidBackend(&mAmp);
    mDevice = new ZrVirtualDeviceZK905;
    mDevice->mGetHID()->mSetReadPause(0);
    mDevice->mGetRuleZK905()->mSetKeepAliveInterval(60000);
    mDevice->mSetStatusInterval(60000);
    setReplyTimeout(300);
    mDevice->mSelectDevice(mAmp.enumerate().at(0));
    QObject::connect(mDevice, &ZrVirtualDevice::mDealResult, [this](ZrExeResult* r) { mResults.append(r); });
}

SimulatedDeviceFixture::~SimulatedDeviceFixture()
{
    delete mDevice;
    clearResults();
    setHidBackend(nullptr);
}

void SimulatedDeviceFixture::clearResults()
{
    qDeleteAll(mResults);
    mResults.clear();
}

void SimulatedDeviceFixture::setReplyTimeout(int ms)
{
    mDevice->mGetCommunicationRule()->mSetDefaultTimeout(ms);
}

bool SimulatedDeviceFixture::waitForIdle(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!mDevice->mGetCommunicationRule()->mIsIdle()) {
        if (deadline.hasExpired())
            return false;
        // While busy the reply timer is running, so an event always comes.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool SimulatedDeviceFixture::connectAndReadAll()
{
    mDevice->mSlotConnect();
    return waitForIdle() && mDevice->mGetConnectState() == ConnectState_Connected;
}

QList<SimulatedFrame> SimulatedDeviceFixture::framesAt(int group, int index) const
{
    QList<SimulatedFrame> found;
    for (const SimulatedFrame& frame : mAmp.frames()) {
        if (frame.isAt(group, index))
            found.append(frame);
    }
    return found;
}

QList<int> SimulatedDeviceFixture::blockReads() const
{
    QList<int> blocks;
    for (const SimulatedFrame& frame : framesAt(0, 4))
        blocks.append(frame.payload.isEmpty() ? -1 : quint8(frame.payload.at(0)));
    return blocks;
}
