/*
 * Translates between the device's system block and the system parameters, using fixed byte offsets
 * in both directions. Decoding rejects a short block before touching anything, then passes the
 * fields on one by one and can report whether the channels are linked in left-right pairs.
 * Encoding starts from a zeroed block, so bytes without a known field go out as 0. The mode is
 * handled through its own attribute class, the other parameters through the general helpers.
 */
#include "device/scene/SystemBlock.h"

#include "device/parameters/AttributeID.h"
#include "device/parameters/PackedBytes.h"
#include "device/parameters/Tenths.h"
#include "device/parameters/ZrDeviceAttributeMode.h"

#include <array>

namespace {

constexpr int ModeOffset = 6;
constexpr int DelayUnitOffset = 45;
constexpr int MainVolumeOffset = 46;
constexpr int MainMuteOffset = 50;
constexpr int SoundSourceOffset = 51;
constexpr int LevelSelectOffset = 73;
constexpr int FreeLinkOffset = 74;
constexpr int ReleaseTimeOffset = 84;
constexpr int ResponseTimeOffset = 85;
constexpr int LimiterLevelOffset = 87;

int signedByte(const char* block, int offset)
{
    // Reads 0xFF as -1 regardless of whether plain char is signed.
    return int(qint8(block[offset]));
}

} // namespace

bool SystemBlock::mDecode(const QByteArray& block, const AttributeLookup& find,
                          const std::function<void(bool)>& reportLeftRight)
{
    // Longer blocks are accepted and their extra bytes ignored; the check protects the fixed
    // offsets read below, which reach up to byte 88.
    if (block.size() < Size)
        return false;
    const char* b = block.constData();
    // The cast gives null when the lookup finds nothing or an attribute of another class; the mode
    // is then skipped and the rest still decoded.
    if (auto* mode = qobject_cast<ZrDeviceAttributeMode*>(find(AttributeID_ZK905_Mode)))
        mode->mSetCurrentMode(signedByte(b, ModeOffset));
    setAttributeValue(find, AttributeID_ZK905_DelayUnit, signedByte(b, DelayUnitOffset));
    // The float takes bytes 46 to 49; an offset that is not a multiple of four is why it is read
    // by readPacked and not through a float pointer.
    setAttributeValue(find, AttributeID_ZK905_MainVolume, readPacked<float>(b + MainVolumeOffset));
    setAttributeValue(find, AttributeID_ZK905_MainMute, b[MainMuteOffset] != 0);
    setAttributeValue(find, AttributeID_ZK905_SoundSource, signedByte(b, SoundSourceOffset));
    const auto links = readPacked<FreeLinkBit8Channel>(b + FreeLinkOffset);
    setAttributeValue(find, AttributeID_ZK905_FreeLink, links);
    // The callback is optional, and calling an empty std::function would throw.
    if (reportLeftRight)
        reportLeftRight(mIsLeftRightLinked(links));
    // Limiter level and response time are 16-bit little-endian tenths, at bytes 87 and 85, while
    // the release time is a single signed byte at 84.
    setAttributeValue(find, AttributeID_ZK905_LimiterLevel, fromTenths(readInt16LE(b + LimiterLevelOffset)));
    setAttributeValue(find, AttributeID_ZK905_LimiterResponseTime, fromTenths(readInt16LE(b + ResponseTimeOffset)));
    setAttributeValue(find, AttributeID_ZK905_LimiterReleaseTime, signedByte(b, ReleaseTimeOffset));
    setAttributeValue(find, AttributeID_ZK905_LevelSelect, signedByte(b, LevelSelectOffset));
    return true;
}

QByteArray SystemBlock::mEncode(const AttributeLookup& find)
{
    std::array<char, Size> block{};
    char* b = block.data();
    const auto* mode = qobject_cast<const ZrDeviceAttributeMode*>(find(AttributeID_ZK905_Mode));
    // With no mode attribute or no current mode, the byte keeps its initial 0.
    if (mode && mode->mGetCurrentMode() != ZrDeviceAttributeMode::NoCurrentMode)
        b[ModeOffset] = char(mode->mGetCurrentMode());
    b[DelayUnitOffset] = char(attributeValue(find, AttributeID_ZK905_DelayUnit).toInt());
    writePacked(b + MainVolumeOffset, attributeValue(find, AttributeID_ZK905_MainVolume).toFloat());
    b[MainMuteOffset] = char(attributeValue(find, AttributeID_ZK905_MainMute).toBool());
    b[SoundSourceOffset] = char(attributeValue(find, AttributeID_ZK905_SoundSource).toInt());
    b[LevelSelectOffset] = char(attributeValue(find, AttributeID_ZK905_LevelSelect).toInt());
    writePacked(b + FreeLinkOffset, attributeValue(find, AttributeID_ZK905_FreeLink).value<FreeLinkBit8Channel>());
    b[ReleaseTimeOffset] = char(attributeValue(find, AttributeID_ZK905_LimiterReleaseTime).toInt());
    writeInt16LE(b + ResponseTimeOffset, toTenths(attributeValue(find, AttributeID_ZK905_LimiterResponseTime).toFloat()));
    writeInt16LE(b + LimiterLevelOffset, toTenths(attributeValue(find, AttributeID_ZK905_LimiterLevel).toFloat()));
    // The constructor copies the bytes, so the result outlives the local array.
    return QByteArray(b, Size);
}

// True only when all four pairs, channels 1-2, 3-4, 5-6 and 7-8, are linked.
bool SystemBlock::mIsLeftRightLinked(const FreeLinkBit8Channel& links)
{
    for (int left = 0; left < 8; left += 2) {
        // The two neighbouring bits of the pair: 0x03, 0x0C, 0x30 and 0xC0 for left = 0, 2, 4 and
        // 6.
        const quint8 pair = quint8(0x03 << left);
        // One of the two masks is enough, but it must equal the pair exactly: masks[0] = 0x03 with
        // masks[1] = 0 counts as linked, whereas 0x0F in both does not, as it takes in further
        // channels.
        if (links.masks[left] != pair && links.masks[left + 1] != pair)
            return false;
    }
    return true;
}
