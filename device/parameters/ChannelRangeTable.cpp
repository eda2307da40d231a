#include "device/parameters/ChannelRangeTable.h"

#include "device/parameters/AttributeID.h"
#include "device/parameters/AttributeTable.h"
#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"

#include <cmath>
#include <limits>

namespace {

struct Range
{
    float minimum;
    float maximum;
};

// value: an int or a float, or the frequency of a point or a filter.
struct ChannelRange
{
    Range value;
    Range gain;
    Range q;
};

// Parameters k, k + stride, ... (count of them) share a range.
struct Row
{
    int firstK;
    int count;
    int stride;
    ChannelRange range;
};

constexpr float Largest = std::numeric_limits<float>::max();
// A byte the device's channel block carries as it stands, read as signed.
constexpr Range AnySignedByte = {-128, 127};

// Mute, phase and EQ pass have no row: any byte reads as off or on.
// Each range is what the controls let the user set, widened to what the
// device's channel block can carry in that field: a value the device
// reports is one the program holds, saves, and must load again.
constexpr Row Rows[] = {
    // The position combo's eight inputs; the device's byte may be any, 0xFF
    // (none) and 8 among them.
    {AttributeID_ZK905_ChInputRouting, 1, 1, {AnySignedByte, {}, {}}},
    // The strip's gain edit and slider: -60 dB (off) to 0 dB.
    {AttributeID_ZK905_ChGain, 1, 1, {{-60, 0}, {}, {}}},
    // Milliseconds: the ms edits take 0 to 20; the cm and inch edits convert into them.
    {AttributeID_ZK905_ChDelay, 1, 1, {{0, 20}, {}, {}}},
    // The filter panels take 19.6 to 20,600 Hz; the amplifier's own scene
    // holds crossovers at 19.0 Hz and at 22,000 Hz.
    {AttributeID_ZK905_ChHighPass, 2, 1, {{19.0f, 22000}, {}, {}}},
    // Frequency: the band editor's edit. Gain: the band editor's -12 to +12 dB
    // and the device's gain codes, -12.0 to +13.5 dB. Q: the device's codes
    // span 0 to 25.5, wider than the edit's and the handles' 0.4 to 20.
    {AttributeID_ZK905_ChPEQ1, 31, 1, {{19.7f, 21000}, {-12, 13.5f}, {0, 25.5f}}},
    // Off, below, above.
    {AttributeID_ZK905_ChDEQ1Mode, 3, 3, {{0, 2}, {}, {}}},
    // The level edit has no range.
    {AttributeID_ZK905_ChDEQ1Level, 3, 3, {{-Largest, Largest}, {}, {}}},
    // Edited like the bands; the device never reports them.
    {AttributeID_ZK905_ChDEQ1Point, 3, 3, {{19.7f, 21000}, {-12, 12}, {0.4f, 20}}},
};

const ChannelRange* rangeOf(int k)
{
    for (const Row& row : Rows) {
        const int offset = k - row.firstK;
        if (offset >= 0 && offset % row.stride == 0 && offset / row.stride < row.count)
            return &row.range;
    }
    return nullptr;
}

bool within(float value, const Range& range)
{
    return std::isfinite(value) && value >= range.minimum && value <= range.maximum;
}

std::optional<RangeRefusal> beyond(RangeRefusal::Part part, float value, const Range& range)
{
    if (within(value, range))
        return std::nullopt;
    return RangeRefusal{part, value, range.minimum, range.maximum};
}

// Slope and family are bytes of the device's block as it stands: any is one
// the device may report, and the panel shows the nearest it has.
std::optional<RangeRefusal> slopeRefusal(const EQPointValueSlope& slope, const ChannelRange& range)
{
    return beyond(RangeRefusal::Part_Frequency, slope.frequency, range.value);
}

std::optional<RangeRefusal> pointRefusal(const EQPointValue& point, const ChannelRange& range)
{
    if (point.type > NormalEQPointType_HS)
        return RangeRefusal{RangeRefusal::Part_Type, float(point.type), 0, float(NormalEQPointType_HS)};
    if (auto refusal = beyond(RangeRefusal::Part_Frequency, point.frequency, range.value))
        return refusal;
    if (auto refusal = beyond(RangeRefusal::Part_Gain, point.gain, range.gain))
        return refusal;
    return beyond(RangeRefusal::Part_Q, point.q, range.q);
}

bool hasType(AttributeValueKind kind, int type)
{
    switch (kind) {
    case AttributeValueKind_Bool:
        return type == QMetaType::Bool;
    case AttributeValueKind_Int:
        return type == QMetaType::Int;
    case AttributeValueKind_Float:
        return type == QMetaType::Float;
    case AttributeValueKind_Slope:
        return type == qMetaTypeId<EQPointValueSlope>();
    case AttributeValueKind_Point:
        return type == qMetaTypeId<EQPointValue>();
    default:
        return false;
    }
}

AttributeValueKind kindOf(int k)
{
    return AttributeTable::mGetInfo(channelAttributeID(1, k)).valueKind;
}

} // namespace

bool ChannelRangeTable::mAccepts(int k, const QVariant& value)
{
    if (k < 0 || k >= ChannelAttributeCount_ZK905 || !hasType(kindOf(k), value.userType()))
        return false;
    if (kindOf(k) == AttributeValueKind_Bool)
        return true;
    return rangeOf(k) && !mRefusal(k, value);
}

std::optional<RangeRefusal> ChannelRangeTable::mRefusal(int k, const QVariant& value)
{
    const ChannelRange* range = k >= 0 && k < ChannelAttributeCount_ZK905 ? rangeOf(k) : nullptr;
    if (!range)
        return std::nullopt;
    switch (kindOf(k)) {
    case AttributeValueKind_Int:
        return beyond(RangeRefusal::Part_Value, float(value.toInt()), range->value);
    case AttributeValueKind_Float:
        return beyond(RangeRefusal::Part_Value, value.toFloat(), range->value);
    case AttributeValueKind_Slope:
        return slopeRefusal(value.value<EQPointValueSlope>(), *range);
    case AttributeValueKind_Point:
        return pointRefusal(value.value<EQPointValue>(), *range);
    default:
        return std::nullopt;
    }
}
