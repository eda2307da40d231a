#include "controls/eqgraph/CoordinatePoint.h"

void CoordinatePoint::mPointChanged(bool /*bEmit*/)
{
}

// A NaN never equals the stored value, so it is always taken.
void CoordinatePoint::mSetX(float x, bool bUpdate, bool bEmit, bool /*bNoAdjust*/)
{
    if (x == m_xValue)
        return;
    m_xValue = x;
    if (bUpdate)
        mPointChanged(bEmit);
}

void CoordinatePoint::mSetY(float y, bool bUpdate, bool bEmit, bool /*bNoAdjust*/)
{
    if (y == m_yValue)
        return;
    m_yValue = y;
    if (bUpdate)
        mPointChanged(bEmit);
}
