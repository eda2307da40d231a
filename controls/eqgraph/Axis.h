#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <QVector>

class QPainter;

// One tick of an axis and the segment that ends at it.
struct AxisTick
{
    float value = 0.0f;
    float segmentLength = 0.0f;   // pixels from the previous tick; 0 for the first
    QString label;
    QColor color;                 // follows the axis colour; not drawn
    QVector<float> minorLines;    // fractions of the segment with extra grid lines
    float segmentFraction = 0.0f; // segment length as a fraction of the axis length
};

// A value-to-pixel scale made of ticks whose segments may differ in length;
// between two ticks the mapping is linear in value.
class Axis
{
public:
    using LabelFunction = QString (*)(const AxisTick&);

    virtual ~Axis() = default;

    void mSetTicks(float from, float to, float step);
    void mSetTickArray(const QVector<AxisTick>& ticks);
    void mUpdateTickLengths();
    void mMakeLabels();
    void mMakeLabelsByCallback();
    void mSetColor(const QColor& color);

    float mValueToLength(float v) const;
    float mLengthToValue(float length) const;
    float mValueToPos(float v) const;
    float mPosToValue(float p) const;
    QPointF mTickPos(int tick) const;

    void mDrawGrid(float otherLength, QPainter* painter) const;
    void mDrawLabels(QPainter* painter) const;

    float mLength() const { return mAxisLength; }
    void mSetLength(float length) { mAxisLength = length; }
    QPointF mOrigin() const { return mAxisOrigin; }
    void mSetOrigin(const QPointF& origin) { mAxisOrigin = origin; }
    bool mIsHorizontal() const { return mHorizontal; }
    void mSetHorizontal(bool horizontal) { mHorizontal = horizontal; }
    float mCrossValue() const { return mCross; }
    void mSetCrossValue(float value) { mCross = value; }
    void mSetLabelFormat(const QString& format) { mLabelFormat = format; }
    void mSetLabelFunction(LabelFunction function) { mLabelFunction = function; }
    QColor mLineColor() const { return mLineColour; }
    QColor mTextColor() const { return mTextColour; }
    const QVector<AxisTick>& mTicks() const { return mTickList; }

private:
    float mTotalLength() const;
    float mLengthUpToTick(int tick) const;

    float mAxisLength = 0.0f;
    float mLabelOffset = 7.0f;
    QColor mLineColour{0x6D, 0x75, 0x7A};
    QColor mTextColour{0xB3, 0xB3, 0xB3};
    QVector<AxisTick> mTickList;
    float mCross = 0.0f;
    QPointF mAxisOrigin;
    bool mHorizontal = false;
    QString mLabelFormat = QStringLiteral("%.0f");
    LabelFunction mLabelFunction = nullptr;
};
