#pragma once

#include "device/parameters/AttributeLookup.h"
#include "device/parameters/EQPointValue.h"

#include <QByteArray>
#include <QVariant>
#include <QVector>

// The 210-byte channel block the device returns for a read of (0, 4) with a
// channel number: the channel's head fields (routing to EQ pass) and its 31
// bands as 6-byte wire points. It carries no point types and no dynamic EQ.
class ChannelBlock
{
public:
    static constexpr int Size = 210;
    // Routing, mute, phase, gain, delay, two filters, EQ pass: the same
    // 24 bytes in the device's block and in the scene's.
    static constexpr int HeadSize = 24;
    static constexpr int WirePointSize = 6;
    static constexpr int BandCount = 31;

    // Applies a block to channel 1 to 8 through the typed setters, k 0 to 38
    // in order. False (and nothing applied) for another size or channel.
    static bool mDecode(const QByteArray& block, int channel, const AttributeLookup& find);
    // The block the device would send for the channel's parameters.
    static QByteArray mEncode(int channel, const AttributeLookup& find);

    // Head fields, shared with the scene channel block; `head` holds HeadSize
    // bytes. Read gives them in k order as the typed setters take them.
    static QVector<QVariant> mReadHead(const char* head);
    static void mEncodeHead(char* head, int channel, const AttributeLookup& find);

    // Wire point: float frequency, gain code (dB x 10 + 120), Q code (Q x 10).
    static EQPointValue mPointFromWire(const char* wire);
    static void mPointToWire(const EQPointValue& point, char* wire);

    static bool mIsChannel(int channel);
};
