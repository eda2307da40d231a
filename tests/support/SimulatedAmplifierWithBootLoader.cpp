/*
 * Logs the feature reports that reach the normal interface and, on the switch command, swaps that
 * interface for the boot loader's, which exists from construction but joins the bus only then.
 */
#include "tests/support/SimulatedAmplifierWithBootLoader.h"

// The explicit length is needed because a C string would end at the leading zero byte.
const QByteArray SimulatedAmplifierWithBootLoader::BootLoaderSwitchCommand("\x00\x55", 2);

SimulatedAmplifierWithBootLoader::SimulatedAmplifierWithBootLoader()
    : m_bootLoader(std::make_shared<SimulatedBootLoaderInterface>())
{
}

bool SimulatedAmplifierWithBootLoader::onFeatureReport(SimulatedHidInterface* target,
                                                       const QByteArray& report)
{
    if (target != &normal())
        return SimulatedAmplifier::onFeatureReport(target, report);
    m_normalFeatureReports << report;
    if (report != BootLoaderSwitchCommand)
        return SimulatedAmplifier::onFeatureReport(target, report);
    removeInterface(&normal());
    addInterface(m_bootLoader);
    return true;
}
