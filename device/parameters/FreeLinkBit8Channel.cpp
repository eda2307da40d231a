/*
 * Compares link masks byte by byte, stopping at the first difference.
 */
#include "device/parameters/FreeLinkBit8Channel.h"

bool operator==(const FreeLinkBit8Channel& a, const FreeLinkBit8Channel& b)
{
    for (int i = 0; i < 8; ++i) {
        if (a.masks[i] != b.masks[i])
            return false;
    }
    return true;
}
