/*
 * Turns link settings into send blocks on channel parameters, which it finds through m_find. Pair
 * links and free links both end in mSetChannelBlocked, which overwrites the channel's earlier
 * blocks, so the last call for a channel decides. Channels count from 1 but mask entries and bits
 * from 0: channel 3 is masks[2] and bit value 4.
 */
#include "device/model/LinkSendBlocking.h"

#include "device/parameters/AttributeID.h"

#include <QDebug>

LinkSendBlocking::LinkSendBlocking(AttributeLookup find)
    : m_find(std::move(find))
{
}

bool LinkSendBlocking::mIsLinkedParameter(int k)
{
    return k == AttributeID_ZK905_ChGain || (k >= AttributeID_ZK905_ChHighPass && k <= AttributeID_ZK905_ChPEQ31);
}

QVector<int> LinkSendBlocking::mLinkGroup(const FreeLinkBit8Channel& links, int channel)
{
    const int bit = 1 << (channel - 1);
    for (int leader = 1; leader <= ChannelCount_ZK905; ++leader) {
        const int mask = links.masks[leader - 1];
        const int own = 1 << (leader - 1);
        // With masks[0] = 5 (channels 1 and 3), asking for channel 3 tests bit value 4, finds
        // leader 1 and gives {1, 3}. A mask holding only its own channel links nothing and is
        // passed over.
        if (!(mask & bit) || !(mask & own) || mask == own)
            continue;
        QVector<int> group = {leader};
        for (int member = 1; member <= ChannelCount_ZK905; ++member) {
            if (member != leader && (mask & (1 << (member - 1))))
                group.append(member);
        }
        return group;
    }
    return {channel};
}

// A following channel's routing, mute, phase, delay and dynamic EQ are its
// own: the amplifier passes none of them on, so they stay writable.
void LinkSendBlocking::mSetChannelBlocked(int channel, bool blocked)
{
    qDebug("%s通道%d\n", blocked ? "关闭" : "开启", channel);
    // Parameters that are not passed on get false even while the channel is being blocked, so this
    // also clears a block they had.
    for (int k = 0; k < ChannelAttributeCount_ZK905; ++k)
        m_find(channelAttributeID(channel, k))->mSetSendBlocked(blocked && mIsLinkedParameter(k));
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
        // Channel 1 stays writable because the others follow it; channels above 4 keep their
        // state.
        for (int channel : {2, 3, 4})
            mSetChannelBlocked(channel, enabled);
        break;
    default:
        break;
    }
}

void LinkSendBlocking::mApplyFreeLinks(FreeLinkBit8Channel links)
{
    // Without this a channel listing itself would be blocked by its own mask below. The masks are
    // a copy, so the caller's stay as they were.
    for (int i = 0; i < ChannelCount_ZK905; ++i)
        links.masks[i] &= FreeLinkBit(~(1 << i));
    // Freeing comes first: it drops the blocks of earlier links, and done later it would undo the
    // new ones.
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
