#include "controls/eqgraph/CoordinatePointMoveable.h"

float CoordinatePointMoveable::mClampX(float x) const
{
    const double left = mMoveRange.x();
    const double right = mMoveRange.x() + mMoveRange.width();
    if (x < left)
        return float(left);
    if (x > right)
        return float(right);
    return x;
}

float CoordinatePointMoveable::mClampY(float y) const
{
    const double top = mMoveRange.y();
    const double bottom = mMoveRange.y() + mMoveRange.height();
    if (y > top)
        return float(top);
    if (y < bottom)
        return float(bottom);
    return y;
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
