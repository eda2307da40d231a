/*
 * Compares wire addresses: two commands match when both group and index are the same, and
 * mIsSameCommand applies the same test as mIsEqual.
 */
#include "device/protocol/ZrRequestCMDZK905.h"

ZrRequestCMDZK905::ZrRequestCMDZK905(quint8 group, quint8 index) : m_group(group), m_index(index)
{
}

quint8 ZrRequestCMDZK905::mGetGroup() const
{
    return m_group;
}

quint8 ZrRequestCMDZK905::mGetIndex() const
{
    return m_index;
}

bool ZrRequestCMDZK905::mIsEqual(const ZrRequestCMD* other) const
{
    // The cast gives null for a null pointer or another command type, so both compare as
    // different.
    const auto* command = dynamic_cast<const ZrRequestCMDZK905*>(other);
    return command && command->m_group == m_group && command->m_index == m_index;
}

bool ZrRequestCMDZK905::mIsSameCommand(const ZrRequestCMD* other) const
{
    return mIsEqual(other);
}
