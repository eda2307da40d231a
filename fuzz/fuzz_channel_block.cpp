// The channel block the device sends for a block read: decoded into a
// channel's parameters, which encode back into a block that decodes alike.
#include "device/scene/ChannelBlock.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    return 0;
}

// Byte 0 picks the channel (0 and 9 are none), the rest is the block.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int channel = data[0] % 10;
    const QByteArray block = fuzzBytes(data + 1, size - 1);

    FuzzParameters decoded;
    const QList<QVariant> before = decoded.values();
    if (!ChannelBlock::mDecode(block, channel, decoded.find)) {
        FUZZ_CHECK(block.size() != ChannelBlock::Size || !ChannelBlock::mIsChannel(channel));
        FUZZ_CHECK(decoded.values() == before);
        return 0;
    }
    const QByteArray encoded = ChannelBlock::mEncode(channel, decoded.find);
    FUZZ_CHECK(encoded.size() == ChannelBlock::Size);

    FuzzParameters again;
    FUZZ_CHECK(ChannelBlock::mDecode(encoded, channel, again.find));
    FUZZ_CHECK(ChannelBlock::mEncode(channel, again.find) == encoded);
    return 0;
}
