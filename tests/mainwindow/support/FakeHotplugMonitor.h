#pragma once

#include "platform/HotplugMonitor.h"

// Hot-plug as a test tells it: the test changes the simulated bus, then
// announces what it did.
class FakeHotplugMonitor : public HotplugMonitor
{
public:
    bool start() override
    {
        m_started = true;
        return true;
    }
    bool isStarted() const { return m_started; }

    void announceArrival() { emit arrived(); }
    void announceRemoval() { emit removed(); }

private:
    bool m_started = false;
};
