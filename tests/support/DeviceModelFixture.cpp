/*
 * Sets up a device model for a test, collects the results it emits and pumps the event loop until
 * the communication engine is idle. The constructor shortens the timers before it connects the
 * result signal. Each result pointer belongs to the fixture from the moment it arrives and is
 * deleted by clearResults().
 */
#include "tests/support/DeviceModelFixture.h"

#include "device/model/ZrExeResult.h"
#include "device/parameters/ZrMetaTypes.h"
#include "device/protocol/CommunicationRuleZK905.h"
#include "device/transport/QHID.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

DeviceModelFixture::DeviceModelFixture()
{
    zrRegisterMetaTypes();
    m_device = std::make_unique<ZrVirtualDeviceZK905>();
    m_device->mGetHID()->mSetReadPause(0);
    m_device->mGetRuleZK905()->mSetKeepAliveInterval(60000);
    m_device->mSetStatusInterval(60000);
    setReplyTimeout(300);
    QObject::connect(m_device.get(), &ZrVirtualDevice::mDealResult, [this](ZrExeResult* r) { m_results.append(r); });
}

DeviceModelFixture::~DeviceModelFixture()
{
    // The model goes first: its signal appends to m_results, so nothing can be added after the
    // list is emptied.
    m_device.reset();
    clearResults();
}

void DeviceModelFixture::clearResults()
{
    qDeleteAll(m_results);
    m_results.clear();
}

void DeviceModelFixture::setReplyTimeout(int ms)
{
    m_device->mGetCommunicationRule()->mSetDefaultTimeout(ms);
}

bool DeviceModelFixture::waitForIdle(int timeoutMs)
{
    // Checked only between rounds of events, so the wait can overrun until the next event arrives.
    QDeadlineTimer deadline(timeoutMs);
    while (!m_device->mGetCommunicationRule()->mIsIdle()) {
        if (deadline.hasExpired())
            return false;
        // While busy the reply timer is running, so an event always comes.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

bool DeviceModelFixture::connectAndReadAll()
{
    m_device->mSlotConnect();
    return waitForIdle() && m_device->mGetConnectState() == ConnectState_Connected;
}
