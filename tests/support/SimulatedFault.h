#pragma once

#include "tests/support/SimulatedFrame.h"

// A misbehaviour of the simulated amplifier, applied to the replies of the
// next `times` frames that `matches` accepts.
struct SimulatedFault
{
    enum Kind {
        Delay,            // the reply comes delayMs late
        Drop,             // no reply at all
        CorruptChecksum,  // the reply's last byte is flipped
        Refuse,           // the reply is EE 55
        Vanish,           // the device is unplugged as the frame arrives
        Hold,             // the reply waits until the test releases it
    };

    Kind kind = Delay;
    SimulatedFrame::Matcher matches = SimulatedFrame::any();
    int times = 1;
    int delayMs = 0;
};
