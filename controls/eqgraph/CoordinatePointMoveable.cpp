/*
 * Clamps each new coordinate to the move range before the base class compares and stores it.
 * Pushing a point further against a limit thus leaves the value equal and triggers no further
 * change call.
 */
#include "controls/eqgraph/CoordinatePointMoveable.h"

#include "controls/values/ClampedValue.h"

// NaN, as from a file or the device, goes to the lower end.
float CoordinatePointMoveable::mClampX(float x) const
{
    const double left = m_moveRange.x();
    const double right = m_moveRange.x() + m_moveRange.width();
    return float(zrClamped(double(x), left, right));
}

float CoordinatePointMoveable::mClampY(float y) const
{
    const double top = m_moveRange.y();
    const double bottom = m_moveRange.y() + m_moveRange.height();
    // The lower limit is y + height: a range with y 12 and height -24 allows -12 to 12.
    return float(zrClamped(double(y), bottom, top));
}

void CoordinatePointMoveable::mSetX(float x, bool bUpdate, bool bEmit, bool bNoAdjust)
{
    CoordinatePoint::mSetX(mClampX(x), bUpdate, bEmit, bNoAdjust);
}

void CoordinatePointMoveable::mSetY(float y, bool bUpdate, bool bEmit, bool bNoAdjust)
{
    CoordinatePoint::mSetY(mClampY(y), bUpdate, bEmit, bNoAdjust);
}

bool CoordinatePointMoveable::mContains(const QPointF& /*pos*/) const
{
    return false;
}

QPointF CoordinatePointMoveable::mCenter() const
{
    return QPointF();
}
