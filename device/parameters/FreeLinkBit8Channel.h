#pragma once

#include <QMetaType>
#include <QtGlobal>

// The link mask of one output channel: bit j set links channel j + 1 with it.
using FreeLinkBit = quint8;

// Byte i is the link mask of output channel i + 1; by default each channel
// is linked with itself only.
struct FreeLinkBit8Channel
{
    FreeLinkBit masks[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
};

static_assert(sizeof(FreeLinkBit8Channel) == 8, "FreeLinkBit8Channel is 8 bytes");

bool operator==(const FreeLinkBit8Channel& a, const FreeLinkBit8Channel& b);
inline bool operator!=(const FreeLinkBit8Channel& a, const FreeLinkBit8Channel& b) { return !(a == b); }

Q_DECLARE_METATYPE(FreeLinkBit8Channel)
