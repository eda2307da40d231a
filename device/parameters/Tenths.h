#pragma once

#include <QtGlobal>

#include <cmath>

// The limiter's level and response time travel, in requests and in the
// system block alike, as a signed 16-bit count of tenths: rounded half away
// from zero, clamped to the 16-bit range, NaN as 0.
inline qint16 toTenths(double value)
{
    if (std::isnan(value))
        return 0;
    return qint16(std::lround(qBound(-32768.0, value * 10.0, 32767.0)));
}

inline float fromTenths(qint16 count)
{
    return float(count) / 10.0f;
}
