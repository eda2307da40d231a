/*
 * Keeps one process-wide factory and falls back to udev while it is empty, since an empty
 * std::function tests false.
 */
#include "platform/HotplugMonitor.h"

#include "platform/UdevHotplugMonitor.h"

namespace {
HotplugMonitor::Factory gFactory;
}

std::unique_ptr<HotplugMonitor> createHotplugMonitor()
{
    if (gFactory)
        return gFactory();
    return std::make_unique<UdevHotplugMonitor>();
}

void setHotplugMonitorFactory(HotplugMonitor::Factory factory)
{
    gFactory = std::move(factory);
}
