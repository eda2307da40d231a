/*
 * Gives the panel one interface for drawing, hit testing and state flags, whatever a series shows.
 * Subclasses override the drawing and the hit test; the defaults draw nothing and hit nothing.
 */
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

    void mSetLocked(bool locked) { m_locked = locked; }
    bool mIsLocked() const { return m_locked; }
    void mSetVisible(bool visible) { m_visible = visible; }
    bool mIsVisible() const { return m_visible; }
    void mSetCurveEnabled(bool enabled) { m_curveEnabled = enabled; }
    bool mIsCurveEnabled() const { return m_curveEnabled; }
    QString mName() const { return m_serialName; }
    int mNearestIndex(float x) const;

    // Not deleted by this class. mNearestIndex expects them in ascending x.
    QList<CoordinatePoint*> m_points;

protected:
    // Borrowed, so both axes must outlive the series; mMapToScreen uses them without a null check.
    Axis* m_xAxis;
    Axis* m_yAxis;

private:
    QString m_serialName;
    bool m_locked = false;
    bool m_visible = true;
    bool m_curveEnabled = true;
};
