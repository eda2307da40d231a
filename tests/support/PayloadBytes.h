#pragma once

#include <QByteArray>

// Channel values as the bytes the PC writes them and the amplifier and a
// scene file hold them.
namespace PayloadBytes {

QByteArray floatBytes(float value);
// A filter: frequency, slope index and family.
QByteArray slopeBytes(float frequency, int slope, int family);
// A band: reserved byte 0, peaking, then frequency, gain and Q.
QByteArray bandBytes(float frequency, float gain, float q);

} // namespace PayloadBytes
