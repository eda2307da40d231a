/*
 * Parses the descriptor and accepts it only when both page and usage match, so an empty one fails.
 */
#include "platform/BootLoaderUsage.h"

#include "platform/HidReportDescriptor.h"

bool BootLoaderUsage::isBootLoader(const QByteArray& reportDescriptor)
{
    const HidReportDescriptor top = HidReportDescriptor::parse(reportDescriptor);
    return top.usagePage == UsagePage && top.usage == Usage;
}
