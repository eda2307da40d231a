#include "tests/support/SimulatedAmplifierWithBootLoader.h"

const QByteArray SimulatedAmplifierWithBootLoader::BootLoaderSwitchCommand("\x00\x55", 2);

SimulatedAmplifierWithBootLoader::SimulatedAmplifierWithBootLoader()
    : mBootLoader(std::make_shared<SimulatedBootLoaderInterface>())
{
}

bool SimulatedAmplifierWithBootLoader::onFeatureReport(SimulatedHidInterface* target,
                                                       const QByteArray& report)
{
    if (target != &normal())
        return SimulatedAmplifier::onFeatureReport(target, report);
    mNormalFeatureReports << report;
    if (report != BootLoaderSwitchCommand)
        return SimulatedAmplifier::onFeatureReport(target, report);
    removeInterface(&normal());
    addInterface(mBootLoader);
    return true;
}
