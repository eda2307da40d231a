#pragma once

#include "device/parameters/AttributeLookup.h"
#include "device/scene/SceneRefusal.h"

#include <QByteArray>

#include <functional>
#include <optional>

// A scene image: the magic "US001" and the scene channel blocks of channels
// 1 to 8, 4,125 bytes in all. The same bytes are the ".sce" file and the
// payload of a scene upload.
class SceneFile
{
public:
    static constexpr int Size = 4125;
    static constexpr int MagicSize = 5;
    static const char Magic[];

    // What is done with the block of one channel, 1 to 8.
    using BlockDecoder = std::function<void(const char* block, int channel)>;
    using BlockEncoder = std::function<void(char* block, int channel)>;

    static int mBlockOffset(int channel);

    // Exactly Size bytes, and every value one its parameter can hold. The
    // magic is not tested: a file with another header is a scene all the same.
    static bool mIsValid(const QByteArray& image);
    // The first value of an image of Size bytes, channel by channel, that
    // loading would refuse; none when every one loads.
    static std::optional<SceneRefusal> mFirstRefusal(const QByteArray& image);
    // Hands the eight blocks of a valid image to the decoder; false, and
    // nothing decoded, for an image that is not.
    static bool mDecode(const QByteArray& image, const BlockDecoder& decodeBlock);
    // The same through the scene channel block's own decoder.
    static bool mDecode(const QByteArray& image, const AttributeLookup& find);
    static QByteArray mEncode(const BlockEncoder& encodeBlock);
    static QByteArray mEncode(const AttributeLookup& find);
};
