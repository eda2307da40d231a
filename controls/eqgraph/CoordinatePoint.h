#pragma once

// A point in axis values: x on the x axis, y on the y axis.
class CoordinatePoint
{
public:
    CoordinatePoint() = default;
    CoordinatePoint(float x, float y) : m_xValue(x), m_yValue(y) {}
    virtual ~CoordinatePoint() = default;

    virtual void mPointChanged(bool bEmit);
    virtual void mSetX(float x, bool bUpdate, bool bEmit, bool bNoAdjust);
    virtual void mSetY(float y, bool bUpdate, bool bEmit, bool bNoAdjust);

    float mX() const { return m_xValue; }
    float mY() const { return m_yValue; }
    // The value alone, for the samples of a curve: 512 of them change at
    // every curve update and nothing follows a sample.
    void mStoreY(float y) { m_yValue = y; }

protected:
    float m_xValue = 0.0f;
    float m_yValue = 0.0f;
};
