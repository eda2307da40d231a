#pragma once

#include "platform/HidBackend.h"
#include "tests/support/SimulatedFault.h"
#include "tests/support/SimulatedZK905Interface.h"

#include <QHash>
#include <QRecursiveMutex>

#include <memory>

// A HID backend with the amplifier plugged in: its normal interface answers
// every output report with one input report, which getInputReport() hands
// out in order. Faults make replies late, lost, corrupt or refused, or pull
// the device out. Further interfaces (a boot loader) can be added, and
// feature reports go through an overridable hook.
class SimulatedAmplifier : public HidBackend
{
public:
    SimulatedAmplifier();

    QList<HidInterfaceInfo> enumerate() override;
    Handle open(const QString& path, bool readWrite) override;
    bool setOutputReport(Handle handle, const QByteArray& report) override;
    bool getInputReport(Handle handle, QByteArray* report) override;
    bool setFeature(Handle handle, const QByteArray& report) override;
    void cancel(Handle handle) override;
    void close(Handle handle) override;

    SimulatedZK905Interface& normal() { return *m_normal; }
    SimulatedAmplifierState& state() { return m_normal->state(); }
    // Every frame the normal interface received, in order.
    QList<SimulatedFrame> frames() const;
    void clearFrames();

    void addFault(const SimulatedFault& fault);
    void delayReply(int ms, const SimulatedFrame::Matcher& matches = SimulatedFrame::any(), int times = 1);
    void dropReply(const SimulatedFrame::Matcher& matches = SimulatedFrame::any(), int times = 1);
    void corruptChecksum(const SimulatedFrame::Matcher& matches = SimulatedFrame::any(), int times = 1);
    void refuse(const SimulatedFrame::Matcher& matches = SimulatedFrame::any(), int times = 1);
    void vanishOn(const SimulatedFrame::Matcher& matches);

    // Interfaces present, in enumeration order.
    void addInterface(const std::shared_ptr<SimulatedHidInterface>& iface);
    void removeInterface(const SimulatedHidInterface* iface);
    void unplug();  // every interface gone, every handle dead
    void plugIn();  // the normal interface back
    int openHandles() const;

protected:
    // Called with the lock held for a feature report sent to `target`; the
    // lock is recursive, so the hook may change the interfaces present.
    virtual bool onFeatureReport(SimulatedHidInterface* target, const QByteArray& report);

private:
    struct Reply
    {
        QByteArray data;
        bool dropped = false;
        qint64 readyAtMs = 0;
    };
    struct OpenInterface
    {
        std::shared_ptr<SimulatedHidInterface> iface;
        QList<Reply> replies;
    };

    Reply makeReply(const SimulatedFrame& frame, QByteArray data);
    bool takeFault(const SimulatedFrame& frame, SimulatedFault::Kind kind, SimulatedFault* taken = nullptr);
    void forgetHandlesOf(const SimulatedHidInterface* iface);

    mutable QRecursiveMutex m_lock;
    std::shared_ptr<SimulatedZK905Interface> m_normal;
    QList<std::shared_ptr<SimulatedHidInterface>> m_present;
    QHash<Handle, OpenInterface> m_open;
    QList<SimulatedFault> m_faults;
    Handle m_lastHandle = 0;
};
