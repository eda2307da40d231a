#pragma once

#include "platform/HotplugMonitor.h"

#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Hot-plug on Linux: udev's events of the "hidraw" subsystem, read on the
// GUI thread when the monitor's socket has data. Every hidraw node is one HID
// interface; only its "add" and "remove" count, not "change", "bind" and the
// like. udev's events come after its rules ran, so a node that arrives can
// already be opened.
class UdevHotplugMonitor : public HotplugMonitor
{
    Q_OBJECT

public:
    explicit UdevHotplugMonitor(QObject* parent = nullptr);
    ~UdevHotplugMonitor() override;

    bool start() override;
    bool isWatching() const;

    // What an event's action means for the device list: udev also reports
    // "change", "bind", "unbind" and "move", which add or take no interface.
    enum class Change { None, Arrival, Removal };
    static Change mChangeOf(const char* action);

private:
    struct UdevDeleter
    {
        void operator()(udev* u) const;
        void operator()(udev_monitor* m) const;
    };

    void mReadEvents();

    std::unique_ptr<udev, UdevDeleter> m_udev;
    std::unique_ptr<udev_monitor, UdevDeleter> m_monitor;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
