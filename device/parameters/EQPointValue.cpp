/*
 * Compares two points by value; comparing raw bytes would let the reserved byte count.
 */
#include "device/parameters/EQPointValue.h"

#include "device/parameters/SameValue.h"

bool operator==(const EQPointValue& a, const EQPointValue& b)
{
    return a.type == b.type && zrSameFloat(a.frequency, b.frequency) && zrSameFloat(a.gain, b.gain)
        && zrSameFloat(a.q, b.q);
}
