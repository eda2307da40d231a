#pragma once

#include "device/parameters/AttributeLookup.h"
#include "device/parameters/FreeLinkBit8Channel.h"

// Which channel parameters may be written while channels are linked: a
// channel that follows another sends nothing of its own except routing,
// mute, phase and delay.
class LinkSendBlocking
{
public:
    explicit LinkSendBlocking(AttributeLookup find);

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
