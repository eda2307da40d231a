#pragma once

#include "device/parameters/AttributeLookup.h"
#include "device/parameters/FreeLinkBit8Channel.h"

#include <QByteArray>

#include <functional>

// The system block the device returns for a read of (0, 4) with the value 0.
// Only bytes up to offset 88 are used; the rest are not ours.
class SystemBlock
{
public:
    static constexpr int Size = 89;

    // Applies the block: the current preset slot (ID 6, value untouched), IDs
    // 11 to 14, the free links (34), then reports the left/right test, then
    // IDs 35, 36, 37 and 28. False, and nothing applied, for fewer than Size
    // bytes (a refused read has none).
    static bool mDecode(const QByteArray& block, const AttributeLookup& find,
                        const std::function<void(bool leftRightLinked)>& reportLeftRight);
    // The block the device would send for these parameters; unused bytes 0.
    static QByteArray mEncode(const AttributeLookup& find);

    // Every left channel linked with its right neighbour: for each pair one of
    // the two masks is exactly the pair.
    static bool mIsLeftRightLinked(const FreeLinkBit8Channel& links);
};
