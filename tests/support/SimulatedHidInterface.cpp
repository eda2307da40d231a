#include "tests/support/SimulatedHidInterface.h"

bool SimulatedHidInterface::feature(const QByteArray&)
{
    return true;
}
