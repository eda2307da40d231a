#pragma once

#include "platform/HidBackend.h"
#include "tests/support/SimulatedHidInterface.h"

#include <QHash>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// A HID backend with simulated interfaces plugged in: one handle table for
// all of them, each output report answered by at most one input report, which
// getInputReport() hands out in order. Reports carry report ID 0. Interfaces
// of other devices can be listed before them; those never open.
class SimulatedHidBus : public HidBackend
{
public:
    QList<HidInterfaceInfo> enumerate() override;
    Handle open(const QString& path, bool readWrite) override;
    bool setOutputReport(Handle handle, const QByteArray& report) override;
    bool getInputReport(Handle handle, QByteArray* report) override;
    bool setFeature(Handle handle, const QByteArray& report) override;
    void cancel(Handle handle) override;
    void close(Handle handle) override;

    // Interfaces present, in enumeration order.
    void addInterface(const std::shared_ptr<SimulatedHidInterface>& iface);
    void removeInterface(const SimulatedHidInterface* iface);
    void setForeignInterfaces(const QList<HidInterfaceInfo>& interfaces);
    void unplug();  // every interface gone, every handle dead
    // Everything is pulled out at the output report after this many.
    void unplugAfterWrites(int writes);
    bool isOpen(const SimulatedHidInterface* iface) const;
    int openHandles() const;
    // Lets every reply held so far go out (SimulatedAmplifier::holdReply).
    void releaseHeldReplies();
    // Told on the writing thread, as each output report is taken, whether an
    // input report will answer it: a fixture can give only a reply that never
    // comes a short time-out.
    using ReplyWatcher = std::function<void(bool answered)>;
    void watchReplies(ReplyWatcher watcher);

protected:
    struct Reply
    {
        QByteArray data;
        bool dropped = false;
        qint64 readyAtMs = 0;
        bool held = false;        // goes out only once released
        quint64 heldUntil = 0;    // the release that lets it go
    };

    // The hooks are called with the lock held; it is recursive, so they may
    // change the interfaces present. A false onOutputReport loses the report.
    // A standard mutex rather than a Qt one, whose locking ThreadSanitizer
    // cannot see in Debian's Qt.
    using Locker = std::unique_lock<std::recursive_mutex>;
    virtual bool onOutputReport(SimulatedHidInterface* target, const QByteArray& data);
    virtual Reply onAnswer(SimulatedHidInterface* target, const QByteArray& data, const QByteArray& answer);
    virtual bool onFeatureReport(SimulatedHidInterface* target, const QByteArray& report);

    std::recursive_mutex& lock() const { return m_lock; }

private:
    struct OpenInterface
    {
        std::shared_ptr<SimulatedHidInterface> iface;
        QList<Reply> replies;
    };

    void forgetHandlesOf(const SimulatedHidInterface* iface);
    bool waitForRelease(Locker& locker, const Reply& reply, Handle handle);

    mutable std::recursive_mutex m_lock;
    QList<HidInterfaceInfo> m_foreign;
    QList<std::shared_ptr<SimulatedHidInterface>> m_present;
    QHash<Handle, OpenInterface> m_open;
    Handle m_lastHandle = 0;
    int m_writesBeforeUnplug = -1;
    quint64 m_releases = 0;
    ReplyWatcher m_replyWatcher;
    std::condition_variable_any m_released;
};
