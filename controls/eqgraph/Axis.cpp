/*
 * Converts between values and pixels along a line of ticks, and draws that line with its grid and
 * labels. Each tick carries the length of the segment before it, and both conversions walk these
 * lengths from the first tick. The ticks must therefore ascend in value. Lengths are stored, not
 * derived: after mSetLength they stay as they were until mUpdateTickLengths rescales them from the
 * fractions.
 */
#include "controls/eqgraph/Axis.h"

#include "controls/values/ClampedValue.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

void Axis::mSetTicks(float from, float to, float step)
{
    // Rounding absorbs float error in the quotient. From -12 to 12 in steps of 3 gives n = 8: nine
    // ticks, each segment 0.125 of the axis. The step must not be zero and must lead from the
    // first value toward the last.
    const int n = int(std::lround((to - from) / step));
    // The old ticks are replaced entirely, so their colours and minor lines are gone; mSetColor
    // has to be repeated if ticks should carry the colour.
    m_tickList = QVector<AxisTick>(n + 1);
    m_tickList[0].value = from;
    for (int k = 1; k <= n; ++k) {
        m_tickList[k].value = from + k * step;
        m_tickList[k].segmentFraction = 1.0f / n;
        m_tickList[k].segmentLength = m_axisLength / n;
    }
    if (m_labelFunction)
        mMakeLabelsByCallback();
    else
        mMakeLabels();
}

void Axis::mSetTickArray(const QVector<AxisTick>& ticks)
{
    // Nothing is derived here: labels come from the mMakeLabels functions and pixel lengths from
    // mUpdateTickLengths.
    m_tickList = ticks;
}

void Axis::mUpdateTickLengths()
{
    for (int k = 1; k < m_tickList.size(); ++k)
        m_tickList[k].segmentLength = m_tickList[k].segmentFraction * m_axisLength;
}

void Axis::mMakeLabels()
{
    // The format must take exactly one floating-point argument. The local array keeps the bytes
    // alive during the loop.
    const QByteArray format = m_labelFormat.toLatin1();
    for (AxisTick& tick : m_tickList)
        tick.label = QString::asprintf(format.constData(), double(tick.value));
}

void Axis::mMakeLabelsByCallback()
{
    for (AxisTick& tick : m_tickList)
        tick.label = m_labelFunction(tick);
}

void Axis::mSetColor(const QColor& color)
{
    m_lineColour = color;
    for (AxisTick& tick : m_tickList)
        tick.color = color;
}

float Axis::mTotalLength() const
{
    return mLengthUpToTick(m_tickList.size() - 1);
}

// Sum of the segment lengths of ticks 1 .. tick.
float Axis::mLengthUpToTick(int tick) const
{
    float sum = 0.0f;
    for (int k = 1; k <= tick; ++k)
        sum += m_tickList[k].segmentLength;
    return sum;
}

float Axis::mValueToLength(float v) const
{
    if (m_tickList.isEmpty())
        return -1.0f;
    // Values off the scale land 3 pixels beyond the end they passed, so they stay distinguishable
    // from values on the end tick.
    if (v > m_tickList.last().value)
        return mTotalLength() + 3.0f;
    if (v < m_tickList.first().value)
        return -3.0f;
    // NaN passes both range tests above and has to stop here, or the division would carry it into
    // the position.
    if (m_tickList.size() < 2 || std::isnan(v))
        return 0.0f;
    int k = 1;
    // Needs no bound, since v is at most the last tick's value. For v = 60 between ticks 20 and
    // 100 that are 40 pixels apart, the result is 20 pixels past the lower tick.
    while (m_tickList[k].value < v)
        ++k;
    const AxisTick& lo = m_tickList[k - 1];
    const AxisTick& hi = m_tickList[k];
    return mLengthUpToTick(k - 1) + (v - lo.value) / (hi.value - lo.value) * hi.segmentLength;
}

float Axis::mLengthToValue(float length) const
{
    if (m_tickList.size() < 2)
        return 0.0f;
    const float total = mTotalLength();
    // A position outside the axis reads as the value of the nearer end.
    const float L = zrClamped(length, 0.0f, total);
    float lo = 0.0f;
    for (int i = 0; i + 1 < m_tickList.size(); ++i) {
        const float hi = lo + m_tickList[i + 1].segmentLength;
        if (lo <= L && L <= hi) {
            const float v0 = m_tickList[i].value;
            const float v1 = m_tickList[i + 1].value;
            // A segment of no length (a panel squeezed to its margins) has no
            // inside; its start keeps a drag from writing NaN.
            if (hi == lo)
                return v0;
            // The inverse of mValueToLength: 10 pixels into a 40-pixel segment from 20 to 100
            // gives 40.
            return v0 + (v1 - v0) * (L - lo) / (hi - lo);
        }
        lo = hi;
    }
    return 0.0f;
}

float Axis::mValueToPos(float v) const
{
    const double length = mValueToLength(v);
    // Pixel y grows downward, so a vertical axis subtracts the length to make larger values stand
    // higher.
    return float(m_horizontal ? m_axisOrigin.x() + length : m_axisOrigin.y() - length);
}

float Axis::mPosToValue(float p) const
{
    return m_horizontal ? mLengthToValue(float(p - m_axisOrigin.x()))
                       : mLengthToValue(float(m_axisOrigin.y() - p));
}

QPointF Axis::mTickPos(int tick) const
{
    const double s = mLengthUpToTick(tick);
    return m_horizontal ? QPointF(m_axisOrigin.x() + s, m_axisOrigin.y())
                       : QPointF(m_axisOrigin.x(), m_axisOrigin.y() - s);
}

void Axis::mDrawGrid(float otherLength, QPainter* painter) const
{
    painter->save();
    painter->setPen(QPen(m_lineColour, 1));
    const QPointF across = m_horizontal ? QPointF(0, -otherLength) : QPointF(otherLength, 0);
    for (int k = 1; k < m_tickList.size(); ++k) {
        const QPointF p = mTickPos(k);
        painter->drawLine(p, p + across);
        for (float fraction : m_tickList[k].minorLines) {
            // Minor fractions count back from the tick that ends the segment: 0.25 of a 40-pixel
            // segment lies 10 pixels before it.
            const double back = fraction * m_tickList[k].segmentLength;
            const QPointF q = m_horizontal ? p - QPointF(back, 0) : p + QPointF(0, back);
            painter->drawLine(q, q + across);
        }
    }
    painter->restore();
}

void Axis::mDrawLabels(QPainter* painter) const
{
    painter->save();
    painter->setPen(QPen(QBrush(m_lineColour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QPointF end = m_horizontal ? QPointF(m_axisLength, 0) : QPointF(0, -m_axisLength);
    painter->drawLine(m_axisOrigin, m_axisOrigin + end);
    painter->restore();

    painter->save();
    painter->setPen(m_textColour);
    // drawText places the baseline, so the ascent is added to position a label by its top. Labels
    // are centred below a horizontal axis and end left of a vertical one.
    const QFontMetricsF metrics(painter->font());
    for (int k = 0; k < m_tickList.size(); ++k) {
        const QPointF p = mTickPos(k);
        const QString& label = m_tickList[k].label;
        const qreal w = metrics.horizontalAdvance(label);
        if (m_horizontal)
            painter->drawText(QPointF(p.x() - w / 2, p.y() + m_labelOffset + metrics.ascent()), label);
        else
            painter->drawText(QPointF(p.x() - m_labelOffset - w, p.y() + metrics.ascent() - metrics.height() / 2),
                              label);
    }
    painter->restore();
}
