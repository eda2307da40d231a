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

    float mLength() const { return m_axisLength; }
    void mSetLength(float length) { m_axisLength = length; }
    QPointF mOrigin() const { return m_axisOrigin; }
    void mSetOrigin(const QPointF& origin) { m_axisOrigin = origin; }
    bool mIsHorizontal() const { return m_horizontal; }
    void mSetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    float mCrossValue() const { return m_cross; }
    void mSetCrossValue(float value) { m_cross = value; }
    void mSetLabelFormat(const QString& format) { m_labelFormat = format; }
    void mSetLabelFunction(LabelFunction function) { m_labelFunction = function; }
    QColor mLineColor() const { return m_lineColour; }
    QColor mTextColor() const { return m_textColour; }
    const QVector<AxisTick>& mTicks() const { return m_tickList; }

private:
    float mTotalLength() const;
    float mLengthUpToTick(int tick) const;

    float m_axisLength = 0.0f;
    float m_labelOffset = 7.0f;
    QColor m_lineColour{0x6D, 0x75, 0x7A};
    QColor m_textColour{0xB3, 0xB3, 0xB3};
    QVector<AxisTick> m_tickList;
    float m_cross = 0.0f;
    QPointF m_axisOrigin;
    bool m_horizontal = false;
    QString m_labelFormat = QStringLiteral("%.0f");
    LabelFunction m_labelFunction = nullptr;
};
