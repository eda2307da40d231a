#pragma once

#include "tests/support/DeviceModelFixture.h"
#include "tests/support/SimulatedAmplifier.h"

#include <QList>

#include <memory>

class ZrExeResult;

// The device model on the simulated amplifier: no reader pause, keep-alive
// and status poll off (one minute) unless a test sets them, and a reply
// time-out that only a reply the amplifier never sends can reach (that one
// times out at once), so that no test depends on the machine's speed. Keeps
// every result the model reports.
class SimulatedDeviceFixture
{
public:
    SimulatedDeviceFixture();
    ~SimulatedDeviceFixture();
    SimulatedDeviceFixture(const SimulatedDeviceFixture&) = delete;
    SimulatedDeviceFixture& operator=(const SimulatedDeviceFixture&) = delete;

    SimulatedAmplifier& amp() { return m_amp; }
    ZrVirtualDeviceZK905& device() { return m_model->device(); }
    const QList<ZrExeResult*>& results() const { return m_model->results(); }
    void clearResults() { m_model->clearResults(); }

    // Connects and waits for the whole read-out; false if it did not end connected.
    bool connectAndReadAll() { return m_model->connectAndReadAll(); }
    // Waits until the engine has nothing in flight or queued.
    bool waitForIdle(int timeoutMs = 5000) { return m_model->waitForIdle(timeoutMs); }

    // Frames of one address, and the block numbers of the block reads, seen so far.
    QList<SimulatedFrame> framesAt(int group, int index) const;
    QList<int> blockReads() const;

private:
    SimulatedAmplifier m_amp;
    // Made after the amplifier is installed, and gone before it is removed.
    std::unique_ptr<DeviceModelFixture> m_model;
};
