#pragma once

#include "controls/eqgraph/CoordinatePoint.h"

#include <QPointF>
#include <QRectF>

// A point kept inside a value rectangle. Vertically the rectangle's y is the
// upper limit and its height is negative: values run from y + height to y.
class CoordinatePointMoveable : public CoordinatePoint
{
public:
    void mSetX(float x, bool bUpdate, bool bEmit, bool bNoAdjust) override;
    void mSetY(float y, bool bUpdate, bool bEmit, bool bNoAdjust) override;

    virtual bool mContains(const QPointF& pos) const;
    virtual QPointF mCenter() const;

    QRectF mRange() const { return m_moveRange; }
    void mSetRange(const QRectF& range) { m_moveRange = range; }

protected:
    float mClampX(float x) const;
    float mClampY(float y) const;

private:
    QRectF m_moveRange{0, 0, 0, 0};
};
