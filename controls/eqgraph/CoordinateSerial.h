#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class Axis;
class CoordinatePoint;
class CoordinatePointMoveable;
class QPainter;

// A series drawn on two axes: the samples of a curve or a set of EQ points.
class CoordinateSerial
{
public:
    CoordinateSerial(Axis* xAxis, Axis* yAxis, const QString& name);
    virtual ~CoordinateSerial() = default;

    virtual void mDraw(QPainter* painter);
    virtual QPointF mMapToScreen(const CoordinatePoint* point) const;
    virtual CoordinatePointMoveable* mHitTest(const QPointF& pos) const;

    void mSetLocked(bool locked) { mLocked = locked; }
    bool mIsLocked() const { return mLocked; }
    void mSetVisible(bool visible) { mVisible = visible; }
    bool mIsVisible() const { return mVisible; }
    void mSetCurveEnabled(bool enabled) { mCurveEnabled = enabled; }
    bool mIsCurveEnabled() const { return mCurveEnabled; }
    QString mName() const { return mSerialName; }
    int mNearestIndex(float x) const;

    QList<CoordinatePoint*> mPoints;

protected:
    Axis* mXAxis;
    Axis* mYAxis;

private:
    QString mSerialName;
    bool mLocked = false;
    bool mVisible = true;
    bool mCurveEnabled = true;
};
