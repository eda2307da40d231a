/*
 * Maps the scene block of one channel to its parameter values and back. mRead is the common base:
 * it lists the values so that the position equals k, and the range check, the full decode and the
 * dynamic-EQ decode all work on that list. Decoding does no range check of its own, so
 * mFirstRefusal has to pass beforehand. The two partial decoders supply what the device's own
 * channel block lacks.
 */
#include "device/scene/SceneChannelBlock.h"

#include "device/parameters/AttributeID.h"
#include "device/parameters/ChannelRangeTable.h"
#include "device/parameters/PackedBytes.h"
#include "device/scene/ChannelBlock.h"

namespace {

// The layout takes this size straight from the struct, so a padded or changed EQPointValue shifts
// the offsets below and trips the static_assert: 24 + 31 x 14 = 458, and 458 + 3 x 19 = 515.
constexpr int PointSize = int(sizeof(EQPointValue));
constexpr int DynamicEQOffset = ChannelBlock::HeadSize + PointSize * ChannelBlock::BandCount;  // 458
constexpr int DynamicEQBandSize = 1 + 4 + PointSize;  // work mode, level, point
constexpr int DynamicEQBands = 3;

static_assert(DynamicEQOffset + DynamicEQBandSize * DynamicEQBands == SceneChannelBlock::Size,
              "the scene channel block ends with the third dynamic-EQ band");

int bandOffset(int band)
{
    // Counts bands from 1: band 1 is at byte 24, band 2 at 38.
    return ChannelBlock::HeadSize + PointSize * (band - 1);
}

int dynamicBandOffset(int band)
{
    // Counts from 0, unlike bandOffset: bands 0, 1 and 2 are at bytes 458, 477 and 496.
    return DynamicEQOffset + DynamicEQBandSize * band;
}

// k of the work mode of dynamic-EQ band 0 to 2; level and point follow it.
int dynamicModeK(int band)
{
    // Each band takes three consecutive k, so band 2 has its mode at 39 + 6 = 45, its level at 46
    // and its point at 47.
    return AttributeID_ZK905_ChDEQ1Mode + 3 * band;
}

} // namespace

QVector<QVariant> SceneChannelBlock::mRead(const char* block)
{
    // The head gives k 0 to 7; the loops append k 8 to 38 and then 39 to 47, so their order must
    // not change.
    QVector<QVariant> values = ChannelBlock::mReadHead(block);
    values.reserve(ChannelAttributeCount_ZK905);
    for (int band = 1; band <= ChannelBlock::BandCount; ++band)
        values.append(QVariant::fromValue(readPacked<EQPointValue>(block + bandOffset(band))));
    for (int band = 0; band < DynamicEQBands; ++band) {
        const char* at = block + dynamicBandOffset(band);
        values.append(int(qint8(at[0])));
        // The level follows the one-byte mode, and the point follows the four-byte level at offset
        // 5.
        values.append(readPacked<float>(at + 1));
        values.append(QVariant::fromValue(readPacked<EQPointValue>(at + 5)));
    }
    return values;
}

std::optional<SceneRefusal> SceneChannelBlock::mFirstRefusal(const char* block, int channel)
{
    const QVector<QVariant> values = mRead(block);
    for (int k = 0; k < values.size(); ++k) {
        // Stops at the first refused value, so later ones in the block go unreported.
        if (const auto refusal = ChannelRangeTable::mRefusal(k, values.at(k)))
            return SceneRefusal{channel, k, *refusal};
    }
    return std::nullopt;
}

void SceneChannelBlock::mDecode(const char* block, int channel, const AttributeLookup& find)
{
    setChannelValues(find, channel, mRead(block));
}

void SceneChannelBlock::mDecodeDynamicEQ(const char* block, int channel, const AttributeLookup& find)
{
    // Reads the whole block although only the tail is applied, because the list is indexed by k
    // from 0.
    const QVector<QVariant> values = mRead(block);
    for (int k = AttributeID_ZK905_ChDEQ1Mode; k < values.size(); ++k)
        setAttributeValue(find, channelAttributeID(channel, k), values.at(k));
}

void SceneChannelBlock::mDecodeBandTypes(const char* block, int channel, const AttributeLookup& find)
{
    for (int band = 1; band <= ChannelBlock::BandCount; ++band) {
        const int id = channelPEQAttributeID(channel, band);
        // Starts from the point the channel holds now and replaces only its type. When combined
        // with ChannelBlock::mDecode, run this afterwards: the points passed there carry a default
        // type.
        EQPointValue point = attributeValue(find, id).value<EQPointValue>();
        point.type = readPacked<EQPointValue>(block + bandOffset(band)).type;
        setAttributeValue(find, id, point);
    }
}

void SceneChannelBlock::mEncode(char* block, int channel, const AttributeLookup& find)
{
    ChannelBlock::mEncodeHead(block, channel, find);
    for (int band = 1; band <= ChannelBlock::BandCount; ++band) {
        const QVariant point = attributeValue(find, channelPEQAttributeID(channel, band));
        writePacked(block + bandOffset(band), point.value<EQPointValue>());
    }
    for (int band = 0; band < DynamicEQBands; ++band) {
        char* at = block + dynamicBandOffset(band);
        // Level and point are reached as modeID + 1 and modeID + 2, which relies on the ids of a
        // band being consecutive.
        const int modeID = channelAttributeID(channel, dynamicModeK(band));
        at[0] = char(attributeValue(find, modeID).toInt());
        writePacked(at + 1, attributeValue(find, modeID + 1).toFloat());
        writePacked(at + 5, attributeValue(find, modeID + 2).value<EQPointValue>());
    }
}
