#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"

#include "controls/eqgraph/GraphicsEQPoint.h"

GraphicsEQPoint* CoordinateSerialGraphicsPoint::mPoint(int i) const
{
    return static_cast<GraphicsEQPoint*>(m_points[i]);
}

void CoordinateSerialGraphicsPoint::mDraw(QPainter* /*painter*/)
{
    for (int i = 0; i < m_points.size(); ++i) {
        GraphicsEQPoint* point = mPoint(i);
        if (!mIsVisible()) {
            point->hide();
            continue;
        }
        point->setVisible(point->mIsPointEnabled());
        mPlace(point);
    }
}

// Centred over the point by whole-pixel halves, as mCenter() reads it back,
// so an odd-sized label's centre stays on the point's pixel and a press
// without a sideways move does not shift it. The pass-filter labels hang
// 35 px lower so they do not cover the band points at the same frequency.
void CoordinateSerialGraphicsPoint::mPlace(GraphicsEQPoint* point) const
{
    const QPointF screen = mMapToScreen(point);
    const int w = point->width();
    const int h = point->height();
    const bool pass = point->mPassType() == EQPointPassType_HighPass || point->mPassType() == EQPointPassType_LowPass;
    const int left = int(screen.x() - w / 2);
    const int top = int(screen.y() - h / 2 + (pass ? 35 : 0));
    point->setGeometry(left, top, w, h);
    emit point->mPosChanged(point->pos());
}

CoordinatePointMoveable* CoordinateSerialGraphicsPoint::mHitTest(const QPointF& pos) const
{
    if (!mIsVisible())
        return nullptr;
    for (int i = m_points.size() - 1; i >= 0; --i) {
        if (mPoint(i)->mContains(pos))
            return mPoint(i);
    }
    return nullptr;
}
