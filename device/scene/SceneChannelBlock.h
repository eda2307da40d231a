#pragma once

#include "device/parameters/AttributeLookup.h"
#include "device/scene/SceneRefusal.h"

#include <QByteArray>
#include <QVariant>
#include <QVector>

#include <optional>

// The 515-byte block of one channel in a scene file: all 48 parameters in
// their own packed form, EQ points with all 14 bytes (reserved byte too).
class SceneChannelBlock
{
public:
    static constexpr int Size = 515;

    // The block's 48 values in k order, as the typed setters take them.
    // `block` holds Size bytes, here and below.
    static QVector<QVariant> mRead(const char* block);
    // The first value, in k order, that its parameter cannot hold, as the
    // block of that channel.
    static std::optional<SceneRefusal> mFirstRefusal(const char* block, int channel);
    // Applies a block to channel 1 to 8, k 0 to 47 in order through the
    // setters, as it stands: check it first.
    static void mDecode(const char* block, int channel, const AttributeLookup& find);
    // The same for the dynamic-EQ parameters alone (k 39 to 47), which the
    // device's own channel block does not carry.
    static void mDecodeDynamicEQ(const char* block, int channel, const AttributeLookup& find);
    // The block's band types (k 8 to 38), each set on the band as the
    // channel holds it, frequency, gain and Q unchanged: the device's own
    // block carries none.
    static void mDecodeBandTypes(const char* block, int channel, const AttributeLookup& find);
    // Writes the channel's parameters into Size bytes at `block`; stored values
    // of another type are converted, missing ones written as zero.
    static void mEncode(char* block, int channel, const AttributeLookup& find);
};
