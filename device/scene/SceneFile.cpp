#include "device/scene/SceneFile.h"

#include "device/parameters/AttributeID.h"
#include "device/scene/SceneChannelBlock.h"

static_assert(SceneFile::MagicSize + SceneChannelBlock::Size * ChannelCount_ZK905 == SceneFile::Size,
              "a scene file is the magic and eight channel blocks");

const char SceneFile::Magic[] = "US001";

int SceneFile::mBlockOffset(int channel)
{
    return MagicSize + SceneChannelBlock::Size * (channel - 1);
}

bool SceneFile::mDecode(const QByteArray& image, const AttributeLookup& find)
{
    if (image.size() != Size)
        return false;
    for (int channel = 1; channel <= ChannelCount_ZK905; ++channel)
        SceneChannelBlock::mDecode(image.constData() + mBlockOffset(channel), channel, find);
    return true;
}

QByteArray SceneFile::mEncode(const AttributeLookup& find)
{
    QByteArray image(Size, '\0');
    image.replace(0, MagicSize, Magic, MagicSize);
    for (int channel = 1; channel <= ChannelCount_ZK905; ++channel)
        SceneChannelBlock::mEncode(image.data() + mBlockOffset(channel), channel, find);
    return image;
}
