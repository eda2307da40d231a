#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Tells when a HID interface appears or goes away, whichever device it
// belongs to: the listener looks at the bus again itself.
class HotplugMonitor : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<HotplugMonitor>()>;

    using QObject::QObject;

    // Starts watching; false, with the reason on the log, when the system
    // gives no notifications (the list then changes only by refreshing).
    virtual bool start() = 0;

signals:
    void arrived();
    void removed();
};

// A new monitor: the installed factory's, else one on udev. Tests install a
// fake before the window is made; installing none restores udev.
std::unique_ptr<HotplugMonitor> createHotplugMonitor();
void setHotplugMonitorFactory(HotplugMonitor::Factory factory);
