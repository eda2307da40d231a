/*
 * Packs channel values into little-endian payloads built on floatBytes(): 4 bytes for a float, 6
 * for a filter and 14 for a band.
 */
#include "tests/support/PayloadBytes.h"

#include <QtEndian>

namespace PayloadBytes {

QByteArray floatBytes(float value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray slopeBytes(float frequency, int slope, int family)
{
    return floatBytes(frequency) + char(slope) + char(family);
}

QByteArray bandBytes(float frequency, float gain, float q)
{
    return QByteArray(2, '\0') + floatBytes(frequency) + floatBytes(gain) + floatBytes(q);
}

} // namespace PayloadBytes
