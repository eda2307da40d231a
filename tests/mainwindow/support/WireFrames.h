#pragma once

#include "tests/support/SimulatedFrame.h"

#include <QByteArray>
#include <QList>

#include <initializer_list>

// Frames as they stand on the wire, for comparing with what the simulated
// amplifier received.
namespace WireFrames {

QList<QByteArray> bytesOf(const QList<SimulatedFrame>& frames);
// The writes among the frames, in order.
QList<SimulatedFrame> writesOf(const QList<SimulatedFrame>& frames);
// The read of a whole block, 0 (the system block) to 8; any other number
// stops the test program.
QByteArray blockRead(int block);
// The reads of the blocks, in the order given.
QList<QByteArray> blockReads(std::initializer_list<int> blocks);

} // namespace WireFrames
