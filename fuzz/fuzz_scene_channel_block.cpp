// One channel's block of a scene file: decoded into the channel's
// parameters, which encode back into a block that decodes alike.
#include "device/parameters/AttributeID.h"
#include "device/scene/SceneChannelBlock.h"
#include "fuzz/FuzzSupport.h"

namespace {

QByteArray encode(int channel, const AttributeLookup& find)
{
    QByteArray block(SceneChannelBlock::Size, '\0');
    SceneChannelBlock::mEncode(block.data(), channel, find);
    return block;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    return 0;
}

// Byte 0 picks channel 1 to 8; the next 515 bytes are the block (the scene
// file hands over whole blocks only).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 + size_t(SceneChannelBlock::Size))
        return 0;
    const int channel = 1 + data[0] % ChannelCount_ZK905;
    FuzzParameters decoded;
    SceneChannelBlock::mDecode(reinterpret_cast<const char*>(data + 1), channel, decoded.find);
    const QByteArray encoded = encode(channel, decoded.find);

    FuzzParameters again;
    SceneChannelBlock::mDecode(encoded.constData(), channel, again.find);
    FUZZ_CHECK(encode(channel, again.find) == encoded);
    return 0;
}
