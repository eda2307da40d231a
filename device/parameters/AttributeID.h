/*
 * Numbers the parameters in one flat ID space: 40 system IDs, then 48 for each of 8 channels. The
 * address, attribute and range tables are all worked out from these numbers, so changing one also
 * moves a wire address or shifts a table row. The enum holds two numberings that overlap, and the
 * compiler cannot tell them apart.
 */
#pragma once

// Parameter IDs of the ZK905. IDs 0 to 39 are system parameters; the channel
// parameters are given channel-relative (k, 0 to 47) and turned into IDs with
// channelAttributeID().
enum AttributeID_ZK905 {
    AttributeID_ZK905_System0 = 0,
    AttributeID_ZK905_FactoryReset = 1,
    AttributeID_ZK905_ResetOutput = 2,
    AttributeID_ZK905_Connection = 3,
    AttributeID_ZK905_ReadBlock = 4,
    AttributeID_ZK905_PresetData = 5,
    AttributeID_ZK905_Mode = 6,
    AttributeID_ZK905_EQReset = 7,
    AttributeID_ZK905_System8 = 8,
    AttributeID_ZK905_DeviceInfo = 9,
    AttributeID_ZK905_System10 = 10,
    AttributeID_ZK905_DelayUnit = 11,
    AttributeID_ZK905_MainVolume = 12,
    AttributeID_ZK905_MainMute = 13,
    AttributeID_ZK905_SoundSource = 14,
    AttributeID_ZK905_HighLevelGain = 15,
    AttributeID_ZK905_BluetoothGain = 16,
    AttributeID_ZK905_USBGain = 17,
    AttributeID_ZK905_NoiseGateThreshold = 18,
    AttributeID_ZK905_SourcePreference = 19,
    AttributeID_ZK905_HighPrioritySourceAction = 20,
    AttributeID_ZK905_SystemEQPass = 21,
    AttributeID_ZK905_DEQActive = 22,
    AttributeID_ZK905_EQResetM1 = 23,
    AttributeID_ZK905_NoiseGateMeasure = 24,
    AttributeID_ZK905_SourceHighLevel = 25,
    AttributeID_ZK905_SourceUSB = 26,
    AttributeID_ZK905_SourceBluetooth = 27,
    // Has no wire index of its own, so ID 29 goes out as index 28 and ID 39 as index 38.
    AttributeID_ZK905_LevelSelect = 28,
    AttributeID_ZK905_System29 = 29,
    AttributeID_ZK905_LinkFront = 30,
    AttributeID_ZK905_LinkRear = 31,
    AttributeID_ZK905_LinkCenterSub = 32,
    AttributeID_ZK905_LinkAll = 33,
    AttributeID_ZK905_FreeLink = 34,
    AttributeID_ZK905_LimiterLevel = 35,
    AttributeID_ZK905_LimiterResponseTime = 36,
    AttributeID_ZK905_LimiterReleaseTime = 37,
    AttributeID_ZK905_MixMode = 38,
    AttributeID_ZK905_SwitchSource = 39,

    // Channel-relative indexes k.
    AttributeID_ZK905_ChInputRouting = 0,
    // The values repeat those above: 1 is both ChMute and FactoryReset, so a bare k used as an ID
    // would reach a system parameter.
    AttributeID_ZK905_ChMute = 1,
    AttributeID_ZK905_ChPhase = 2,
    AttributeID_ZK905_ChGain = 3,
    AttributeID_ZK905_ChDelay = 4,
    AttributeID_ZK905_ChHighPass = 5,
    AttributeID_ZK905_ChLowPass = 6,
    AttributeID_ZK905_ChEQPass = 7,
    AttributeID_ZK905_ChPEQ1 = 8,  // bands 1 to 31: k = 7 + band
    AttributeID_ZK905_ChPEQ31 = 38,
    // Mode, level and point repeat three times at a stride of 3; the rows of the range table count
    // on that spacing.
    AttributeID_ZK905_ChDEQ1Mode = 39,
    AttributeID_ZK905_ChDEQ1Level = 40,
    AttributeID_ZK905_ChDEQ1Point = 41,
    AttributeID_ZK905_ChDEQ2Mode = 42,
    AttributeID_ZK905_ChDEQ2Level = 43,
    AttributeID_ZK905_ChDEQ2Point = 44,
    AttributeID_ZK905_ChDEQ3Mode = 45,
    AttributeID_ZK905_ChDEQ3Level = 46,
    AttributeID_ZK905_ChDEQ3Point = 47,
};

// Must stay 40 + 8 * 48; AttributeAddressTable::Size states the same number separately.
constexpr int AttributeCount_ZK905 = 424;
constexpr int SystemAttributeCount_ZK905 = 40;
constexpr int ChannelAttributeCount_ZK905 = 48;
constexpr int ChannelCount_ZK905 = 8;

// The ID of channel-relative parameter k of output channel 1 to 8.
constexpr int channelAttributeID(int channel, int k)
{
    // Channels count from 1: channel 1 with k 0 gives 40, channel 8 with k 47 gives 40 + 336 + 47
    // = 423, the last ID. Nothing is checked, so k 48 would land on the next channel's first
    // parameter.
    return SystemAttributeCount_ZK905 + ChannelAttributeCount_ZK905 * (channel - 1) + k;
}

// The ID of EQ band 1 to 31 of output channel 1 to 8.
constexpr int channelPEQAttributeID(int channel, int band)
{
    // Band 1 of channel 2 is k 8, so ID 40 + 48 + 8 = 96.
    return channelAttributeID(channel, AttributeID_ZK905_ChPEQ1 + band - 1);
}
