#include "device/protocol/ZrRequestCMDZK905.h"

ZrRequestCMDZK905::ZrRequestCMDZK905(quint8 group, quint8 index) : mGroup(group), mIndex(index)
{
}

quint8 ZrRequestCMDZK905::mGetGroup() const
{
    return mGroup;
}

quint8 ZrRequestCMDZK905::mGetIndex() const
{
    return mIndex;
}

bool ZrRequestCMDZK905::mIsEqual(const ZrRequestCMD* other) const
{
    const auto* command = dynamic_cast<const ZrRequestCMDZK905*>(other);
    return command && command->mGroup == mGroup && command->mIndex == mIndex;
}

bool ZrRequestCMDZK905::mIsSameCommand(const ZrRequestCMD* other) const
{
    return mIsEqual(other);
}
