#include "platform/HidBackend.h"

#include "platform/HidrawBackend.h"

namespace {
HidBackend* gBackend = nullptr;
}

// Without an installed backend the program talks to the real hidraw devices.
HidBackend* hidBackend()
{
    static HidrawBackend hidraw;
    return gBackend ? gBackend : &hidraw;
}

void setHidBackend(HidBackend* backend)
{
    gBackend = backend;
}
