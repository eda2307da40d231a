#include "controls/eqgraph/Axis.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

void Axis::mSetTicks(float from, float to, float step)
{
    const int n = int(std::lround((to - from) / step));
    mTickList = QVector<AxisTick>(n + 1);
    mTickList[0].value = from;
    for (int k = 1; k <= n; ++k) {
        mTickList[k].value = from + k * step;
        mTickList[k].segmentFraction = 1.0f / n;
        mTickList[k].segmentLength = mAxisLength / n;
    }
    if (mLabelFunction)
        mMakeLabelsByCallback();
    else
        mMakeLabels();
}

void Axis::mSetTickArray(const QVector<AxisTick>& ticks)
{
    mTickList = ticks;
}

void Axis::mUpdateTickLengths()
{
    for (int k = 1; k < mTickList.size(); ++k)
        mTickList[k].segmentLength = mTickList[k].segmentFraction * mAxisLength;
}

void Axis::mMakeLabels()
{
    const QByteArray format = mLabelFormat.toLatin1();
    for (AxisTick& tick : mTickList)
        tick.label = QString::asprintf(format.constData(), double(tick.value));
}

void Axis::mMakeLabelsByCallback()
{
    for (AxisTick& tick : mTickList)
        tick.label = mLabelFunction(tick);
}

void Axis::mSetColor(const QColor& color)
{
    mLineColour = color;
    for (AxisTick& tick : mTickList)
        tick.color = color;
}

float Axis::mTotalLength() const
{
    return mLengthUpToTick(mTickList.size() - 1);
}

// Sum of the segment lengths of ticks 1 .. tick.
float Axis::mLengthUpToTick(int tick) const
{
    float sum = 0.0f;
    for (int k = 1; k <= tick; ++k)
        sum += mTickList[k].segmentLength;
    return sum;
}

float Axis::mValueToLength(float v) const
{
    if (mTickList.isEmpty())
        return -1.0f;
    if (v > mTickList.last().value)
        return mTotalLength() + 3.0f;
    if (v < mTickList.first().value)
        return -3.0f;
    if (mTickList.size() < 2 || std::isnan(v))
        return 0.0f;
    int k = 1;
    while (mTickList[k].value < v)
        ++k;
    const AxisTick& lo = mTickList[k - 1];
    const AxisTick& hi = mTickList[k];
    return mLengthUpToTick(k - 1) + (v - lo.value) / (hi.value - lo.value) * hi.segmentLength;
}

float Axis::mLengthToValue(float length) const
{
    if (mTickList.size() < 2)
        return 0.0f;
    const float total = mTotalLength();
    const float L = std::min(std::max(length, 0.0f), total);
    float lo = 0.0f;
    for (int i = 0; i + 1 < mTickList.size(); ++i) {
        const float hi = lo + mTickList[i + 1].segmentLength;
        if (lo <= L && L <= hi) {
            const float v0 = mTickList[i].value;
            const float v1 = mTickList[i + 1].value;
            // A segment of no length (a panel squeezed to its margins) has no
            // inside; its start keeps a drag from writing NaN.
            if (hi == lo)
                return v0;
            return v0 + (v1 - v0) * (L - lo) / (hi - lo);
        }
        lo = hi;
    }
    return 0.0f;
}

float Axis::mValueToPos(float v) const
{
    const double length = mValueToLength(v);
    return float(mHorizontal ? mAxisOrigin.x() + length : mAxisOrigin.y() - length);
}

float Axis::mPosToValue(float p) const
{
    return mHorizontal ? mLengthToValue(float(p - mAxisOrigin.x()))
                       : mLengthToValue(float(mAxisOrigin.y() - p));
}

QPointF Axis::mTickPos(int tick) const
{
    const double s = mLengthUpToTick(tick);
    return mHorizontal ? QPointF(mAxisOrigin.x() + s, mAxisOrigin.y())
                       : QPointF(mAxisOrigin.x(), mAxisOrigin.y() - s);
}

void Axis::mDrawGrid(float otherLength, QPainter* painter) const
{
    painter->save();
    painter->setPen(QPen(mLineColour, 1));
    const QPointF across = mHorizontal ? QPointF(0, -otherLength) : QPointF(otherLength, 0);
    for (int k = 1; k < mTickList.size(); ++k) {
        const QPointF p = mTickPos(k);
        painter->drawLine(p, p + across);
        for (float fraction : mTickList[k].minorLines) {
            const double back = fraction * mTickList[k].segmentLength;
            const QPointF q = mHorizontal ? p - QPointF(back, 0) : p + QPointF(0, back);
            painter->drawLine(q, q + across);
        }
    }
    painter->restore();
}

void Axis::mDrawLabels(QPainter* painter) const
{
    painter->save();
    painter->setPen(QPen(QBrush(mLineColour), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const QPointF end = mHorizontal ? QPointF(mAxisLength, 0) : QPointF(0, -mAxisLength);
    painter->drawLine(mAxisOrigin, mAxisOrigin + end);
    painter->restore();

    painter->save();
    painter->setPen(mTextColour);
    const QFontMetricsF metrics(painter->font());
    for (int k = 0; k < mTickList.size(); ++k) {
        const QPointF p = mTickPos(k);
        const QString& label = mTickList[k].label;
        const qreal w = metrics.horizontalAdvance(label);
        if (mHorizontal)
            painter->drawText(QPointF(p.x() - w / 2, p.y() + mLabelOffset + metrics.ascent()), label);
        else
            painter->drawText(QPointF(p.x() - mLabelOffset - w, p.y() + metrics.ascent() - metrics.height() / 2),
                              label);
    }
    painter->restore();
}
