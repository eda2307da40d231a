#pragma once

#include "device/parameters/FreeLinkBit8Channel.h"
#include "dialogs/FreeJointRelations.h"

#include <QVector>

#include <algorithm>
#include <initializer_list>

// The free links of channels 1 to 8 as eight masks, byte i for channel i + 1.
inline FreeLinkBit8Channel masksOf(std::initializer_list<int> bytes)
{
    FreeLinkBit8Channel m;
    int i = 0;
    for (int b : bytes)
        m.masks[i++] = FreeLinkBit(b);
    return m;
}

// Words of a record, with the given groups (head first) and zeros elsewhere,
// laid out here rather than by the record's own code.
inline FreeJointRelations recordOf(const QVector<QVector<int>>& groups)
{
    FreeJointRelations r;
    r.words[0] = groups.size();
    for (int g = 0; g < groups.size(); ++g) {
        r.words[1 + 11 * g] = groups[g].size();
        for (int j = 0; j < groups[g].size(); ++j)
            r.words[2 + 11 * g + j] = groups[g][j];
    }
    return r;
}

inline bool sameWords(const FreeJointRelations& a, const FreeJointRelations& b)
{
    return std::equal(std::begin(a.words), std::end(a.words), std::begin(b.words));
}
