/*
 * Turns its own int changes into link on and off signals.
 */
#include "device/parameters/ZrDeviceAttributeLink.h"

ZrDeviceAttributeLink::ZrDeviceAttributeLink(quint16 id) : ZrDeviceAttribute(id)
{
    connect(this, qOverload<int>(&ZrDeviceAttribute::mValueChanged), this,
            &ZrDeviceAttributeLink::mDealTypeChanged);
}

void ZrDeviceAttributeLink::mDealTypeChanged(int nIndex)
{
    // An unset previous value reads as 0, so a first 1 enables; 1 to 2 emits nothing.
    const int previous = mGetPreviousValue().toInt();
    if (previous == 0 && nIndex > 0)
        emit mEnableLink(true);
    else if (previous > 0 && nIndex == 0)
        emit mEnableLink(false);
}
