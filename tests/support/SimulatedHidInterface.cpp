#include "tests/support/SimulatedHidInterface.h"

bool SimulatedHidInterface::feature(const QByteArray&)
{
    return true;
}

QByteArray SimulatedHidInterface::inputReportData(const QByteArray& reply) const
{
    return reply;
}
