#pragma once

#include "device/parameters/AttributeID.h"

#include <QtGlobal>

// A parameter's address on the wire: group 0 for the system parameters,
// groups 1 to 8 for the output channels.
struct WireAddress
{
    quint8 group;
    quint8 index;
};

inline bool operator==(WireAddress a, WireAddress b)
{
    return a.group == b.group && a.index == b.index;
}
inline bool operator!=(WireAddress a, WireAddress b) { return !(a == b); }

// The one way from a parameter ID to its wire address. Group 0 is not simply
// the ID: ID 28 shares (0, 25) with ID 25 and IDs 29 to 39 sit one index lower.
class AttributeAddressTable
{
public:
    static constexpr int Size = 424;
    // Returned for an ID outside 0 to 423; no parameter lives there.
    static constexpr WireAddress NoAddress{0xFF, 0xFF};

    static WireAddress mGetAddress(int id);
    // The address of a parameter ID of 0 to 423, known at compile time.
    static constexpr WireAddress mAddressOf(int id)
    {
        if (id >= SystemAttributeCount_ZK905) {
            const int channelIndex = (id - SystemAttributeCount_ZK905) / ChannelAttributeCount_ZK905;
            const int k = (id - SystemAttributeCount_ZK905) % ChannelAttributeCount_ZK905;
            return {quint8(1 + channelIndex), quint8(k)};
        }
        if (id == AttributeID_ZK905_LevelSelect)
            return {0, AttributeID_ZK905_SourceHighLevel};
        if (id > AttributeID_ZK905_LevelSelect)
            return {0, quint8(id - 1)};
        return {0, quint8(id)};
    }
};

// The wire index in group 0 of a system parameter, for the code that acts on
// its requests and replies.
constexpr quint8 systemWireIndex(int id)
{
    return AttributeAddressTable::mAddressOf(id).index;
}
