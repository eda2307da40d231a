#pragma once

#include "controls/eqgraph/CoordinateSerial.h"

class GraphicsEQPoint;

// A set of EQ point labels: drawing places each label over its point.
class CoordinateSerialGraphicsPoint : public CoordinateSerial
{
public:
    using CoordinateSerial::CoordinateSerial;

    void mDraw(QPainter* painter) override;
    CoordinatePointMoveable* mHitTest(const QPointF& pos) const override;

    GraphicsEQPoint* mPoint(int i) const;
    int mCount() const { return m_points.size(); }

private:
    void mPlace(GraphicsEQPoint* point) const;
};
