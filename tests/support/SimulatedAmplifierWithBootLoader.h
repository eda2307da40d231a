#pragma once

#include "tests/support/SimulatedAmplifier.h"
#include "tests/support/SimulatedBootLoaderInterface.h"

// The simulated amplifier that can be updated: the feature report 00 55 on
// its normal interface restarts it into its boot loader, so the normal
// interface disappears and the boot-loader interface appears.
class SimulatedAmplifierWithBootLoader : public SimulatedAmplifier
{
public:
    static const QByteArray BootLoaderSwitchCommand;

    SimulatedAmplifierWithBootLoader();

    SimulatedBootLoaderInterface& bootLoader() { return *m_bootLoader; }
    // Every feature report the normal interface received, with its report ID.
    QList<QByteArray> normalFeatureReports() const { return m_normalFeatureReports; }

protected:
    bool onFeatureReport(SimulatedHidInterface* target, const QByteArray& report) override;

private:
    std::shared_ptr<SimulatedBootLoaderInterface> m_bootLoader;
    QList<QByteArray> m_normalFeatureReports;
};
