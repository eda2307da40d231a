#pragma once

#include <cmath>

// Float equality for change tests: exact, except that NaN equals NaN.
inline bool zrSameFloat(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}
