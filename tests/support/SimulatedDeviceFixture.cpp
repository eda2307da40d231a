#include "tests/support/SimulatedDeviceFixture.h"

SimulatedDeviceFixture::SimulatedDeviceFixture()
{
    setHidBackend(&m_amp);
    m_model = std::make_unique<DeviceModelFixture>();
    device().mSelectDevice(m_amp.enumerate().at(0));
}

SimulatedDeviceFixture::~SimulatedDeviceFixture()
{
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
