#pragma once

#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"
#include "device/parameters/FreeLinkBit8Channel.h"

#include <QtEndian>

#include <cstring>

// Reading and writing the device's little-endian fields at any offset. The
// packed value types are their own wire layout, so they are copied whole.
static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the packed value types are copied as little-endian bytes");

template <typename T>
T readPacked(const char* at)
{
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

template <typename T>
void writePacked(char* at, const T& value)
{
    std::memcpy(at, &value, sizeof(T));
}

inline qint16 readInt16LE(const char* at)
{
    return qFromLittleEndian<qint16>(at);
}

inline void writeInt16LE(char* at, qint16 value)
{
    qToLittleEndian<qint16>(value, at);
}
