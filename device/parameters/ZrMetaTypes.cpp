/*
 * Registers the value types once per process: the static's initialiser runs on the first call,
 * thread-safely, and later calls from attribute constructors skip it.
 */
#include "device/parameters/ZrMetaTypes.h"

#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"
#include "device/parameters/FreeLinkBit8Channel.h"

void zrRegisterMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<EQPointValue>("EQPointValue");
        qRegisterMetaType<EQPointValueSlope>("EQPointValueSlope");
        qRegisterMetaType<FreeLinkBit8Channel>("FreeLinkBit8Channel");
        return true;
    }();
    Q_UNUSED(registered);
}
