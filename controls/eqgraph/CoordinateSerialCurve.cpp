#include "controls/eqgraph/CoordinateSerialCurve.h"

#include "controls/eqgraph/Axis.h"
#include "controls/eqgraph/CoordinatePoint.h"

#include <QPainter>
#include <QPainterPath>

void CoordinateSerialCurve::mDraw(QPainter* painter)
{
    if (!mIsVisible() || mPoints.isEmpty())
        return;
    QPainterPath path(mMapToScreen(mPoints.first()));
    for (int i = 1; i < mPoints.size(); ++i)
        path.lineTo(mMapToScreen(mPoints[i]));

    painter->save();
    painter->setPen(QPen(QBrush(mLineColor), mLineWidth));
    painter->drawPath(path);
    if (mFill) {
        const float base = mYAxis->mCrossValue();
        const CoordinatePoint last(mPoints.last()->mX(), base);
        const CoordinatePoint first(mPoints.first()->mX(), base);
        path.lineTo(mMapToScreen(&last));
        path.lineTo(mMapToScreen(&first));
        path.lineTo(mMapToScreen(mPoints.first()));
        QColor fill = mLineColor;
        fill.setAlpha(30);
        painter->fillPath(path, fill);
    }
    painter->restore();
}
