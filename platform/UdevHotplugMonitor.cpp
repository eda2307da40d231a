/*
 * Turns udev events into the two hot-plug signals. start() builds a chain of context, monitor and
 * socket notifier, and either completes it or leaves it empty. From then on the notifier wakes
 * mReadEvents(), which drains the socket and emits one signal per add or remove.
 */
#include "platform/UdevHotplugMonitor.h"

#include <QDebug>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <libudev.h>

void UdevHotplugMonitor::UdevDeleter::operator()(udev* u) const
{
    udev_unref(u);
}

void UdevHotplugMonitor::UdevDeleter::operator()(udev_monitor* m) const
{
    udev_monitor_unref(m);
}

UdevHotplugMonitor::UdevHotplugMonitor(QObject* parent)
    : HotplugMonitor(parent)
{
}

// The notifier goes before the monitor whose socket it watches.
UdevHotplugMonitor::~UdevHotplugMonitor()
{
    m_notifier.reset();
}

bool UdevHotplugMonitor::start()
{
    // The notifier is made last, so its presence means the whole chain is up and a repeated start
    // changes nothing.
    if (m_notifier)
        return true;
    m_udev.reset(udev_new());
    if (m_udev)
        m_monitor.reset(udev_monitor_new_from_netlink(m_udev.get(), "udev"));
    // The filter goes in before receiving is enabled, so events of other subsystems are not
    // queued.
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor.get(), "hidraw", nullptr) < 0
        || udev_monitor_enable_receiving(m_monitor.get()) < 0) {
        qWarning("No hot-plug notifications: the udev monitor of hidraw devices cannot be set up (%s)",
                 std::strerror(errno));
        // Released after the warning, because the calls made here could overwrite errno.
        m_monitor.reset();
        m_udev.reset();
        return false;
    }
    m_notifier = std::make_unique<QSocketNotifier>(udev_monitor_get_fd(m_monitor.get()), QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &UdevHotplugMonitor::mReadEvents);
    return true;
}

bool UdevHotplugMonitor::isWatching() const
{
    return m_notifier && m_notifier->isEnabled();
}

UdevHotplugMonitor::Change UdevHotplugMonitor::mChangeOf(const char* action)
{
    if (action && std::strcmp(action, "add") == 0)
        return Change::Arrival;
    if (action && std::strcmp(action, "remove") == 0)
        return Change::Removal;
    return Change::None;
}

// Reads every event waiting, so one burst of them is one wake-up.
void UdevHotplugMonitor::mReadEvents()
{
    while (udev_device* device = udev_monitor_receive_device(m_monitor.get())) {
        const Change change = mChangeOf(udev_device_get_action(device));
        // The action string belongs to the device, so it is mapped to a Change before this unref
        // frees it.
        udev_device_unref(device);
        if (change == Change::Arrival)
            emit arrived();
        else if (change == Change::Removal)
            emit removed();
    }
}
