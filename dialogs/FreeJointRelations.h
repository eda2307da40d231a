#pragma once

#include "device/parameters/FreeLinkBit8Channel.h"

#include <QVector>
#include <QtGlobal>

// The free-link groups drawn on the canvas, as one flat record of 111 words:
// word 0 the group count, then per group g its member count (word 1 + 11 g)
// and ten channel indexes (words 2 + 11 g + j). Member 0 heads its group.
struct FreeJointRelations
{
    static constexpr int MaxGroups = 10;
    static constexpr int MaxMembers = 10;
    static constexpr int WordCount = 1 + MaxGroups * (1 + MaxMembers);

    qint32 words[WordCount] = {};

    // Counts clamped to the record's limits, so a record from outside
    // never makes a reader step past its end.
    int mGroupCount() const;
    int mMemberCount(int group) const;
    int mMember(int group, int index) const;

    void mClear();
    // Appends a group (at most ten members are kept); ignored when all
    // ten groups are taken.
    void mAppendGroup(const QVector<int>& channels);

    // Group i lists the channels of byte i, ascending, with channel i moved
    // to the front when it is a member: eight groups, some of one or none.
    static FreeJointRelations mFromMasks(const FreeLinkBit8Channel& masks);
    // Each group's channels are ORed into the byte of its first member,
    // starting from the unlinked masks; channels outside 0 to 7 are skipped.
    FreeLinkBit8Channel mToMasks() const;
};

static_assert(sizeof(FreeJointRelations) == 444, "FreeJointRelations is 111 words");
