#include "device/model/LinkSendBlocking.h"

#include "device/parameters/AttributeID.h"

#include <QDebug>

LinkSendBlocking::LinkSendBlocking(AttributeLookup find)
    : m_find(std::move(find))
{
}

void LinkSendBlocking::mSetChannelBlocked(int channel, bool blocked)
{
    qDebug("%s通道%d\n", blocked ? "关闭" : "开启", channel);
    for (int k = 0; k < ChannelAttributeCount_ZK905; ++k)
        m_find(channelAttributeID(channel, k))->mSetSendBlocked(blocked);
    // Routing, mute, phase and delay stay writable on a following channel.
    for (int k : {AttributeID_ZK905_ChInputRouting, AttributeID_ZK905_ChMute, AttributeID_ZK905_ChPhase,
                  AttributeID_ZK905_ChDelay})
        m_find(channelAttributeID(channel, k))->mSetSendBlocked(false);
}

void LinkSendBlocking::mApplyPairLink(int linkID, bool enabled)
{
    switch (linkID) {
    case AttributeID_ZK905_LinkFront:
        mSetChannelBlocked(2, enabled);
        break;
    case AttributeID_ZK905_LinkRear:
        mSetChannelBlocked(4, enabled);
        break;
    case AttributeID_ZK905_LinkCenterSub:
        mSetChannelBlocked(6, enabled);
        break;
    case AttributeID_ZK905_LinkAll:
        for (int channel : {2, 3, 4})
            mSetChannelBlocked(channel, enabled);
        break;
    default:
        break;
    }
}

void LinkSendBlocking::mApplyFreeLinks(FreeLinkBit8Channel links)
{
    for (int i = 0; i < ChannelCount_ZK905; ++i)
        links.masks[i] &= FreeLinkBit(~(1 << i));
    for (int channel = 1; channel <= ChannelCount_ZK905; ++channel)
        mSetChannelBlocked(channel, false);
    for (int i = 0; i < ChannelCount_ZK905; ++i) {
        for (int j = 0; j < ChannelCount_ZK905; ++j) {
            if (links.masks[i] & (1 << j))
                mSetChannelBlocked(j + 1, true);
        }
    }
}

void LinkSendBlocking::mReleasePairHolds()
{
    for (int channel : {2, 4, 6}) {
        for (int k : {AttributeID_ZK905_ChMute, AttributeID_ZK905_ChPhase, AttributeID_ZK905_ChDelay})
            m_find(channelAttributeID(channel, k))->mHoldSend(false);
    }
}
