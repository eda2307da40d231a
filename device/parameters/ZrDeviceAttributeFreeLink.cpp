/*
 * Keeps a mask table beside the parameter's value. Changing one mask also writes that single byte
 * as the value, while replacing the table only emits mRetionChanged.
 */
#include "device/parameters/ZrDeviceAttributeFreeLink.h"

ZrDeviceAttributeFreeLink::ZrDeviceAttributeFreeLink(quint16 id) : ZrDeviceAttribute(id)
{
}

FreeLinkBit8Channel ZrDeviceAttributeFreeLink::mGetRelations() const
{
    return m_relations;
}

void ZrDeviceAttributeFreeLink::mSetRelation(int nSRC, FreeLinkBit flb)
{
    if (nSRC < 0 || nSRC >= 8 || m_relations.masks[nSRC] == flb)
        return;
    m_relations.masks[nSRC] = flb;
    mSetValue(&flb, 1);
}

void ZrDeviceAttributeFreeLink::mSetRelations(FreeLinkBit8Channel flb8c)
{
    m_relations = flb8c;
    emit mRetionChanged(flb8c);
}
