/*
 * Supplies byte sequences for comparing traffic: recorded frames are reduced to their bytes or
 * filtered to the writes, and expected reads come from a fixed table. Order and duplicates are
 * kept, so a comparison also shows a frame sent twice or out of turn.
 */
#include "tests/mainwindow/support/WireFrames.h"

#include <QtGlobal>

namespace WireFrames {

QList<QByteArray> bytesOf(const QList<SimulatedFrame>& frames)
{
    QList<QByteArray> bytes;
    for (const SimulatedFrame& frame : frames)
        bytes << frame.bytes;
    return bytes;
}

QList<SimulatedFrame> writesOf(const QList<SimulatedFrame>& frames)
{
    QList<SimulatedFrame> writes;
    for (const SimulatedFrame& frame : frames) {
        if (frame.isWrite())
            writes << frame;
    }
    return writes;
}

// Written out rather than built, so that a wrong length or checksum in the
// program shows.
QByteArray blockRead(int block)
{
    static const char* const Reads[] = {"e0a20500b000040094", "e0a20500b000040195", "e0a20500b000040296",
                                        "e0a20500b000040397", "e0a20500b000040498", "e0a20500b000040599",
                                        "e0a20500b00004069a", "e0a20500b00004079b", "e0a20500b00004089c"};
    // The number is the index into the table, so this bound has to follow its nine entries.
    if (block < 0 || block > 8)
        qFatal("WireFrames::blockRead: there is no block %d", block);
    // fromHex() skips characters that are no hex digits, so a slip in the table gives a wrong
    // frame and not an error.
    return QByteArray::fromHex(Reads[block]);
}

QList<QByteArray> blockReads(std::initializer_list<int> blocks)
{
    QList<QByteArray> frames;
    for (int block : blocks)
        frames << blockRead(block);
    return frames;
}

} // namespace WireFrames
