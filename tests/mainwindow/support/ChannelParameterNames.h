#pragma once

#include "device/parameters/AttributeID.h"

// Short names for the channel parameters k that tests hold, show and type.
namespace ChannelParameterNames {

constexpr int Gain = AttributeID_ZK905_ChGain;
constexpr int Delay = AttributeID_ZK905_ChDelay;
constexpr int HighPass = AttributeID_ZK905_ChHighPass;
constexpr int LowPass = AttributeID_ZK905_ChLowPass;
constexpr int Band1 = AttributeID_ZK905_ChPEQ1;

} // namespace ChannelParameterNames
