#pragma once

#include "device/parameters/AttributeLookup.h"

#include <QByteArray>

// A scene image: the magic "US001" and the scene channel blocks of channels
// 1 to 8, 4,125 bytes in all. The same bytes are the ".sce" file and the
// payload of a scene upload.
class SceneFile
{
public:
    static constexpr int Size = 4125;
    static constexpr int MagicSize = 5;
    static const char Magic[];

    static int mBlockOffset(int channel);

    // Decodes the eight channel blocks into the parameters. False, and nothing
    // changed, unless the image is exactly Size bytes; the magic is not tested.
    static bool mDecode(const QByteArray& image, const AttributeLookup& find);
    static QByteArray mEncode(const AttributeLookup& find);
};
