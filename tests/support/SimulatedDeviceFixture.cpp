#include "tests/support/SimulatedDeviceFixture.h"

#include "device/model/ZrExeResult.h"
#include "device/parameters/ZrMetaTypes.h"
#include "device/protocol/CommunicationRuleZK905.h"
#include "device/transport/QHID.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace {

// A reply that comes, however late a loaded machine makes it, never times
// out; one the amplifier will never send times out at once.
constexpr int AnsweredTimeoutMs = 60000;
constexpr int LostTimeoutMs = 20;

}  // namespace

SimulatedDeviceFixture::SimulatedDeviceFixture()
{
    zrRegisterMetaTypes();
    setHidBackend(&m_amp);
    m_device = std::make_unique<ZrVirtualDeviceZK905>();
    m_device->mGetHID()->mSetReadPause(0);
    m_device->mGetRuleZK905()->mSetKeepAliveInterval(60000);
    m_device->mSetStatusInterval(60000);
    m_amp.watchReplies([this](bool answered) { setReplyTimeout(answered ? AnsweredTimeoutMs : LostTimeoutMs); });
    m_device->mSelectDevice(m_amp.enumerate().at(0));
    QObject::connect(m_device.get(), &ZrVirtualDevice::mDealResult, [this](ZrExeResult* r) { m_results.append(r); });
}

SimulatedDeviceFixture::~SimulatedDeviceFixture()
{
    m_amp.watchReplies(nullptr);
    m_amp.releaseHeldReplies();  // the transport waits for its reader as it closes
    m_device.reset();
    clearResults();
    setHidBackend(nullptr);
}

void SimulatedDeviceFixture::clearResults()
{
    qDeleteAll(m_results);
    m_results.clear();
}

void SimulatedDeviceFixture::setReplyTimeout(int ms)
{
    m_device->mGetCommunicationRule()->mSetDefaultTimeout(ms);
}

bool SimulatedDeviceFixture::waitForIdle(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!m_device->mGetCommunicationRule()->mIsIdle()) {
        if (deadline.hasExpired())
            return false;
        // While busy the reply timer is running, so an event always comes.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool SimulatedDeviceFixture::connectAndReadAll()
{
    m_device->mSlotConnect();
    return waitForIdle() && m_device->mGetConnectState() == ConnectState_Connected;
}

QList<SimulatedFrame> SimulatedDeviceFixture::framesAt(int group, int index) const
{
    QList<SimulatedFrame> found;
    for (const SimulatedFrame& frame : m_amp.frames()) {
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
