#pragma once

#include "tests/support/SimulatedBootLoaderInterface.h"
#include "tests/support/SimulatedFault.h"
#include "tests/support/SimulatedHidBus.h"
#include "tests/support/SimulatedZK905Interface.h"

#include <memory>

// The amplifier on the simulated bus. Its normal interface answers every
// output report with one input report; faults make replies late, lost,
// corrupt or refused, or pull the device out. The feature report 00 55 on
// the normal interface restarts it into its boot loader: the normal interface
// disappears and the boot-loader interface appears.
class SimulatedAmplifier : public SimulatedHidBus
{
public:
    static const QByteArray BootLoaderSwitchCommand;

    SimulatedAmplifier();

    SimulatedZK905Interface& normal() { return *m_normal; }
    SimulatedAmplifierState& state() { return m_normal->state(); }
    SimulatedBootLoaderInterface& bootLoader() { return *m_bootLoader; }
    // Every frame the normal interface received, in order.
    QList<SimulatedFrame> frames() const;
    void clearFrames();
    // Every feature report the normal interface received, with its report ID.
    QList<QByteArray> normalFeatureReports() const;

    void addFault(const SimulatedFault& fault);
    void delayReply(int ms, const SimulatedFrame::Matcher& matches = SimulatedFrame::any(), int times = 1);
    void dropReply(const SimulatedFrame::Matcher& matches = SimulatedFrame::any(), int times = 1);
    void corruptChecksum(const SimulatedFrame::Matcher& matches = SimulatedFrame::any(), int times = 1);
    void refuse(const SimulatedFrame::Matcher& matches = SimulatedFrame::any(), int times = 1);
    // The reply is kept until releaseHeldReplies(), however long that takes;
    // meanwhile the transport can write nothing more.
    void holdReply(const SimulatedFrame::Matcher& matches = SimulatedFrame::any(), int times = 1);
    void vanishOn(const SimulatedFrame::Matcher& matches);

    // What the switch command does: from now on the boot loader is plugged in.
    void restartIntoBootLoader();
    void plugIn();  // the interface of the current mode back
    // What the device does after an update: it runs normally again.
    void restartFromBootLoader();

protected:
    bool onOutputReport(SimulatedHidInterface* target, const QByteArray& data) override;
    Reply onAnswer(SimulatedHidInterface* target, const QByteArray& data, const QByteArray& answer) override;
    bool onFeatureReport(SimulatedHidInterface* target, const QByteArray& report) override;

private:
    bool takeFault(const SimulatedFrame& frame, SimulatedFault::Kind kind, SimulatedFault* taken = nullptr);

    std::shared_ptr<SimulatedZK905Interface> m_normal;
    std::shared_ptr<SimulatedBootLoaderInterface> m_bootLoader;
    bool m_inBootLoader = false;
    QList<SimulatedFault> m_faults;
    QList<QByteArray> m_normalFeatureReports;
};
