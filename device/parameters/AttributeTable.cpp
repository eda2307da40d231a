/*
 * Describes each parameter by value kind, class and force-notify flag, and creates the parameter
 * objects from that description. System parameters have a row each, while a channel parameter is
 * described from its channel-relative index, so one rule serves all eight channels. Creation takes
 * the class and the flag from mGetInfo; the value kind is not handed to the object, but
 * ChannelRangeTable reads it to check the type of a value.
 */
#include "device/parameters/AttributeTable.h"

#include "device/parameters/AttributeID.h"
#include "device/parameters/ZrDeviceAttribute.h"
#include "device/parameters/ZrDeviceAttributeEQPass.h"
#include "device/parameters/ZrDeviceAttributeFreeLink.h"
#include "device/parameters/ZrDeviceAttributeLink.h"
#include "device/parameters/ZrDeviceAttributeMode.h"

namespace {

constexpr bool F = true;  // force-notify
constexpr AttributeClassKind Plain = AttributeClassKind_Plain;

// System parameters, indexed by ID.
constexpr AttributeInfo systemRows[SystemAttributeCount_ZK905] = {
    {AttributeValueKind_None, Plain, false},                     // 0 System0
    {AttributeValueKind_Int, Plain, F},                          // 1 FactoryReset
    {AttributeValueKind_Int, Plain, F},                          // 2 ResetOutput
    {AttributeValueKind_Int, Plain, F},                          // 3 Connection
    {AttributeValueKind_None, Plain, false},                     // 4 ReadBlock
    {AttributeValueKind_Bytes, Plain, F},                        // 5 PresetData
    {AttributeValueKind_Int, AttributeClassKind_Mode, F},        // 6 Mode
    {AttributeValueKind_Int, Plain, F},                          // 7 EQReset
    {AttributeValueKind_None, Plain, false},                     // 8 System8
    {AttributeValueKind_Text, Plain, false},                     // 9 DeviceInfo
    {AttributeValueKind_Bytes, Plain, F},                        // 10 System10
    {AttributeValueKind_Int, Plain, false},                      // 11 DelayUnit
    {AttributeValueKind_Float, Plain, false},                    // 12 MainVolume
    {AttributeValueKind_Bool, Plain, false},                     // 13 MainMute
    {AttributeValueKind_Int, Plain, false},                      // 14 SoundSource
    {AttributeValueKind_Float, Plain, false},                    // 15 HighLevelGain
    {AttributeValueKind_Float, Plain, false},                    // 16 BluetoothGain
    {AttributeValueKind_Float, Plain, false},                    // 17 USBGain
    {AttributeValueKind_Float, Plain, F},                        // 18 NoiseGateThreshold
    {AttributeValueKind_Int, Plain, false},                      // 19 SourcePreference
    {AttributeValueKind_Float, Plain, false},                    // 20 HighPrioritySourceAction
    {AttributeValueKind_Bool, Plain, false},                     // 21 SystemEQPass
    {AttributeValueKind_Bool, Plain, false},                     // 22 DEQActive
    {AttributeValueKind_Int, Plain, F},                          // 23 EQResetM1
    {AttributeValueKind_Bool, Plain, F},                         // 24 NoiseGateMeasure
    {AttributeValueKind_Bool, Plain, false},                     // 25 SourceHighLevel
    {AttributeValueKind_Bool, Plain, false},                     // 26 SourceUSB
    {AttributeValueKind_Bool, Plain, false},                     // 27 SourceBluetooth
    {AttributeValueKind_Int, Plain, false},                      // 28 LevelSelect
    {AttributeValueKind_None, Plain, false},                     // 29 System29
    {AttributeValueKind_Int, AttributeClassKind_Link, false},    // 30 LinkFront
    {AttributeValueKind_Int, AttributeClassKind_Link, false},    // 31 LinkRear
    {AttributeValueKind_Int, AttributeClassKind_Link, false},    // 32 LinkCenterSub
    {AttributeValueKind_Int, AttributeClassKind_Link, false},    // 33 LinkAll
    {AttributeValueKind_Links, AttributeClassKind_FreeLink, false},  // 34 FreeLink
    {AttributeValueKind_Float, Plain, false},                    // 35 LimiterLevel
    {AttributeValueKind_Float, Plain, false},                    // 36 LimiterResponseTime
    {AttributeValueKind_Int, Plain, false},                      // 37 LimiterReleaseTime
    {AttributeValueKind_Bool, Plain, false},                     // 38 MixMode
    {AttributeValueKind_Int, Plain, false},                      // 39 SwitchSource
};

// The value kind of channel-relative index k; the same in every channel.
AttributeValueKind channelValueKind(int k)
{
    // Bands k 8 to 38 and the dynamic-EQ points 41, 44 and 47 reach the default. A new index of
    // another kind needs its own case, or it would be described as a point.
    switch (k) {
    case AttributeID_ZK905_ChInputRouting:
    case AttributeID_ZK905_ChDEQ1Mode:
    case AttributeID_ZK905_ChDEQ2Mode:
    case AttributeID_ZK905_ChDEQ3Mode:
        return AttributeValueKind_Int;
    case AttributeID_ZK905_ChMute:
    case AttributeID_ZK905_ChPhase:
    case AttributeID_ZK905_ChEQPass:
        return AttributeValueKind_Bool;
    case AttributeID_ZK905_ChGain:
    case AttributeID_ZK905_ChDelay:
    case AttributeID_ZK905_ChDEQ1Level:
    case AttributeID_ZK905_ChDEQ2Level:
    case AttributeID_ZK905_ChDEQ3Level:
        return AttributeValueKind_Float;
    case AttributeID_ZK905_ChHighPass:
    case AttributeID_ZK905_ChLowPass:
        // A filter has a frequency, a slope and a family, not the gain and Q of a point.
        return AttributeValueKind_Slope;
    default:
        return AttributeValueKind_Point;  // the 31 bands and the three dynamic-EQ points
    }
}

// Only channels 1 to 6 have the EQ-pass class; 7 and 8 are plain.
AttributeClassKind channelClassKind(int channel, int k)
{
    // ID 47 (channel 1, k 7) gets the EQ-pass class, while ID 335 (channel 7, k 7) is plain.
    return k == AttributeID_ZK905_ChEQPass && channel <= 6 ? AttributeClassKind_EQPass : Plain;
}

// Returns a new object that the caller must take over.
ZrDeviceAttribute* createOfClass(AttributeClassKind kind, quint16 id)
{
    switch (kind) {
    case AttributeClassKind_Mode:
        return new ZrDeviceAttributeMode(id);
    case AttributeClassKind_Link:
        return new ZrDeviceAttributeLink(id);
    case AttributeClassKind_FreeLink:
        return new ZrDeviceAttributeFreeLink(id);
    case AttributeClassKind_EQPass:
        return new ZrDeviceAttributeEQPass(id);
    // Leaves the switch for the shared return below, which also covers a value outside the enum.
    // With no default label, compilers can warn when a new class kind has no case.
    case AttributeClassKind_Plain:
        break;
    }
    return new ZrDeviceAttribute(id);
}

} // namespace

AttributeInfo AttributeTable::mGetInfo(int id)
{
    // An ID outside 0 to 423 is described as a plain parameter without a value, which keeps it
    // from being read as a row or split into a channel that does not exist.
    if (id < 0 || id >= AttributeCount_ZK905)
        return {AttributeValueKind_None, Plain, false};
    // The row is picked by position alone, so a row inserted or dropped in the middle would
    // misdescribe those after it. The compiler would not object to a missing row: the array's tail
    // is zero-filled, which reads as None, Plain, false.
    if (id < SystemAttributeCount_ZK905)
        return systemRows[id];
    // Undoes channelAttributeID(): ID 96 is 56 past the start of the channels, so the channel is 1
    // + 56 / 48 = 2 and k is 56 % 48 = 8, its first EQ band.
    const int channel = 1 + (id - SystemAttributeCount_ZK905) / ChannelAttributeCount_ZK905;
    const int k = (id - SystemAttributeCount_ZK905) % ChannelAttributeCount_ZK905;
    // No channel parameter has the force-notify flag; only system rows set it.
    return {channelValueKind(k), channelClassKind(channel, k), false};
}

ZrDeviceAttribute* AttributeTable::mCreateAttribute(quint16 id)
{
    const AttributeInfo info = mGetInfo(id);
    // An ID outside the table still yields an object, a plain one, because mGetInfo answers for
    // any ID.
    ZrDeviceAttribute* attribute = createOfClass(info.classKind, id);
    attribute->mSetForceNotify(info.forceNotify);
    if (id == AttributeID_ZK905_SystemEQPass)
        attribute->mSetValue(true);
    return attribute;
}

// Creating in ID order makes the list position equal the ID, so all[96] holds ID 96 and
// attributeLookupOf finds it without a search. The list holds bare pointers: destroying it does
// not delete the parameters, so the caller has to.
QList<ZrDeviceAttribute*> AttributeTable::mCreateAll()
{
    QList<ZrDeviceAttribute*> all;
    all.reserve(AttributeCount_ZK905);
    for (int id = 0; id < AttributeCount_ZK905; ++id)
        all.append(mCreateAttribute(quint16(id)));
    return all;
}
