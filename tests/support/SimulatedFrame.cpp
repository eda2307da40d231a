/*
 * Takes apart the frames the PC sends, builds the replies in the same layout with the same
 * checksum, and offers matchers and filters that pick frames by address. A malformed frame is
 * returned with valid left false, not reported as an error.
 */
#include "tests/support/SimulatedFrame.h"

namespace {

quint8 byteAt(const QByteArray& data, int i)
{
    return quint8(data.at(i));
}

}  // namespace

SimulatedFrame SimulatedFrame::parse(const QByteArray& data)
{
    SimulatedFrame frame;
    frame.bytes = data;
    // The shortest frame has 8 bytes: marker, length, direction, group, index and checksum, with
    // no payload.
    if (data.size() < 8 || byteAt(data, 0) != 0xE0 || byteAt(data, 1) != 0xA2)
        return frame;
    const int n = byteAt(data, 2) | (byteAt(data, 3) << 8);
    // N counts from the direction through the checksum. With N = 6 the frame has 10 bytes, the
    // payload is bytes 7 and 8, and the checksum is byte 9.
    if (n < 4 || n + 4 > data.size())
        return frame;
    frame.bytes = data.left(n + 4);
    frame.direction = byteAt(data, 4);
    frame.group = byteAt(data, 5);
    frame.index = byteAt(data, 6);
    frame.payload = data.mid(7, n - 4);
    // The fields are filled in even when the checksum is wrong, so callers must look at valid.
    frame.valid = checksum(frame.bytes.left(n + 3)) == byteAt(data, n + 3);
    return frame;
}

quint8 SimulatedFrame::checksum(const QByteArray& frame)
{
    // Bytes 1 to 3 (second marker and length) are left out of the sum.
    quint32 sum = 0;
    for (int i = 0; i < frame.size(); ++i) {
        if (i < 1 || i > 3)
            sum += byteAt(frame, i);
    }
    return quint8(sum & 0xFF);
}

QByteArray SimulatedFrame::replyFrame(quint8 group, quint8 index, const QByteArray& payload)
{
    const int n = payload.size() + 4;
    QByteArray frame;
    frame.append(char(0xE0)).append(char(0xA2));
    frame.append(char(n & 0xFF)).append(char(n >> 8));
    frame.append(char(Read)).append(char(group)).append(char(index));
    frame.append(payload);
    frame.append(char(checksum(frame)));
    return frame;
}

SimulatedFrame::Matcher SimulatedFrame::any()
{
    return [](const SimulatedFrame&) { return true; };
}

SimulatedFrame::Matcher SimulatedFrame::at(int group, int index)
{
    return [group, index](const SimulatedFrame& f) { return f.isAt(group, index); };
}

SimulatedFrame::Matcher SimulatedFrame::readOf(int group, int index, int firstPayloadByte)
{
    return [=](const SimulatedFrame& f) {
        return f.isRead() && f.isAt(group, index) && !f.payload.isEmpty()
            && quint8(f.payload.at(0)) == firstPayloadByte;
    };
}

QList<SimulatedFrame> SimulatedFrame::framesAt(const QList<SimulatedFrame>& frames, int group, int index)
{
    QList<SimulatedFrame> found;
    for (const SimulatedFrame& frame : frames) {
        if (frame.isAt(group, index))
            found.append(frame);
    }
    return found;
}

QList<int> SimulatedFrame::blockReads(const QList<SimulatedFrame>& frames)
{
    QList<int> blocks;
    // Frames are picked by address alone, whatever their direction; one without a payload gives
    // -1.
    for (const SimulatedFrame& frame : framesAt(frames, 0, 4))
        blocks.append(frame.payload.isEmpty() ? -1 : quint8(frame.payload.at(0)));
    return blocks;
}
