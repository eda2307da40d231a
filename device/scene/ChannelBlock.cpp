/*
 * Converts between the device's channel block and the channel's parameters, which are reached
 * through the lookup. Decoding checks size and channel first, then passes on the head values and
 * after them the bands in ascending order; encoding writes the same layout back. Wire points hold
 * gain and Q as one-byte codes, so both are rounded to tenths and clamped on the way out. The head
 * functions work on bare bytes and also serve the scene channel block.
 */
#include "device/scene/ChannelBlock.h"

#include "device/parameters/AttributeID.h"
#include "device/parameters/PackedBytes.h"

#include <cmath>

namespace {

constexpr int RoutingOffset = 0;
constexpr int MuteOffset = 1;
constexpr int PhaseOffset = 2;
constexpr int GainOffset = 3;
constexpr int DelayOffset = 7;
constexpr int HighPassOffset = 11;
constexpr int LowPassOffset = 17;
constexpr int EQPassOffset = 23;
constexpr int GainCodeZero = 120;

// Tenths as a wire code 0 to 255; NaN gives 0.
quint8 wireCode(double value)
{
    // NaN is caught first because lround has no defined result for it. Clamping before rounding
    // keeps the result within a byte.
    if (std::isnan(value))
        return 0;
    return quint8(std::lround(qBound(0.0, value, 255.0)));
}

} // namespace

bool ChannelBlock::mIsChannel(int channel)
{
    return channel >= 1 && channel <= ChannelCount_ZK905;
}

bool ChannelBlock::mDecode(const QByteArray& block, int channel, const AttributeLookup& find)
{
    if (block.size() != Size || !mIsChannel(channel))
        return false;
    setChannelValues(find, channel, mReadHead(block.constData()));
    for (int band = 1; band <= BandCount; ++band) {
        // Bands count from 1: band 1 starts at byte 24, band 2 at 30, and band 31 ends at byte
        // 209.
        const char* wire = block.constData() + HeadSize + WirePointSize * (band - 1);
        setAttributeValue(find, channelPEQAttributeID(channel, band), mPointFromWire(wire));
    }
    return true;
}

QByteArray ChannelBlock::mEncode(int channel, const AttributeLookup& find)
{
    if (!mIsChannel(channel))
        return QByteArray();
    QByteArray block(Size, '\0');
    mEncodeHead(block.data(), channel, find);
    for (int band = 1; band <= BandCount; ++band) {
        const EQPointValue point = attributeValue(find, channelPEQAttributeID(channel, band)).value<EQPointValue>();
        mPointToWire(point, block.data() + HeadSize + WirePointSize * (band - 1));
    }
    return block;
}

// The position in the list is the parameter's k, 0 to 7, and callers depend on it: reordering
// entries would send values to the wrong parameters.
QVector<QVariant> ChannelBlock::mReadHead(const char* head)
{
    return {
        int(qint8(head[RoutingOffset])),
        head[MuteOffset] != 0,
        head[PhaseOffset] != 0,
        readPacked<float>(head + GainOffset),
        readPacked<float>(head + DelayOffset),
        QVariant::fromValue(readPacked<EQPointValueSlope>(head + HighPassOffset)),
        QVariant::fromValue(readPacked<EQPointValueSlope>(head + LowPassOffset)),
        head[EQPassOffset] != 0,
    };
}

void ChannelBlock::mEncodeHead(char* head, int channel, const AttributeLookup& find)
{
    // Looks up the channel's parameter k, so that each line below pairs one wire offset with one
    // k; the offsets must match those in mReadHead.
    const auto value = [&find, channel](int k) { return attributeValue(find, channelAttributeID(channel, k)); };
    head[RoutingOffset] = char(value(AttributeID_ZK905_ChInputRouting).toInt());
    head[MuteOffset] = char(value(AttributeID_ZK905_ChMute).toBool());
    head[PhaseOffset] = char(value(AttributeID_ZK905_ChPhase).toBool());
    writePacked(head + GainOffset, value(AttributeID_ZK905_ChGain).toFloat());
    writePacked(head + DelayOffset, value(AttributeID_ZK905_ChDelay).toFloat());
    writePacked(head + HighPassOffset, value(AttributeID_ZK905_ChHighPass).value<EQPointValueSlope>());
    writePacked(head + LowPassOffset, value(AttributeID_ZK905_ChLowPass).value<EQPointValueSlope>());
    head[EQPassOffset] = char(value(AttributeID_ZK905_ChEQPass).toBool());
}

EQPointValue ChannelBlock::mPointFromWire(const char* wire)
{
    // Fields not read below, the type among them, keep the defaults of EQPointValue, since the
    // wire point does not carry them.
    EQPointValue point;
    point.frequency = readPacked<float>(wire);
    // Code 75 gives (75 - 120) / 10 = -4.5 dB. The quint8 cast matters from code 128 up, where a
    // signed char would be negative.
    point.gain = float((quint8(wire[4]) - GainCodeZero) / 10.0);
    point.q = float(quint8(wire[5]) / 10.0);
    return point;
}

void ChannelBlock::mPointToWire(const EQPointValue& point, char* wire)
{
    writePacked(wire, float(point.frequency));
    // The byte limits gain to -12 dB (code 0) up to +13.5 dB (code 255), and values beyond that
    // are clamped. Q ends at 25.5, and a Q of 0.707 becomes code 7, read back as 0.7.
    wire[4] = char(wireCode(point.gain * 10.0 + GainCodeZero));
    wire[5] = char(wireCode(point.q * 10.0));
}
