#pragma once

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
};
