/*
 * Installs the simulated amplifier as the HID backend, builds the device model on it and sets the
 * time-out watch before selecting the first interface, so the watch is there from the start.
 * Teardown ends the watch first and removes the backend last.
 */
#include "tests/support/SimulatedDeviceFixture.h"

#include "tests/support/LossOnlyTimeouts.h"

SimulatedDeviceFixture::SimulatedDeviceFixture()
{
    setHidBackend(&m_amp);
    m_model = std::make_unique<DeviceModelFixture>();
    LossOnlyTimeouts::watch(m_amp, *device().mGetCommunicationRule());
    device().mSelectDevice(m_amp.enumerate().at(0));
}

SimulatedDeviceFixture::~SimulatedDeviceFixture()
{
    LossOnlyTimeouts::unwatch(m_amp);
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
