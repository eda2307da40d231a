#pragma once

#include "controls/eqgraph/CoordinateSerial.h"

#include <QColor>

// A polyline through the series' samples, optionally filled down to the
// y axis's cross value. The samples belong to whoever created them.
class CoordinateSerialCurve : public CoordinateSerial
{
public:
    using CoordinateSerial::CoordinateSerial;

    void mDraw(QPainter* painter) override;

    void mSetLineColor(const QColor& color) { mLineColor = color; }
    QColor mGetLineColor() const { return mLineColor; }
    void mSetFill(bool fill) { mFill = fill; }

private:
    QColor mLineColor;
    float mLineWidth = 2.0f;
    bool mFill = false;
};
