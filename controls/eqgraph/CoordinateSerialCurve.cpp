/*
 * Maps the samples through both axes at each draw, so a changed axis length or origin needs no new
 * samples.
 */
#include "controls/eqgraph/CoordinateSerialCurve.h"

#include "controls/eqgraph/Axis.h"
#include "controls/eqgraph/CoordinatePoint.h"

#include <QPainter>
#include <QPainterPath>

void CoordinateSerialCurve::mDraw(QPainter* painter)
{
    if (!mIsVisible() || m_points.isEmpty())
        return;
    QPainterPath path(mMapToScreen(m_points.first()));
    for (int i = 1; i < m_points.size(); ++i)
        path.lineTo(mMapToScreen(m_points[i]));

    painter->save();
    painter->setPen(QPen(QBrush(m_lineColor), m_lineWidth));
    // The line is stroked before the path is extended for the fill, so the closing edges along the
    // base get no outline.
    painter->drawPath(path);
    if (m_fill) {
        const float base = m_yAxis->mCrossValue();
        const CoordinatePoint last(m_points.last()->mX(), base);
        const CoordinatePoint first(m_points.first()->mX(), base);
        path.lineTo(mMapToScreen(&last));
        path.lineTo(mMapToScreen(&first));
        path.lineTo(mMapToScreen(m_points.first()));
        QColor fill = m_lineColor;
        fill.setAlpha(30);
        painter->fillPath(path, fill);
    }
    painter->restore();
}
