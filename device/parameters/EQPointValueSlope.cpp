/*
 * Calls two filters equal when frequency, by zrSameFloat, slope and family all match.
 */
#include "device/parameters/EQPointValueSlope.h"

#include "device/parameters/SameValue.h"

bool operator==(const EQPointValueSlope& a, const EQPointValueSlope& b)
{
    return zrSameFloat(a.frequency, b.frequency) && a.slope == b.slope && a.family == b.family;
}
