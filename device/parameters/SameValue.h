#pragma once

#include <QVariant>

#include <cmath>

// Equality for change tests: exact, except that NaN equals NaN, so a control
// bound both ways to a value holding NaN settles instead of echoing for ever.
inline bool zrSameFloat(float a, float b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

inline bool zrIsNaN(const QVariant& value)
{
    const int type = value.userType();
    return (type == QMetaType::Float || type == QMetaType::Double) && std::isnan(value.toDouble());
}

inline bool zrSameVariant(const QVariant& a, const QVariant& b)
{
    return a == b || (zrIsNaN(a) && zrIsNaN(b));
}
