#pragma once

#include "device/parameters/RangeRefusal.h"

#include <QVariant>

#include <optional>

// What a value of each channel parameter may be: the range its controls let
// the user set, widened to what the amplifier itself reports or holds, and
// the sets of its enumerations. What comes from outside (a scene file) is
// checked against it before any of it is used.
class ChannelRangeTable
{
public:
    // Whether the value, of the type the channel-relative parameter k takes,
    // is one the parameter can hold: floats finite and within range, ints and
    // enumerations within their sets. A bool is always one.
    static bool mAccepts(int k, const QVariant& value);
    // Why a value of the type parameter k takes is refused: none when it is
    // accepted, or when k has no range (a bool).
    static std::optional<RangeRefusal> mRefusal(int k, const QVariant& value);
};
