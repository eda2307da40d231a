#pragma once

#include "device/parameters/RangeRefusal.h"

// A value of a scene that loading would refuse: its channel (1 to 8), its
// channel-relative parameter k and why.
struct SceneRefusal
{
    int channel = 0;
    int k = 0;
    RangeRefusal range;
};
