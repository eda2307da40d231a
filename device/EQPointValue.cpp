/*
 * Two points are equal when their types match exactly and frequency, gain and q each pass
 * zrSameFloat.
 */
#include "device/EQPointValue.h"

#include "device/ZrFloatCompare.h"

bool operator==(const EQPointValue& a, const EQPointValue& b)
{
    return a.type == b.type && zrSameFloat(a.frequency, b.frequency) && zrSameFloat(a.gain, b.gain)
        && zrSameFloat(a.q, b.q);
}
