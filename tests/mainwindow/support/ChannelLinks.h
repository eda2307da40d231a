#pragma once

#include "controls/editors/ZrCombinationWidgetCH.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

class MainWindowFixture;
class QLabel;

// The channel links as the window shows them and the wire carries them: the
// free-link masks, byte i for channel i + 1, and the strips' flags.
namespace ChannelLinks {

// Channels 1 and 2, 3 and 4, ... linked, each pair in both its bytes.
inline const QByteArray PairMasks = QByteArray::fromHex("03020C083020C080");

using Flag = QLabel* (ZrCombinationWidgetCH::*)() const;

// The masks the window's model holds.
QByteArray freeLinks(MainWindowFixture& fix);
// The device reports new masks, as in a read of the system block; a read
// that does not end stops the test program.
void deviceReportsLinks(MainWindowFixture& fix, const QByteArray& masks);
// The channels whose strip shows the flag.
QList<int> flaggedStrips(MainWindowFixture& fix, Flag flag = &ZrCombinationWidgetCH::mLinkFlagLabel);
// The gain a channel's strip holds.
float gain(MainWindowFixture& fix, int channel);
// The writes the amplifier received, in order, as upper-case hex: all of
// them, or those at one wire address.
QStringList writes(MainWindowFixture& fix);
QStringList writesAt(MainWindowFixture& fix, int group, int index);

} // namespace ChannelLinks
