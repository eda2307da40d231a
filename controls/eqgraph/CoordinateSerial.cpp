#include "controls/eqgraph/CoordinateSerial.h"

#include "controls/eqgraph/Axis.h"
#include "controls/eqgraph/CoordinatePoint.h"

CoordinateSerial::CoordinateSerial(Axis* xAxis, Axis* yAxis, const QString& name)
    : m_xAxis(xAxis), m_yAxis(yAxis), m_serialName(name)
{
}

void CoordinateSerial::mDraw(QPainter* /*painter*/)
{
}

QPointF CoordinateSerial::mMapToScreen(const CoordinatePoint* point) const
{
    return QPointF(m_xAxis->mValueToPos(point->mX()), m_yAxis->mValueToPos(point->mY()));
}

CoordinatePointMoveable* CoordinateSerial::mHitTest(const QPointF& /*pos*/) const
{
    return nullptr;
}

// The first pair i, i+1 that brackets x decides; equal distance goes up.
// An x beyond the last point takes the last index, so a frequency above the
// graph is drawn at its right end rather than at its left.
int CoordinateSerial::mNearestIndex(float x) const
{
    const int count = m_points.size();
    if (count < 2)
        return 0;
    for (int i = 0; i + 1 < count; ++i) {
        const float lo = m_points[i]->mX();
        const float hi = m_points[i + 1]->mX();
        if (lo <= x && x <= hi)
            return (hi - x <= x - lo) ? i + 1 : i;
    }
    return x > m_points.last()->mX() ? count - 1 : 0;
}
