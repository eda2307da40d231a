/*
 * Splits a scene image into its channel blocks and assembles it again. The overloads taking a
 * callback do the walking, while those taking a lookup plug in SceneChannelBlock, so other block
 * handling can reuse the same layout. Decoding checks the entire image before handing out the
 * first block.
 */
#include "device/scene/SceneFile.h"

#include "device/parameters/AttributeID.h"
#include "device/scene/SceneChannelBlock.h"

static_assert(SceneFile::MagicSize + SceneChannelBlock::Size * ChannelCount_ZK905 == SceneFile::Size,
              "a scene file is the magic and eight channel blocks");

const char SceneFile::Magic[] = "US001";

int SceneFile::mBlockOffset(int channel)
{
    // Channel 1 starts at byte 5, channel 2 at 520 and channel 8 at 3610; the channel itself is
    // not checked.
    return MagicSize + SceneChannelBlock::Size * (channel - 1);
}

bool SceneFile::mIsValid(const QByteArray& image)
{
    // The size is tested separately because mFirstRefusal also returns nothing for an image of the
    // wrong size.
    return image.size() == Size && !mFirstRefusal(image);
}

std::optional<SceneRefusal> SceneFile::mFirstRefusal(const QByteArray& image)
{
    if (image.size() != Size)
        return std::nullopt;
    for (int channel = 1; channel <= ChannelCount_ZK905; ++channel) {
        if (const auto refusal = SceneChannelBlock::mFirstRefusal(image.constData() + mBlockOffset(channel), channel))
            return refusal;
    }
    return std::nullopt;
}

bool SceneFile::mDecode(const QByteArray& image, const BlockDecoder& decodeBlock)
{
    // A refused value in channel 8 thus keeps channel 1 from being applied as well.
    if (!mIsValid(image))
        return false;
    for (int channel = 1; channel <= ChannelCount_ZK905; ++channel)
        decodeBlock(image.constData() + mBlockOffset(channel), channel);
    return true;
}

bool SceneFile::mDecode(const QByteArray& image, const AttributeLookup& find)
{
    return mDecode(image, [&find](const char* block, int channel) { SceneChannelBlock::mDecode(block, channel, find); });
}

QByteArray SceneFile::mEncode(const BlockEncoder& encodeBlock)
{
    QByteArray image(Size, '\0');
    // Copies five bytes, leaving out the terminating zero of Magic; replacing as many bytes as are
    // inserted keeps the image at Size.
    image.replace(0, MagicSize, Magic, MagicSize);
    for (int channel = 1; channel <= ChannelCount_ZK905; ++channel)
        encodeBlock(image.data() + mBlockOffset(channel), channel);
    return image;
}

QByteArray SceneFile::mEncode(const AttributeLookup& find)
{
    return mEncode([&find](char* block, int channel) { SceneChannelBlock::mEncode(block, channel, find); });
}
