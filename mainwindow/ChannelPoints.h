#pragma once

#include "device/scene/ChannelBlock.h"

// Where a channel's points sit in the EQ panel's editable set: the bands
// first, then the two crossover filters, then the dynamic-EQ bands.
namespace ChannelPoints {

constexpr int BandCount = ChannelBlock::BandCount;
constexpr int LowPassIndex = BandCount;
constexpr int HighPassIndex = BandCount + 1;
constexpr int Count = BandCount + 2;
constexpr int FirstDynamicEQIndex = Count;

} // namespace ChannelPoints
