#pragma once

#include "device/parameters/AttributeLookup.h"
#include "device/parameters/FreeLinkBit8Channel.h"

#include <QVector>

// Which channel parameters may be written while channels are linked: a
// channel that follows another sends none of the parameters the amplifier
// passes on along its links (gain, crossovers, EQ pass, bands); those go out
// as the writes of the channel it follows.
class LinkSendBlocking
{
public:
    explicit LinkSendBlocking(AttributeLookup find);

    // Channel-relative parameter k is one the amplifier passes on to the
    // channels linked with the channel written.
    static bool mIsLinkedParameter(int k);
    // The channels (1 to 8) that move with a channel through the free links:
    // the leader first (the first channel whose mask lists it and, beside
    // it, the leader itself), then the others of the leader's mask; the
    // channel alone when no mask lists it so.
    static QVector<int> mLinkGroup(const FreeLinkBit8Channel& links, int channel);

    void mSetChannelBlocked(int channel, bool blocked);
    // A pair link (front, rear, centre/sub, all) switched on or off.
    void mApplyPairLink(int linkID, bool enabled);
    // Every channel free, then each channel another one follows blocked; a
    // channel's link to itself does not count.
    void mApplyFreeLinks(FreeLinkBit8Channel links);
    // Mute, phase and delay of channels 2, 4 and 6 writable again.
    void mReleasePairHolds();

private:
    AttributeLookup m_find;
};
