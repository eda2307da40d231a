#pragma once

#include <QtGlobal>

// Values from a scene file or the device are raw floats and may be NaN or
// infinite. A plain clamp lets NaN through (every comparison with it is
// false), and converting NaN, an infinity or a float beyond int to an int is
// undefined behaviour; so the controls clamp and convert only through these.

// The value within minimum .. maximum; NaN counts as below the range.
template <typename T>
constexpr T zrClamped(T value, T minimum, T maximum)
{
    if (!(value >= minimum))
        return minimum;
    return value > maximum ? maximum : value;
}

// Slider positions from a float, within a slider's range minimum .. maximum
// (small enough for a float to hold exactly): the nearest whole number,
// halves upward as qRound gives it, and the whole part, toward zero as int().
inline int zrRoundedInt(float value, int minimum, int maximum)
{
    return qRound(zrClamped(value, float(minimum), float(maximum)));
}

inline int zrTruncatedInt(float value, int minimum, int maximum)
{
    return int(zrClamped(value, float(minimum), float(maximum)));
}
