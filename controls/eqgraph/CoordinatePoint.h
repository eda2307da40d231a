#pragma once

// A point in axis values: x on the x axis, y on the y axis.
class CoordinatePoint
{
public:
    CoordinatePoint() = default;
    CoordinatePoint(float x, float y) : mXValue(x), mYValue(y) {}
    virtual ~CoordinatePoint() = default;

    virtual void mPointChanged(bool bEmit);
    virtual void mSetX(float x, bool bUpdate, bool bEmit, bool bNoAdjust);
    virtual void mSetY(float y, bool bUpdate, bool bEmit, bool bNoAdjust);

    float mX() const { return mXValue; }
    float mY() const { return mYValue; }

protected:
    float mXValue = 0.0f;
    float mYValue = 0.0f;
};
