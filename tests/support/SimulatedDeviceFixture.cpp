#include "tests/support/SimulatedDeviceFixture.h"

namespace {

// A reply that comes, however late a loaded machine makes it, never times
// out; one the amplifier will never send times out at once.
constexpr int AnsweredTimeoutMs = 60000;
constexpr int LostTimeoutMs = 20;

}  // namespace

SimulatedDeviceFixture::SimulatedDeviceFixture()
{
    setHidBackend(&m_amp);
    m_model = std::make_unique<DeviceModelFixture>();
    m_amp.watchReplies([this](bool answered) { m_model->setReplyTimeout(answered ? AnsweredTimeoutMs : LostTimeoutMs); });
    device().mSelectDevice(m_amp.enumerate().at(0));
}

SimulatedDeviceFixture::~SimulatedDeviceFixture()
{
    m_amp.watchReplies(nullptr);
    m_amp.releaseHeldReplies();  // the transport waits for its reader as it closes
    m_model.reset();
    setHidBackend(nullptr);
}

QList<SimulatedFrame> SimulatedDeviceFixture::framesAt(int group, int index) const
{
    return SimulatedFrame::framesAt(m_amp.frames(), group, index);
}

QList<int> SimulatedDeviceFixture::blockReads() const
{
    return SimulatedFrame::blockReads(m_amp.frames());
}
