#include "controls/eqgraph/CoordinatePointMoveable.h"

float CoordinatePointMoveable::mClampX(float x) const
{
    const double left = m_moveRange.x();
    const double right = m_moveRange.x() + m_moveRange.width();
    if (x < left)
        return float(left);
    if (x > right)
        return float(right);
    return x;
}

float CoordinatePointMoveable::mClampY(float y) const
{
    const double top = m_moveRange.y();
    const double bottom = m_moveRange.y() + m_moveRange.height();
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
