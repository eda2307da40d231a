#include "platform/HidBackend.h"

namespace {
HidBackend* gBackend = nullptr;
}

HidBackend* hidBackend()
{
    return gBackend;
}

void setHidBackend(HidBackend* backend)
{
    gBackend = backend;
}
