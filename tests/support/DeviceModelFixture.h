#pragma once

#include "device/model/ZrVirtualDeviceZK905.h"

#include <QList>

#include <memory>

class ZrExeResult;

// The device model on the HID backend installed, with short timers: no reader
// pause, 300 ms reply time-out, keep-alive and status poll off (one minute)
// unless a test sets them. Keeps every result the model reports.
class DeviceModelFixture
{
public:
    DeviceModelFixture();
    ~DeviceModelFixture();
    DeviceModelFixture(const DeviceModelFixture&) = delete;
    DeviceModelFixture& operator=(const DeviceModelFixture&) = delete;

    ZrVirtualDeviceZK905& device() { return *m_device; }
    const QList<ZrExeResult*>& results() const { return m_results; }
    void clearResults();

    // Connects and waits for the whole read-out; false if it did not end connected.
    bool connectAndReadAll();
    // Waits until the engine has nothing in flight or queued.
    bool waitForIdle(int timeoutMs = 5000);
    void setReplyTimeout(int ms);

private:
    std::unique_ptr<ZrVirtualDeviceZK905> m_device;
    QList<ZrExeResult*> m_results;
};
