/*
 * Converts free-link groups between the flat word record and one channel mask per channel. Reading
 * goes through the clamped counts, and mToMasks() also checks each channel index before shifting
 * by it.
 */
#include "dialogs/FreeJointRelations.h"

#include "device/parameters/AttributeID.h"

#include <algorithm>

namespace {

// Group 2 has its count at word 1 + 11 * 2 = 23 and its members from word 24 on.
int countWord(int group) { return 1 + (1 + FreeJointRelations::MaxMembers) * group; }

bool isChannel(int channel) { return channel >= 0 && channel < ChannelCount_ZK905; }

} // namespace

int FreeJointRelations::mGroupCount() const
{
    return std::clamp<int>(words[0], 0, MaxGroups);
}

int FreeJointRelations::mMemberCount(int group) const
{
    return std::clamp<int>(words[countWord(group)], 0, MaxMembers);
}

int FreeJointRelations::mMember(int group, int index) const
{
    // Nothing is clamped here: the caller keeps index below mMemberCount(), and the stored word
    // may be no valid channel.
    return words[countWord(group) + 1 + index];
}

void FreeJointRelations::mClear()
{
    std::fill(std::begin(words), std::end(words), 0);
}

void FreeJointRelations::mAppendGroup(const QVector<int>& channels)
{
    const int group = mGroupCount();
    if (group == MaxGroups)
        return;
    const int count = std::min<int>(channels.size(), MaxMembers);
    words[countWord(group)] = count;
    for (int j = 0; j < count; ++j)
        words[countWord(group) + 1 + j] = channels.at(j);
    words[0] = group + 1;
}

FreeJointRelations FreeJointRelations::mFromMasks(const FreeLinkBit8Channel& masks)
{
    FreeJointRelations r;
    for (int i = 0; i < ChannelCount_ZK905; ++i) {
        QVector<int> group;
        for (int channel = 0; channel < ChannelCount_ZK905; ++channel) {
            if (masks.masks[i] & (1u << channel))
                group.append(channel);
        }
        // A swap, not a rotation: for channel 3, mask 0x0F lists 0, 1, 2, 3 and becomes 3, 1, 2,
        // 0. When the channel is absent, indexOf() gives -1 and the order stays.
        const int own = group.indexOf(i);
        if (own > 0)
            std::swap(group[0], group[own]);
        r.mAppendGroup(group);
    }
    return r;
}

FreeLinkBit8Channel FreeJointRelations::mToMasks() const
{
    FreeLinkBit8Channel masks;
    for (int g = 0; g < mGroupCount(); ++g) {
        const int count = mMemberCount(g);
        // Without a valid first member there is no mask to write to, so the whole group is
        // skipped.
        if (count == 0 || !isChannel(mMember(g, 0)))
            continue;
        for (int j = 0; j < count; ++j) {
            if (isChannel(mMember(g, j)))
                masks.masks[mMember(g, 0)] |= FreeLinkBit(1u << mMember(g, j));
        }
    }
    return masks;
}
