/*
 * Registers three value types with Qt's meta-type system under their plain names. The
 * function-local static runs the lambda on the first call only, so repeated calls cost nothing.
 */
#include "device/ZrMetaTypes.h"

#include "device/EQPointValue.h"
#include "device/EQPointValueSlope.h"
#include "device/FreeLinkBit8Channel.h"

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
