#include "device/parameters/ZrDeviceAttributeFreeLink.h"

ZrDeviceAttributeFreeLink::ZrDeviceAttributeFreeLink(quint16 id) : ZrDeviceAttribute(id)
{
}

FreeLinkBit8Channel ZrDeviceAttributeFreeLink::mGetRelations() const
{
    return mRelations;
}

void ZrDeviceAttributeFreeLink::mSetRelation(int nSRC, FreeLinkBit flb)
{
    if (nSRC < 0 || nSRC >= 8 || mRelations.masks[nSRC] == flb)
        return;
    mRelations.masks[nSRC] = flb;
    mSetValue(&flb, 1);
}

void ZrDeviceAttributeFreeLink::mSetRelations(FreeLinkBit8Channel flb8c)
{
    mRelations = flb8c;
    emit mRetionChanged(flb8c);
}
