#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <functional>

// One request frame as the simulated amplifier reads it off the wire:
// E0 A2, N (16-bit LE), direction, group, index, N - 4 payload bytes, checksum.
struct SimulatedFrame
{
    static constexpr quint8 Write = 0xB7;
    static constexpr quint8 Read = 0xB0;

    bool valid = false;  // header, length and checksum all right
    quint8 direction = 0;
    quint8 group = 0;
    quint8 index = 0;
    QByteArray payload;
    QByteArray bytes;  // the frame as received (N + 4 bytes, or all data when malformed)
    qint64 receivedAtMs = 0;  // on a steady clock, when the amplifier got it

    bool isWrite() const { return direction == Write; }
    bool isRead() const { return direction == Read; }
    bool isAt(int g, int i) const { return group == g && index == i; }

    // data: the 256 data bytes of an output report.
    static SimulatedFrame parse(const QByteArray& data);
    // A reply frame carrying a payload, laid out like a request.
    static QByteArray replyFrame(quint8 group, quint8 index, const QByteArray& payload);
    static quint8 checksum(const QByteArray& frameWithoutChecksum);

    using Matcher = std::function<bool(const SimulatedFrame&)>;
    static Matcher any();
    static Matcher at(int group, int index);
    static Matcher readOf(int group, int index, int firstPayloadByte);

    // The frames of one address, and the block numbers of the block reads, among these.
    static QList<SimulatedFrame> framesAt(const QList<SimulatedFrame>& frames, int group, int index);
    static QList<int> blockReads(const QList<SimulatedFrame>& frames);
};
